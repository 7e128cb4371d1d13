// Fuzz target: a plugged logger's data file on its volume, found by volume label
// and read as the poll does, for each family.
#include "fuzz/FuzzSeeds.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "loggers/CTakLcd.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/CTakMu.h"
#include "loggers/CoTub.h"

#include <QDir>

namespace {

template <typename Model> void ReadFromVolume(const QByteArray &input, const QString &label)
{
    FuzzSupport &support = FuzzSupport::Get();
    QDir(support.VolumesPath()).mkpath(label);
    support.Write("volumes/" + label + "/DATA.VXL", input);
    auto model = std::make_shared<Model>(support.app);
    if (!model->FindLogger() || !model->ReadRaw(model->dataFilePath))
        return;
    LoggerRecord record;
    model->ToRecording(&record);
    model->Statistics(&record, false);
}

void Run(const uint8_t *data, size_t size)
{
    const QByteArray input = InputBytes(data, size);
    ReadFromVolume<CTakLcd>(input, "TakLcd");
    ReadFromVolume<CTakLcdMu>(input, "TakLcdMu");
    ReadFromVolume<CTakMu>(input, "TakMu");
    ReadFromVolume<CoTub>(input, "oTub");
}

QList<QByteArray> Seeds()
{
    return {FuzzSeeds::VolumeFile(CTakLcd::modelCode, CTakLcd::layout),
            FuzzSeeds::VolumeFile(CTakLcdMu::modelCode, FuzzSeeds::TakLcdMuLayout()),
            FuzzSeeds::VolumeFile(CTakMu::modelCode, CTakMu::layout),
            FuzzSeeds::VolumeFile(CoTub::modelCode, CoTub::layout),
            LoggerFile(CTakLcd::modelCode, "F1000004")};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"volume", Run, Seeds});

} // namespace
