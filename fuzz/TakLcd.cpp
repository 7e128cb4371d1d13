// libFuzzer target: CTakLcd reading an arbitrary .vxl file.
#include "fuzz/FuzzSupport.h"
#include "loggers/CTakLcd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzVxlModel<CTakLcd>(data, size);
    return 0;
}
