#pragma once

#include "loggers/CTakLcd.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/CTakMu.h"
#include "loggers/CTor.h"
#include "loggers/CoTub.h"

#include <QString>

// The families that the report table lists: TakMu, TakLcd, TakLcdMu, oTub.
inline bool IsListedFamily(int modelCode)
{
    return modelCode == CTakMu::modelCode || modelCode == CTakLcd::modelCode ||
           modelCode == CTakLcdMu::modelCode || modelCode == CoTub::modelCode;
}

// TakLcdMu and TakMu: families whose layout byte may add a humidity channel.
inline bool IsHumidityFamily(int modelCode)
{
    return modelCode == CTakLcdMu::modelCode || modelCode == CTakMu::modelCode;
}

// "External" probe variants, known by the end of the device name.
inline bool IsExternalProbe(const QString &deviceName)
{
    for (const char *suffix : {"E", "ET", "T1", "EL", "EC"}) {
        if (deviceName.endsWith(QLatin1String(suffix)))
            return true;
    }
    return false;
}
