/*
 * Times a QCustomPlot widget that CPlot has drawn. One benchmark replots four overlaid full-memory
 * recordings, and the other computes statistics over a zoomed x range. Each benchmark builds its
 * widget, settings and records from PlotFixture and draws them once before timing. Only the
 * repeated step inside the loop is timed.
 */
#include "bench/WidgetBenchMain.h"
#include "tests/views/PlotFixture.h"
#include "views/CPlot.h"

#include <benchmark/benchmark.h>
#include <qcustomplot.h>

namespace {

constexpr int kTakLcdMuFullMemory = 44543;

// Four overlaid full-memory recordings, replotted; argument 1 adds the humidity curves.
void BM_ReplotFourFullRecordings(benchmark::State &state)
{
    QCustomPlot widget;
    widget.resize(1200, 700);
    widget.show();
    SettingsRecord settings = PlotFixture::Settings();
    QList<LoggerRecord> loggers;
    QList<int> selection;
    for (int i = 0; i < 4; ++i) {
        loggers << PlotFixture::Record(
            18, PlotFixture::Wave(kTakLcdMuFullMemory, i),
            state.range(0) ? PlotFixture::Wave(kTakLcdMuFullMemory, 30 + i) : QVector<double>{});
        selection << i;
    }
    CPlot plot;
    plot.Draw(&loggers, &selection, &widget, &settings, true, false);
    for (auto _ : state)
        widget.replot(QCustomPlot::rpImmediateRefresh);
    // The count treats every graph as a full memory of 44543 samples.
    state.counters["points"] = double(widget.graphCount()) * kTakLcdMuFullMemory;
}
BENCHMARK(BM_ReplotFourFullRecordings)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Statistics of a zoom that holds 65535 samples.
void BM_ZoomStatistics65535(benchmark::State &state)
{
    QCustomPlot widget;
    widget.resize(1200, 700);
    widget.show();
    SettingsRecord settings = PlotFixture::Settings();
    QList<LoggerRecord> loggers{PlotFixture::Record(17, PlotFixture::Wave(70000))};
    QList<int> selection{0};
    CPlot plot;
    plot.Draw(&loggers, &selection, &widget, &settings, true, false);
    const double t0 = loggers[0].timeValues[0].first();
    // The range runs 30 s beyond the first sample and 30 s beyond the one 65534 minutes later. At
    // one-minute spacing it therefore holds 65535 of the 70000 samples, and no sample falls on an
    // edge.
    widget.xAxis->setRange(t0 - 30, t0 + 65534 * 60 + 30);
    for (auto _ : state)
        plot.ZoomStatistics(loggers[0], 0);
    // Reading rangeAvg1 after the loop keeps the timed statistics from being discarded.
    benchmark::DoNotOptimize(loggers[0].rangeAvg1);
}
BENCHMARK(BM_ZoomStatistics65535)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
