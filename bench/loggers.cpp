// Decode, statistics and reassessment of full-memory recordings of each logger family.
#include "app/UserStore.h"
#include "hub/CMainApp.h"
#include "loggers/CTakLcd.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/CoTub.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "platform/HeapTuning.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Set by main before the benchmarks run; every logger is constructed with it.
CMainApp *app = nullptr;

// Sample words of a slow temperature swing around 20 degrees, with humidity words between them
// when wordsPerRecord is 2.
QByteArray Samples(int headerSize, int records, int wordsPerRecord, bool bigEndian)
{
    // The header part is filled with 0xFF, so the samples start exactly at headerSize.
    QByteArray raw(headerSize, '\xFF');
    raw.reserve(headerSize + records * wordsPerRecord * 2);
    for (int i = 0; i < records; ++i) {
        for (int word = 0; word < wordsPerRecord; ++word) {
            // The temperature word climbs from 1500 to 2699 and wraps every 1200 records; a second
            // word, when present, is always 5000.
            const quint16 value = static_cast<quint16>(word == 0 ? 1500 + (i % 1200) : 5000);
            const char high = static_cast<char>(value >> 8);
            const char low = static_cast<char>(value & 0xFF);
            // The byte order follows bigEndian: 1500 (0x05DC) is written 05 DC when true and DC 05
            // when false.
            raw.append(bigEndian ? high : low).append(bigEndian ? low : high);
        }
    }
    return raw;
}

template <typename Model>
void Prepare(Model &logger, int headerSize, int records, int wordsPerRecord, bool bigEndian)
{
    ImageBytes::SetU8(logger.image, 2, 0x01);
    ImageBytes::SetU8(logger.image, 3, 0x20);
    // The count at offset 64 is in words for the TakLcd models but in records for CoTub. 16128
    // CoTub records store 16128, while 22271 two-word CTakLcdMu records store 44542.
    const int count = records * (std::is_same_v<Model, CoTub> ? 1 : wordsPerRecord);
    ImageBytes::SetU16(logger.image, 64, static_cast<quint16>(count));
    ImageBytes::SetU8(logger.image, 118, 0x0F);
    logger.rawFile = Samples(headerSize, records, wordsPerRecord, bigEndian);
}

template <typename Model> void Run(benchmark::State &state, Model &logger)
{
    for (auto _ : state) {
        // A fresh record each pass, so every pass converts, computes statistics and reassesses
        // from the start.
        LoggerRecord record;
        logger.ToRecording(&record);
        logger.Statistics(&record, false);
        logger.Reassess(&record);
        benchmark::DoNotOptimize(record.rangeAvg1);
    }
    // Items come from the stored count, so CoTub's throughput counts records and the others count
    // words.
    state.SetItemsProcessed(state.iterations() * ImageBytes::U16(logger.image, 64));
}

void TakLcdFullMemory(benchmark::State &state)
{
    CTakLcd logger(app);
    logger.NewFile();
    // One big-endian word per record after a 512-byte header; the record count is the benchmark
    // argument.
    Prepare(logger, 512, static_cast<int>(state.range(0)), 1, true);
    Run(state, logger);
}

void TakLcdMuFullMemory(benchmark::State &state)
{
    CTakLcdMu logger(app);
    // The second argument picks the file: 2 words per record gives the humidity variant, 1 gives
    // the plain one.
    logger.NewFile(state.range(1) == 2 ? "TakLcdMuH" : "TakLcdMu");
    Prepare(logger, 1024, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
    Run(state, logger);
}

void OTubFullMemory(benchmark::State &state)
{
    CoTub logger(app);
    logger.NewFile();
    // CoTub records are little-endian word pairs after a 1024-byte header.
    Prepare(logger, 1024, static_cast<int>(state.range(0)), 2, false);
    Run(state, logger);
}

} // namespace

// Quarter, half and full 20216 records, plus 65535, the largest count the 16-bit field at offset
// 64 holds.
BENCHMARK(TakLcdFullMemory)
    ->Arg(5054)
    ->Arg(10108)
    ->Arg(20216)
    ->Arg(65535)
    ->Unit(benchmark::kMillisecond);
// 44543 single words and 22271 pairs give nearly equal word counts, 44543 and 44542, so the two
// layouts compare directly.
BENCHMARK(TakLcdMuFullMemory)->Args({44543, 1})->Args({22271, 2})->Unit(benchmark::kMillisecond);
BENCHMARK(OTubFullMemory)->Arg(16128)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    KeepFreedHeapMemory();
    QTemporaryDir home;
    // Settings go to a temporary folder, so the run leaves the user's stored configuration
    // untouched.
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QCoreApplication application(argc, argv);
    UserStore users;
    CMainApp owner(nullptr, &users);
    owner.settings.modeCelsius = true;
    owner.settings.mktActivationEvergy = 83.1447;
    app = &owner;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
