// Writing the PDF data reports of full-memory recordings, reading-table pages included, and
// the automatic save of every file from the detection of a full-memory TakLcd logger.
#include "common/WindowParts.h"
#include "tests/views/TableFixture.h"

#include "app/LanguageSetting.h"
#include "app/Resources.h"
#include "loggers/VxlFile.h"
#include "mainwindow/MainWindow.h"
#include "pdf/CPdf.h"
#include "platform/HeapTuning.h"
#include "platform/SettingsStore.h"
#include "views/CTable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int kTakLcdFullMemory = 20216;
// FullTakLcdFile pads the data file with erased bytes up to this size.
constexpr int kTakLcdVolumeFileSize = 65520;
constexpr int kOTubFullMemory = 16124;
// The two humidity families' figures count words. Their reports halve them, since each sample
// takes two words.
constexpr int kTakLcdMuFullMemory = 44543;
constexpr int kTakMuFullMemory = 12792;

// main sets this folder. It is also the automatic save's HomePath, so any file left here breaks
// the count of five saved files.
QString outputFolder;
// main exports this folder as TALVERIN_VOLUMES_DIR, and the plug benchmark creates its logger
// volume inside it.
QString volumesFolder;

// The curve swings between 1 and 9 around 5: sample 0 at phase 0 gives 5.0, and a full period
// takes about 314 samples.
QList<double> Curve(int count, double phase)
{
    QList<double> values;
    values.reserve(count);
    for (int s = 0; s < count; ++s)
        values << 5.0 + 4.0 * std::sin(s / 50.0 + phase);
    return values;
}

// Image offsets of a family's identity and logger-PDF graph fields, and of its humidity block.
struct FamilyOffsets
{
    int name;
    int plotLeft;
    int barLength;
    int markerSize;
    // This offset is added to the range fields at 74 to 118. A value of 0 means the family has no
    // humidity block.
    int humidityShift;
    int humidityPlotLeft;
    int humidityMarkerSize;
};

// Any model without a case of its own, TakLcd among them, gets TakLcd's offsets.
FamilyOffsets OffsetsOf(quint16 model)
{
    switch (model) {
    case CoTub::modelCode:
        return {444, 600, 730, 787, 0, 0, 0};
    case CTakLcdMu::modelCode:
        return {164, 314, 444, 503, 444, 676, 865};
    case CTakMu::modelCode:
        return {244, 356, 486, 545, 80, 558, 747};
    default:
        return {164, 314, 444, 503, 0, 0, 0};
    }
}

// A full-memory recording (count samples) with the image fields its report reads; the
// humidity families record humidity too.
LoggerRecord &AddFullLogger(TableFixture &fixture, quint16 model, int count)
{
    const FamilyOffsets offsets = OffsetsOf(model);
    // Every model except TakLcd gets a second curve, oTub included.
    const bool twoChannels = model != CTakLcd::modelCode;
    LoggerRecord &record =
        fixture.Add(model, Curve(count, 0), twoChannels ? Curve(count, 1) : QList<double>{});
    QByteArray &image = TableFixture::Image(record);
    ImageBytes::SetText(image, offsets.name, 17, "Logger");
    ImageBytes::SetText(image, offsets.name + 17, 17, "LS9A0042");
    VxlFile::SetBcdTime(image, 48, record.startTime);
    // The end time is (count - 1) minutes after the start. For a TakLcd, 20216 samples end 20215
    // minutes in.
    VxlFile::SetBcdTime(image, 56, record.startTime.addSecs(qint64(count - 1) * 60));
    ImageBytes::SetU16(image, 66, quint16(record.recordCount));
    // For a family whose shift is 0, the loop writes the same temperature block twice. Otherwise
    // the second pass writes the humidity range of 0 to 100.
    for (const int shift : {0, offsets.humidityShift}) {
        ImageBytes::SetU16(image, 74 + shift, quint16(shift == 0 ? -40 : 0));
        ImageBytes::SetU16(image, 76 + shift, shift == 0 ? 80 : 100);
        ImageBytes::SetU16(image, 78 + shift, 100);
        ImageBytes::SetU16(image, 82 + shift, 900);
        ImageBytes::SetU8(image, 118 + shift, 0x06);
    }
    ImageBytes::SetU16(image, offsets.plotLeft, 135);
    ImageBytes::SetU16(image, offsets.plotLeft + 4, 312);
    ImageBytes::SetU16(image, offsets.barLength, 60);
    ImageBytes::SetU8(image, offsets.markerSize, 10);
    // The humidity graph fields are written only for families that have a humidity block.
    if (offsets.humidityShift != 0) {
        ImageBytes::SetU16(image, offsets.humidityPlotLeft, 135);
        ImageBytes::SetU8(image, offsets.humidityMarkerSize, 10);
    }
    return record;
}

