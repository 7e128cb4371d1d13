/*
 * Times how a CTable fills a QTableWidget report from four full-memory loggers, and how CFile
 * exports the resulting rows as text. AddFourFullLoggers builds the shared data in a TableFixture,
 * and each benchmark reuses the fixture's view, table and All() selection. FillHeader always runs
 * before FillReport with the same selection. The export reads the dataRows that a fill leaves
 * behind. Each benchmark reports the row count as a counter, and main hands control to
 * RunWidgetBenchmarks so the widgets have an application.
 */
#include "tests/views/TableFixture.h"

#include "app/CFile.h"
#include "bench/WidgetBenchMain.h"
#include "views/CTable.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cmath>
#include <memory>

namespace {

// Length of each generated value list; the rows counter shows how many table rows four such lists
// produce.
constexpr int kTakLcdFullMemory = 20216;

// Four full-memory TakLcd recordings 15 s apart at 60 s, so merging by time
// gives one row per sample of every logger.
void AddFourFullLoggers(TableFixture &fixture)
{
    for (int i = 0; i < 4; ++i) {
        QList<double> values;
        values.reserve(kTakLcdFullMemory);
        // A sine wave between 1 and 9, shifted in phase by the logger index so the four series
        // differ; logger 0 at sample 0 gives 5.0.
        for (int s = 0; s < kTakLcdFullMemory; ++s)
            values << 5.0 + 4.0 * std::sin(s / 50.0 + i);
        // Each recording starts 15 s after the previous one, so logger 3 starts at 10:00:45.
        LoggerRecord &record = fixture.Add(
            17, values, {}, 60, QDateTime(QDate(2020, 3, 5), QTime(10, 0)).addSecs(15 * i));
        // The limits 8 and 2 lie inside the wave's span of 1 to 9, so every logger crosses both
        // during its recording.
        record.channelInfo[0].alarmH = 8.0;
        record.channelInfo[0].alarmL = 2.0;
        record.channelInfo[0].alarmEnable = 0x06;
        record.bookmarkCount = 1;
        record.bookmarks[0] = 100;
    }
    // Set once, after all four records exist, so every fill below sees the same flags.
    fixture.app->settings.dataStatus = 0x08 | 0x40;
}

void BM_FillReportFourFullLoggers(benchmark::State &state)
{
    TableFixture fixture;
    AddFourFullLoggers(fixture);
    const QList<int> selection = fixture.All();
    CTable &table = fixture.view;
    // The table already shows these rows, so every timed fill is a refill.
    table.FillHeader(&fixture.table, selection);
    table.FillReport(&fixture.table, selection);
    // Each timed pass repeats the header and report fill into the same widget.
    for (auto _ : state) {
        table.FillHeader(&fixture.table, selection);
        table.FillReport(&fixture.table, selection);
    }
    // Read after the loop, so the counter gives the rows of the last fill.
    state.counters["rows"] = table.dataRows.size();
}
BENCHMARK(BM_FillReportFourFullLoggers)->Unit(benchmark::kMillisecond);

// The first fill after a download: the table is new, so there are no cells to
// delete but all rows to add.
void BM_FillNewReportTableFourFullLoggers(benchmark::State &state)
{
    TableFixture fixture;
    AddFourFullLoggers(fixture);
    const QList<int> selection = fixture.All();
    CTable &table = fixture.view;
    for (auto _ : state) {
        // Creating the widget is kept out of the timing, so only the fill into an empty table is
        // measured.
        state.PauseTiming();
        auto widget = std::make_unique<QTableWidget>();
        state.ResumeTiming();
        table.FillHeader(widget.get(), selection);
        table.FillReport(widget.get(), selection);
        state.PauseTiming();
        // Destroying the widget and its cells is also kept out of the timing.
        widget.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = table.dataRows.size();
}
BENCHMARK(BM_FillNewReportTableFourFullLoggers)->Unit(benchmark::kMillisecond);

void BM_ExportCsvFourFullLoggers(benchmark::State &state)
{
    TableFixture fixture;
    AddFourFullLoggers(fixture);
    const QList<int> selection = fixture.All();
    CTable &table = fixture.view;
    table.FillHeader(&fixture.table, selection);
    table.FillReport(&fixture.table, selection);
    // QTemporaryDir removes the folder and report.csv when the benchmark returns.
    QTemporaryDir folder;
    const QString path = folder.filePath("report.csv");
    // Each pass writes the same file again from the rows filled above; DoNotOptimize keeps the
    // call's result from being dropped.
    for (auto _ : state)
        benchmark::DoNotOptimize(CFile::ExportText(path, selection, table.dataRows, 1, 1));
    state.counters["rows"] = table.dataRows.size();
}
BENCHMARK(BM_ExportCsvFourFullLoggers)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
