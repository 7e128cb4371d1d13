// Time from a logger volume appearing to its record decoded by the poll.
#include "app/UserStore.h"
#include "hub/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "platform/HeapTuning.h"
#include "platform/SettingsStore.h"
#include "platform/WholeFileSets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int kTakLcdMuFullMemory = 44543;

CMainApp *app = nullptr;
QString volumesFolder;

// A TakLcdMu data file whose memory is full of temperature samples.
QByteArray FullTakLcdMuFile()
{
    QByteArray file(1024, '\xFF');
    ImageBytes::Fill(file, 0, 876, 0);
    ImageBytes::SetU8(file, 1, 18);
    ImageBytes::SetU8(file, 2, 0x01);
    ImageBytes::SetU8(file, 3, 0x20);
    ImageBytes::SetU8(file, 11, 0x01);
    ImageBytes::SetU32(file, 12, 60);
    const char start[8] = {0x25, 0, 0x01, 0x06, 0x08, 7, 0, 0};
    file.replace(48, 8, start, 8);
    ImageBytes::SetU16(file, 64, kTakLcdMuFullMemory);
    ImageBytes::SetU8(file, 118, 0x0F);
    ImageBytes::SetText(file, 164, 17, "TakLcdMu");
    ImageBytes::SetText(file, 181, 17, "ML000001");
    file.reserve(1024 + 2 * kTakLcdMuFullMemory);
    for (int i = 0; i < kTakLcdMuFullMemory; ++i) {
        const quint16 word = static_cast<quint16>(1500 + i % 1200);
        file.append(static_cast<char>(word >> 8)).append(static_cast<char>(word & 0xFF));
    }
    return file;
}

void Plug(const QString &label, const QByteArray &content)
{
    QDir(volumesFolder).mkpath(label);
    QFile file(volumesFolder + "/" + label + "/LOG.VXL");
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

void Unplug(const QString &label)
{
    QDir(volumesFolder + "/" + label).removeRecursively();
}

void FullTakLcdMuPluggedToDecoded(benchmark::State &state)
{
    const QByteArray content = FullTakLcdMuFile();
    for (auto _ : state) {
        state.PauseTiming();
        Plug("TakLcdMu", content);
        state.ResumeTiming();
        app->Timer1Sec();
        state.PauseTiming();
        if (app->loggers.size() != 1 || app->loggers.first().timeValues.value(0).size() == 0)
            state.SkipWithError("logger not decoded");
        Unplug("TakLcdMu");
        app->Timer1Sec();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kTakLcdMuFullMemory);
}

// A tick in which nothing is plugged: every family looks for its volume.
void IdleTick(benchmark::State &state)
{
    for (auto _ : state)
        app->Timer1Sec();
}

// A tick while a volume labelled like a logger holds 100,000 files and no data file: the volume
// is listed at its first look and again only after a change there; compare with IdleTick.
void TickWithCrowdedVolume(benchmark::State &state)
{
    const QString root = volumesFolder + "/TakLcd/";
    QDir().mkpath(root);
    for (int i = 0; i < 100000; ++i) {
        QFile file(root + QString("FILE%1.TXT").arg(i));
        file.open(QIODevice::WriteOnly);
    }
    for (auto _ : state)
        app->Timer1Sec();
    if (!app->loggers.isEmpty())
        state.SkipWithError("a logger was read from a volume without a data file");
    Unplug("TakLcd");
}

// A tick while a volume labelled like a logger carries 250 journals of no installation, each
// naming its data file and a PDF of 1,000,000 bytes at their recorded sizes (the dearest a
// journal of the program's may be there), written anew before each tick: the tick hashes what
// one look affords and leaves the rest for the next; "bytes per tick" is what it read and hashed.
void TickWithCraftedJournals(benchmark::State &state)
{
    const QString root = volumesFolder + "/TakLcd/";
    QDir().mkpath(root);
    {
        QFile data(root + "LOG.VXL");
        QFile report(root + "LOG.PDF");
        data.open(QIODevice::WriteOnly);
        report.open(QIODevice::WriteOnly);
        data.resize(65520);
        report.resize(1000000);
    }
    const QByteArray digest(64, 'a');
    const QByteArray journal = "talverin-set\n1 .talverin-0000000a LOG.VXL " + digest + " " +
                               digest + " 65520 65520\n1 .talverin-0000000b LOG.PDF " + digest +
                               " " + digest + " 1000000 1000000\n";
    qint64 most = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 250; ++i) {
            QFile file(root + QString(".talverin-1%1.set").arg(i, 7, 10, QChar('0')));
            file.open(QIODevice::WriteOnly);
            file.write(journal);
        }
        WholeFile::TakeMostSpentInALook();
        state.ResumeTiming();
        app->Timer1Sec();
        state.PauseTiming();
        most = qMax(most, WholeFile::TakeMostSpentInALook());
        state.ResumeTiming();
    }
    state.counters["bytes per tick"] = double(most);
    Unplug("TakLcd");
}

} // namespace

BENCHMARK(FullTakLcdMuPluggedToDecoded)->Unit(benchmark::kMillisecond);
BENCHMARK(IdleTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(TickWithCrowdedVolume)->Unit(benchmark::kMicrosecond);
BENCHMARK(TickWithCraftedJournals)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    KeepFreedHeapMemory();
    QTemporaryDir home;
    QTemporaryDir volumes;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("TALVERIN_VOLUMES_DIR", volumes.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    volumesFolder = volumes.path();
    QApplication application(argc, argv);
    SettingsStore::Write({{"flagAutoUpgradeDisable", true}, {"serverUrl", "http://127.0.0.1:9"}});
    UserStore users;
    CMainApp owner(nullptr, &users);
    owner.timer1Sec->stop();
    owner.settings.modeCelsius = true;
    owner.settings.mktActivationEvergy = 83.1447;
    app = &owner;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
