// libFuzzer target: CoTub reading an arbitrary .vxl file.
#include "fuzz/FuzzSupport.h"
#include "loggers/CoTub.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzVxlModel<CoTub>(data, size);
    return 0;
}
