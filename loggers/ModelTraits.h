#pragma once

#include <QString>

// "External" probe variants, known by the end of the device name.
inline bool IsExternalProbe(const QString &deviceName)
{
    for (const char *suffix : {"E", "ET", "T1", "EL", "EC"}) {
        if (deviceName.endsWith(QLatin1String(suffix)))
            return true;
    }
    return false;
}
