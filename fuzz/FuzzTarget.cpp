/*
 * A registry of fuzz targets that each target's static initialiser fills.
 */
#include "fuzz/FuzzTarget.h"

QList<FuzzTarget> &FuzzTargets()
{
    static QList<FuzzTarget> targets;
    return targets;
}

int RegisterFuzzTarget(const FuzzTarget &target)
{
    FuzzTargets().append(target);
    return FuzzTargets().size();
}
