#pragma once

#include "loggers/CTakLcdMu.h"
#include "loggers/CTakMu.h"
#include "loggers/TakLcdImage.h"

// Where the identity texts and the firmware letter lie in the image of a Tak-family logger; the
// TakMu image has them later.
namespace ProductionImage {

struct Offsets
{
    int deviceName;
    int serial;
    int description;
    int firmwareLetter;
};

inline Offsets OffsetsFor(quint16 modelCode)
{
    if (modelCode == CTakMu::modelCode)
        return {TakMuImage::deviceName, TakMuImage::serial, TakMuImage::description,
                TakMuImage::firmwareLetter};
    if (modelCode == CTakLcdMu::modelCode)
        return {TakLcdMuImage::deviceName, TakLcdMuImage::serial, TakLcdMuImage::description,
                TakLcdMuImage::firmwareLetter};
    return {TakLcdImage::deviceName, TakLcdImage::serial, TakLcdImage::description,
            TakLcdImage::firmwareLetter};
}

} // namespace ProductionImage
