// Memory over a day of plugs: the real window with three loggers (a TakLcd, a TakLcdMu and a
// TakMu) plugged, read by the poll, shown, saved automatically and unplugged again, cycle after
// cycle, as the program's own timers would run them. After every hundred cycles the counters give
// the process's resident memory (rss_0100, rss_0200, ...) and the heap in use (heap_0100, ...),
// in KB: a heap that grows is a leak or a cache without a cap, a resident memory that grows over a
// flat heap is freed memory kept for reuse.
//
// A run is 300 cycles of the same three loggers and 300 of new serials at every cycle (some 10 s
// each). The long figure of a day of plugs: PLUG_CYCLES=1500 bench_PlugCyclesBench; under
// heaptrack (heaptrack bench_PlugCyclesBench, then heaptrack_print --diff between a short and a
// long run) it names what still grows.
#include "WidgetBenchMain.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/WindowParts.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr int kCyclesPerReport = 100;
constexpr int kCyclesByDefault = 300;

struct Plugged
{
    const char *label;
    quint16 modelCode;
    const char *serial;
};
const Plugged kLoggers[] = {
    {"TakLcd", 17, "LC%1"}, {"TakLcdMu", 18, "LM%1"}, {"TakMu", 16, "TM%1"}};

// The process's resident memory in KB, from /proc.
double ResidentKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

double HeapInUseKb()
{
    return double(mallinfo2().uordblks) / 1024;
}

// Runs the window's and the hub's timers as the event loop would, until the poll has nothing left
// to read and the window nothing left to serve.
void Settle(MainWindow &window)
{
    for (int tick = 0; tick < 4; ++tick) {
        PartsOf(window).mainApp->Timer1Sec();
        window.Timer();
        QCoreApplication::processEvents();
        // What the event loop deletes later, as the program's running loop does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// state.range(0) cycles; with state.range(1), new serials at every cycle (a lab's many loggers),
// else the same three loggers again.
void PlugCycles(benchmark::State &state)
{
    FakeVolumes volumes;
    MainWindow window;
    PartsOf(window).mainApp->timer1Sec->stop();
    window.show();
    const int cycles = int(state.range(0));
    for (auto _ : state) {
        for (int cycle = 1; cycle <= cycles; ++cycle) {
            const QString number =
                QString::number(state.range(1) != 0 ? cycle : 1).rightJustified(6, '0');
            for (const Plugged &logger : kLoggers)
                volumes.Plug(
                    logger.label, "LOG.VXL",
                    OnVolume(LoggerFileBuilder(logger.modelCode,
                                               QString(logger.serial).arg(number).toLatin1())
                                 .Bytes()));
            Settle(window);
            if (PartsOf(window).mainApp->loggers.size() != int(std::size(kLoggers)))
                state.SkipWithError("the loggers were not read");
            for (const Plugged &logger : kLoggers)
                volumes.Unplug(logger.label);
            Settle(window);
            if (!PartsOf(window).mainApp->loggers.isEmpty())
                state.SkipWithError("the loggers were not removed");
            if (cycle % kCyclesPerReport == 0) {
                const QString at = QString::number(cycle).rightJustified(4, '0');
                state.counters[("rss_" + at).toStdString()] = ResidentKb();
                state.counters[("heap_" + at).toStdString()] = HeapInUseKb();
            }
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    // A server that refuses every connection: each logger read asks it for its certificate.
    SettingsStore::Write({{"serverUrl", "http://127.0.0.1:9"}});
    const int cycles = qEnvironmentVariableIsSet("PLUG_CYCLES")
                           ? qEnvironmentVariableIntValue("PLUG_CYCLES")
                           : kCyclesByDefault;
    benchmark::RegisterBenchmark("PlugCycles", PlugCycles)
        ->Args({cycles, 0})
        ->Args({cycles, 1})
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    return RunWidgetBenchmarks(argc, argv);
}
