// libFuzzer target: CTakMu reading an arbitrary .vxl file.
#include "fuzz/FuzzSupport.h"
#include "loggers/CTakMu.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzVxlModel<CTakMu>(data, size);
    return 0;
}
