// libFuzzer target: CTakLcdMu reading an arbitrary .vxl file.
#include "fuzz/FuzzSupport.h"
#include "loggers/CTakLcdMu.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzVxlModel<CTakLcdMu>(data, size);
    return 0;
}
