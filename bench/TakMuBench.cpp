/*
 * Times decoding and statistics of a CTakMu recording whose memory is full, once alone and once
 * followed by channel reassessment. FullMemoryRecord creates the model inside the record and
 * writes a start time, the sample count and the channel enable byte into the image. It then
 * appends synthetic sample words to the raw file and converts them with ToRecording. It needs the
 * global application pointer, which main sets only after the QCoreApplication and CMainApp exist,
 * so benchmark::Initialize runs after that setup.
 */
#include "app/UserStore.h"
#include "hub/CMainApp.h"
#include "loggers/CTakMu.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelDispatch.h"
#include "platform/HeapTuning.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Set by main before any benchmark runs and passed to CreateModel.
CMainApp *application = nullptr;

// A TakMu logger whose memory is full: 12792 temperature words, a slow ramp with a daily swing.
LoggerRecord FullMemoryRecord()
{
    LoggerRecord record;
    CreateModel(record, CTakMu::modelCode, application);
    CTakMu &model = *record.ModelAs<CTakMu>();
    model.NewFile("TakMu");
    VxlFile::SetBcdTime(model.image, Vxl::startTimeOffset,
                        QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    ImageBytes::SetU16(model.image, Vxl::countOffset, TakMuImage::capacity);
    ImageBytes::SetU8(model.image, Vxl::temperatureBlock + ChannelBlock::enable, 0x8F);
    // The image is padded with 0xFF up to sampleStart, so the first sample word begins exactly at
    // that offset.
    model.rawFile = model.image + QByteArray(CTakMu::sampleStart - CTakMu::imageSize, '\xFF');
    for (int i = 0; i < TakMuImage::capacity; ++i) {
        // Hundredths of a degree. For i=0 the value is -500; within each 1440-sample cycle it
        // rises 3 per sample, and i/10 adds a slow ramp. For i=1440 it is -500+144 = -356.
        const int hundredths = -500 + (i % 1440) * 3 + i / 10;
        // A negative value is stored as value + 0x4000, so -500 becomes 15884 (0x3E0C); each word
        // is appended high byte first.
        const quint16 word = quint16(hundredths < 0 ? hundredths + 0x4000 : hundredths);
        model.rawFile.append(char(word >> 8)).append(char(word & 0xFF));
    }
    model.ToRecording(&record);
    return record;
}

void TakMuDecodeAndStatistics(benchmark::State &state)
{
    LoggerRecord record = FullMemoryRecord();
    // The record is built once, outside the loop, and each pass reruns Statistics on it.
    for (auto _ : state) {
        record.ModelAs<CTakMu>()->Statistics(&record, false);
        benchmark::DoNotOptimize(record.rangeAvg1);
    }
    // Throughput counts every sample word of the full memory once per pass.
    state.SetItemsProcessed(state.iterations() * TakMuImage::capacity);
}
BENCHMARK(TakMuDecodeAndStatistics)->Unit(benchmark::kMicrosecond);

void TakMuDecodeStatisticsAndReassessment(benchmark::State &state)
{
    LoggerRecord record = FullMemoryRecord();
    for (auto _ : state) {
        record.ModelAs<CTakMu>()->Statistics(&record, false);
        // Reassess runs after Statistics in the same pass, so the time covers both.
        record.ModelAs<CTakMu>()->Reassess(&record);
        benchmark::DoNotOptimize(record.ModelAs<CTakMu>()->image.constData());
    }
    state.SetItemsProcessed(state.iterations() * TakMuImage::capacity);
}
BENCHMARK(TakMuDecodeStatisticsAndReassessment)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    KeepFreedHeapMemory();
    QTemporaryDir settingsFolder;
    // Qt settings are pointed at a temporary folder, so the run neither reads nor changes the
    // user's stored configuration.
    qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit());
    QCoreApplication core(argc, argv);
    UserStore users;
    CMainApp app(nullptr, &users);
    // These settings are in place before any benchmark builds a record.
    app.settings.modeCelsius = true;
    app.settings.mktActivationEvergy = 83.1447;
    application = &app;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
