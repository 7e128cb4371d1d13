// Fuzz target: CoTub reading a .vxl file, then what opening, reassessing and saving do.
#include "fuzz/FuzzSeeds.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "loggers/CoTub.h"

namespace {

[[maybe_unused]] const int registered =
    RegisterFuzzTarget({"oTub", FuzzVxlModel<CoTub>,
                        [] { return FuzzSeeds::VxlSeeds(CoTub::modelCode, CoTub::layout); }});

} // namespace
