// Fuzz target: CTakLcdMu reading a .vxl file, then what opening, reassessing and saving do.
#include "fuzz/FuzzSeeds.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "loggers/CTakLcdMu.h"

namespace {

[[maybe_unused]] const int registered = RegisterFuzzTarget(
    {"takLcdMu", FuzzVxlModel<CTakLcdMu>,
     [] { return FuzzSeeds::VxlSeeds(CTakLcdMu::modelCode, FuzzSeeds::TakLcdMuLayout()); }});

} // namespace