// The interface language of the reports: its translation, and the CJK label table of Chinese
// and Japanese.
void UseLanguage(CMainApp &app, int language)
{
    // The translator is static, so it outlives each call. Removing it first means this function
    // never leaves more than one installed.
    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    const QString translation = TranslationResource(language);
    // If the resource name is empty or loading fails, no translator is installed and the texts
    // stay untranslated.
    if (!translation.isEmpty() && translator.load(translation))
        QCoreApplication::installTranslator(&translator);
    app.settings.language = language;
    // Clearing the labels keeps a CJK table from an earlier benchmark out of a later English run.
    app.cjkLabels.clear();
    if (language == 0)
        app.InitChineseLabels();
    if (language == 9)
        app.InitJapaneseLabels();
}

void WriteFullReport(benchmark::State &state, quint16 model, int count)
{
    TableFixture fixture;
    fixture.app->settings.pdfstatus = 0x01;
    UseLanguage(*fixture.app, int(state.range(0)));
    LoggerRecord &record = AddFullLogger(fixture, model, count);
    // The header and the report are filled once, before timing, for row 0 only. The loop then uses
    // a copy of the first column set.
    fixture.view.FillHeader(&fixture.table, {0});
    fixture.view.FillReport(&fixture.table, {0});
    const TableColumns columns = fixture.view.columns.first();
    const QString path = outputFolder + "/report.pdf";
    for (auto _ : state) {
        // A fresh CPdf in each iteration times construction along with the writing.
        CPdf pdf(fixture.app.get());
        if (!pdf.CreateDataReport(&record, columns, path))
            state.SkipWithError("report not written");
    }
    // The output folder is the automatic save's, which counts its files.
    QFile::remove(path);
    // Items are samples. For example, a TakLcd report counts 20216 per iteration.
    state.SetItemsProcessed(state.iterations() * count);
}

void TakLcdFullReportWithReadingPages(benchmark::State &state)
{
    WriteFullReport(state, CTakLcd::modelCode, kTakLcdFullMemory);
}

void OTubFullReportWithReadingPages(benchmark::State &state)
{
    WriteFullReport(state, CoTub::modelCode, kOTubFullMemory);
}

// A full memory of temperature and humidity: two words a sample.
void TakLcdMuFullReportWithReadingPages(benchmark::State &state)
{
    // The integer division gives 44543 / 2 = 22271 samples.
    WriteFullReport(state, CTakLcdMu::modelCode, kTakLcdMuFullMemory / 2);
}

void TakMuFullReportWithReadingPages(benchmark::State &state)
{
    // 12792 / 2 = 6396 samples.
    WriteFullReport(state, CTakMu::modelCode, kTakMuFullMemory / 2);
}

