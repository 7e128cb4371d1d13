// Fuzz target: a file opened or dropped on the window, handed to the family its
// model byte names, and two files merged (the input cut in two halves).
#include "app/CFile.h"
#include "fuzz/FuzzSeeds.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "loggers/ModelDispatch.h"

namespace {

// Reads the model code from the file and creates a record of that family; if CreateModel fails,
// the file is dropped unread.
void Open(const QString &path)
{
    FuzzSupport &support = FuzzSupport::Get();
    LoggerRecord record;
    if (!CreateModel(record, quint16(CFile::ReadVxlModel(path)), support.app))
        return;
    // CTor reads through its own ReadFile into record.internal and skips the steps below.
    if (record.ModelAs<CTor>()) {
        record.ModelAs<CTor>()->ReadFile(path, record.internal);
        return;
    }
    // Any other family stops if ReadFile fails; only then are the recording and statistics built,
    // in that order.
    VisitVxlModel(record, [&](auto &model) {
        if (!model.ReadFile(path, false))
            return;
        model.ToRecording(&record);
        model.Statistics(&record, false);
    });
}

void Run(const uint8_t *data, size_t size)
{
    FuzzSupport &support = FuzzSupport::Get();
    Open(support.Input(data, size));
    // The halves split at size / 2, so with 7 bytes the first gets 3 and the second the other 4;
    // no byte is lost.
    const QString first = support.Input(data, size / 2, "A_first.vxl");
    const QString second = support.Input(data + size / 2, size - size / 2, "B_second.vxl");
    const QString merged = AppState::MergeVxl(first, second, support.Path(""));
    // An empty path means the merge gave no file, so there is nothing to open.
    if (!merged.isEmpty())
        Open(merged);
    // MergeDbf runs on the same two halves whatever MergeVxl returned.
    AppState::MergeDbf(first, second, support.Path(""));
}

QList<QByteArray> Seeds()
{
    QList<QByteArray> seeds;
    for (const quint16 code :
         {CTakMu::modelCode, CTakLcd::modelCode, CTakLcdMu::modelCode, CoTub::modelCode})
        seeds.append(FuzzSeeds::SavedFile(code));
    // One logger file twice in a row.
    seeds.append(LoggerFile(CoTub::modelCode, "F1").repeated(2));
    seeds.append("Time\tT1\t-------\r\n08:00\t21.5\t-------\r\nTime\tT2\tx\t22.5\r\n");
    return seeds;
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"dispatch", Run, Seeds});

} // namespace
