// Fuzz target: CTakLcd reading a .vxl file, then what opening, reassessing and saving do.
#include "fuzz/FuzzSeeds.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "loggers/CTakLcd.h"

namespace {

[[maybe_unused]] const int registered =
    RegisterFuzzTarget({"takLcd", FuzzVxlModel<CTakLcd>,
                        [] { return FuzzSeeds::VxlSeeds(CTakLcd::modelCode, CTakLcd::layout); }});

} // namespace
