// Fuzz target: CTakMu reading a .vxl file, then what opening, reassessing and saving do.
#include "fuzz/FuzzSeeds.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "loggers/CTakMu.h"

namespace {

[[maybe_unused]] const int registered =
    RegisterFuzzTarget({"takMu", FuzzVxlModel<CTakMu>,
                        [] { return FuzzSeeds::VxlSeeds(CTakMu::modelCode, CTakMu::layout); }});

} // namespace
