#pragma once

#include "common/LoggerFiles.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/CoTub.h"
#include "loggers/VxlFile.h"

#include <QByteArray>
#include <QList>

// Seeds of the .vxl readers, built from the documented layouts.
namespace FuzzSeeds {

// A logger volume's data file is this long whatever the family.
constexpr int volumeFileSize = 65520;

// The small file of the family of modelCode as saved by the application, with a note.
inline QByteArray SavedFile(quint16 modelCode)
{
    VxlBuilder file(0, 0);
    file.bytes = LoggerFile(modelCode, "F1000001");
    return file.Trailer(kLoggerFileStart.addDays(1), "Fuzz seed").Bytes();
}

// The data file of the family of modelCode as its volume holds it: samples (a
// saw-tooth) up to the end of the file, all of them counted.
inline QByteArray VolumeFile(quint16 modelCode, const VxlLayout &layout)
{
    VxlBuilder file(0, layout.sampleStart);
    file.bytes = LoggerFile(modelCode, "F1000002").left(layout.sampleStart);
    QList<quint16> words;
    for (int i = 0; i < (volumeFileSize - layout.sampleStart) / 2; ++i)
        words.append(quint16(2000 + (i * 7) % 900));
    file.Words(words, modelCode != CoTub::modelCode);
    const int units = (volumeFileSize - layout.sampleStart) / layout.unitBytes;
    return file.U16(Vxl::countOffset, quint16(qMin(units, 0xFFFF))).Bytes();
}

// The layout of the TakLcdMu files that LoggerFile builds (firmware with filler).
inline VxlLayout TakLcdMuLayout()
{
    CTakLcdMu model(nullptr);
    model.image = LoggerFile(CTakLcdMu::modelCode, "F1").left(CTakLcdMu::imageSize);
    return model.Layout();
}

// Seeds of a .vxl family: the small saved file, the same without its trailer and
// the volume-sized file with a saved trailer.
inline QList<QByteArray> VxlSeeds(quint16 modelCode, const VxlLayout &layout)
{
    VxlBuilder saved(0, 0);
    saved.bytes = VolumeFile(modelCode, layout);
    saved.Trailer(kLoggerFileStart.addDays(2), QString());
    return {SavedFile(modelCode), LoggerFile(modelCode, "F1000003"), VolumeFile(modelCode, layout),
            saved.Bytes()};
}

} // namespace FuzzSeeds