// A TakLcd data file whose memory is full.
QByteArray FullTakLcdFile()
{
    // The header is 512 zero bytes, and the samples are appended after it.
    QByteArray file(512, '\0');
    ImageBytes::SetU8(file, 1, 17);
    ImageBytes::SetU8(file, 2, 0x01);
    ImageBytes::SetU8(file, 3, 0x20);
    ImageBytes::SetU32(file, 12, 60);
    // A fixed start makes the file identical in every iteration.
    const QDateTime start(QDate(2025, 6, 1), QTime(8, 0));
    VxlFile::SetBcdTime(file, 48, start);
    VxlFile::SetBcdTime(file, 56, start.addSecs(qint64(kTakLcdFullMemory - 1) * 60));
    ImageBytes::SetU16(file, 64, kTakLcdFullMemory);
    ImageBytes::SetU16(file, 66, kTakLcdFullMemory);
    ImageBytes::SetU16(file, 76, 80);
    ImageBytes::SetU16(file, 74, quint16(-40));
    ImageBytes::SetU8(file, 118, 0x06);
    ImageBytes::SetText(file, 164, 17, "TakLcd");
    ImageBytes::SetText(file, 181, 17, "LS000001");
    ImageBytes::SetU16(file, 314, 135);
    ImageBytes::SetU16(file, 318, 312);
    ImageBytes::SetU16(file, 444, 60);
    ImageBytes::SetU8(file, 503, 10);
    file.reserve(kTakLcdVolumeFileSize);
    // The samples are big-endian 16-bit words that cycle through 500 to 899.
    for (int i = 0; i < kTakLcdFullMemory; ++i) {
        const quint16 word = static_cast<quint16>(500 + i % 400);
        file.append(static_cast<char>(word >> 8)).append(static_cast<char>(word & 0xFF));
    }
    // The logger keeps its data file at a fixed size, erased memory after the samples.
    file.append(QByteArray(kTakLcdVolumeFileSize - file.size(), '\xFF'));
    return file;
}

// From the poll tick that finds the logger to its .vxl, .txt, .csv, .pdf and .jpg saved.
void FullTakLcdPluggedToFiveFilesSaved(benchmark::State &state)
{
    MainWindow window;
    CMainApp &app = *PartsOf(window).mainApp;
    // With the app's own timer stopped, the poll runs only when the benchmark calls Timer1Sec.
    app.timer1Sec->stop();
    app.settings.HomePath = outputFolder;
    app.settings.subFolder = 0;
    app.settings.automtion = 0x20 | 0x10 | 0x08 | 0x04 | 0x02;
    app.settings.pdfstatus = 0x01;
    app.settings.dataStatus = 0x08;
    UseLanguage(app, int(state.range(0)));
    const QByteArray content = FullTakLcdFile();
    for (auto _ : state) {
        state.PauseTiming();
        QDir(volumesFolder).mkpath("TakLcd");
        QFile file(volumesFolder + "/TakLcd/LOG.VXL");
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        file.close();
        state.ResumeTiming();
        // One poll tick finds and reads the logger, and the window's tick then runs the automatic
        // save. Both are timed.
        app.Timer1Sec();
        window.Timer();
        state.PauseTiming();
        // Exactly five files must be present. A report.pdf left by WriteFullReport would make six,
        // which is why that benchmark removes it.
        if (QDir(outputFolder).entryList(QDir::Files).size() != 5) {
            state.SkipWithError("not every file saved");
            break;
        }
        // Removing the volume and ticking again, untimed, lets the app drop the logger before the
        // next plug.
        QDir(volumesFolder + "/TakLcd").removeRecursively();
        app.Timer1Sec();
        // Emptying the folder lets the next iteration's count start from zero.
        for (const QString &name : QDir(outputFolder).entryList(QDir::Files))
            QFile::remove(outputFolder + "/" + name);
        state.ResumeTiming();
    }
}

} // namespace

// Argument: the interface language (3 English, 0 Chinese, 9 Japanese).
BENCHMARK(TakLcdFullReportWithReadingPages)->Arg(3)->Arg(0)->Arg(9)->Unit(benchmark::kMillisecond);
// oTub and TakMu are run only in English and Chinese.
BENCHMARK(OTubFullReportWithReadingPages)->Arg(3)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(TakLcdMuFullReportWithReadingPages)
    ->Arg(3)
    ->Arg(0)
    ->Arg(9)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TakMuFullReportWithReadingPages)->Arg(3)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(FullTakLcdPluggedToFiveFilesSaved)->Arg(3)->Arg(0)->Arg(9)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    KeepFreedHeapMemory();
    QTemporaryDir home;
    QTemporaryDir volumes;
    QTemporaryDir output;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    // The volumes folder is exported before the QApplication exists and before any benchmark
    // builds an app that polls it.
    qputenv("TALVERIN_VOLUMES_DIR", volumes.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    volumesFolder = volumes.path();
    outputFolder = output.path();
    QApplication application(argc, argv);
    InitTalverinResources();
    // The settings are written before any benchmark builds an app. The server URL points at a
    // local port.
    SettingsStore::Write({{"flagAutoUpgradeDisable", true}, {"serverUrl", "http://127.0.0.1:9"}});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
