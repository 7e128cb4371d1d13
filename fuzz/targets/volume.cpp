// Fuzz target: a plugged logger's data file on its volume, found by volume label
// and read as the poll does.
#include "fuzz/FuzzSeeds.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "loggers/CTakLcd.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/CTakMu.h"
#include "loggers/CoTub.h"

namespace {

template <typename Model> void ReadFromVolume(const QByteArray &input, const QString &label)
{
    FuzzSupport &support = FuzzSupport::Get();
    support.Write("volumes/" + label + "/DATA.VXL", input);
    auto model = std::make_shared<Model>(support.app);
    if (!model->FindLogger() || !model->ReadRaw(model->dataFilePath))
        return;
    LoggerRecord record;
    model->ToRecording(&record);
    model->Statistics(&record, false);
}

// The family whose volume holds the input: the one its model byte names, else
// the byte picks one.
void Run(const uint8_t *data, size_t size)
{
    const QByteArray input = InputBytes(data, size);
    const quint8 code = size > 1 ? data[1] : 0;
    switch (code == CTakLcd::modelCode     ? 0
            : code == CTakLcdMu::modelCode ? 1
            : code == CTakMu::modelCode    ? 2
            : code == CoTub::modelCode     ? 3
                                           : code % 4) {
    case 0:
        ReadFromVolume<CTakLcd>(input, "TakLcd");
        break;
    case 1:
        ReadFromVolume<CTakLcdMu>(input, "TakLcdMu");
        break;
    case 2:
        ReadFromVolume<CTakMu>(input, "TakMu");
        break;
    default:
        ReadFromVolume<CoTub>(input, "oTub");
        break;
    }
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
