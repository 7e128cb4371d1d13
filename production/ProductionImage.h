#pragma once

#include "loggers/CTakMu.h"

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
        return {244, 261, 278, 328};
    return {164, 181, 198, 286};
}

} // namespace ProductionImage
