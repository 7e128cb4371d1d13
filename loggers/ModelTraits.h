#pragma once

#include "loggers/CTakLcd.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/CTakMu.h"
#include "loggers/CTor.h"
#include "loggers/CoTub.h"
#include "loggers/OTubImage.h"
#include "loggers/TakLcdImage.h"
#include "loggers/TakLcdMuImage.h"
#include "loggers/TakMuImage.h"

#include <QString>

// The families that the report table lists: TakMu, TakLcd, TakLcdMu, oTub.
inline bool IsListedFamily(int modelCode)
{
    return modelCode == CTakMu::modelCode || modelCode == CTakLcd::modelCode ||
           modelCode == CTakLcdMu::modelCode || modelCode == CoTub::modelCode;
}

// The families whose logger is a volume holding its data file (LoggerVolume::Labels).
constexpr quint16 kVolumeFamilies[] = {CTakMu::modelCode, CTakLcd::modelCode, CTakLcdMu::modelCode,
                                       CoTub::modelCode};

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

// The name of a model's family as the logger type checks show it; empty for a code of no family.
inline QString ModelTypeName(int modelCode)
{
    switch (modelCode) {
    case CTakLcd::modelCode:
        return "Pendra";
    case CTakLcdMu::modelCode:
        return "TakLcdMu";
    case CTakMu::modelCode:
        return "TakMu";
    case CoTub::modelCode:
        return "uJar";
    default:
        return QString();
    }
}

// Device name, serial and scrambled password fields of a .vxl family; all -1 for any other
// model code.
struct IdentityFields
{
    int deviceName;
    int serial;
    int password;
};

// How the text field at offset of a family's image keeps its letters: TakMu's description as
// UTF-8, every other text as Latin-1.
inline ImageBytes::Encoding TextEncoding(quint16 modelCode, int offset)
{
    return modelCode == CTakMu::modelCode && offset == TakMuImage::description
               ? TakMuImage::descriptionEncoding
               : ImageBytes::Encoding::Latin1;
}

inline IdentityFields IdentityOf(quint16 modelCode)
{
    switch (modelCode) {
    case CTakLcd::modelCode:
        return {TakLcdImage::deviceName, TakLcdImage::serial, TakLcdImage::password};
    case CTakLcdMu::modelCode:
        return {TakLcdMuImage::deviceName, TakLcdMuImage::serial, TakLcdMuImage::password};
    case CTakMu::modelCode:
        return {TakMuImage::deviceName, TakMuImage::serial, TakMuImage::password};
    case CoTub::modelCode:
        return {OTubImage::deviceName, OTubImage::serial, OTubImage::password};
    default:
        return {-1, -1, -1};
    }
}
