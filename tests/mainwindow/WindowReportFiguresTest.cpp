#include "common/LocalZone.h"
#include "common/LoggerFiles.h"
#include "common/SharedWindow.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "mainwindow/DownloadDesk.h"
#include "mainwindow/PlotMarks.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "report/LoggerFigures.h"
#include "report/RecordImage.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"

#include <qcustomplot.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <memory>
#include <numeric>

namespace {

// How two texts of one figure are compared.
enum class Form
{
    Text,     // the same text, blanks aside
    Duration, // the same number of seconds: "[N d] hh:mm:ss" or "N sec"
    Date,     // the same day: "dd/MM/yy" or "dd/MM/yyyy"
};

const QList<int> kAllModels{17, 18, 16, 33};
const QList<int> kHumidityModels{18, 16};

// A figure that the Data tab and the data report both show: the Data tab's label and which of
// the row's values (0, or 1 for the humidity beside a temperature), the report's label and the
// page of its summary (1 temperature, 2 humidity).
struct Figure
{
    QString window;
    int windowValue;
    QString report;
    int reportPage;
    Form form;
    QList<int> models;
};

const QList<Figure> kFigures{
    {"Device Name:", 0, "Device Name:", 1, Form::Text, kAllModels},
    {"Serial Number:", 0, "Serial Number:", 1, Form::Text, kAllModels},
    {"Time Zone:", 0, "Time Zone", 1, Form::Text, kAllModels},
    {"Firmware Version:", 0, "Firmware Version:", 1, Form::Text, kAllModels},
    {"Trip Number:", 0, "Trip Number:", 1, Form::Text, kAllModels},
    {"Trips Remaining:", 0, "Trips Remaining:", 1, Form::Text, kAllModels},
    {"Temp. Unit:", 0, "Temp. Unit:", 1, Form::Text, {17, 33}},
    {"Temp. Unit: / Hum. Unit:", 0, "Temp. Unit:", 1, Form::Text, kHumidityModels},
    {"Temp. Range:", 0, "Temp. Range:", 1, Form::Text, {17, 33}},
    {"Temp. Range: / Hum. Range:", 0, "Temp. Range:", 1, Form::Text, kHumidityModels},
    {"Battery:", 0, "Battery:", 1, Form::Text, kAllModels},
    {"Total Records:", 0, "Total Records:", 1, Form::Text, kAllModels},
    {"Sampling Rate:", 0, "Sampling Rate:", 1, Form::Duration, kAllModels},
    {"Start Delay:", 0, "Start Delay:", 1, Form::Duration, kAllModels},
    {"Start Time:", 0, "Start Time:", 1, Form::Text, kAllModels},
    {"Stop Time:", 0, "Stop Time:", 1, Form::Text, kAllModels},
    {"Calibration Due:", 0, "Calibration due:", 1, Form::Date, kHumidityModels},
    {"Maximum Temperature:", 0, "Maximum Temperature:", 1, Form::Text, kAllModels},
    {"Minimum Temperature:", 0, "Minimum Temperature:", 1, Form::Text, kAllModels},
    {"Average Temperature:", 0, "Average Temperature:", 1, Form::Text, kAllModels},
    {"Maximum Temperature:", 1, "Maximum Humidity:", 2, Form::Text, kHumidityModels},
    {"Minimum Temperature:", 1, "Minimum Humidity:", 2, Form::Text, kHumidityModels},
    {"Average Temperature:", 1, "Average Humidity:", 2, Form::Text, kHumidityModels},
    {"Mean Kinetic Temperature:", 0, "Mean Kinetic Temp:", 1, Form::Text, kAllModels},
    {"Active Bookmarks:", 0, "Active Bookmarks:", 1, Form::Text, kAllModels},
    {"Started by:", 0, "Started by:", 1, Form::Text, kAllModels},
    {"Stopped by:", 0, "Stopped by:", 1, Form::Text, kAllModels},
    {"Status:", 0, "Status:", 1, Form::Text, kAllModels},
    {"Trip Duration:", 0, "Trip Duration:", 1, Form::Duration, kAllModels},
    {"Time within Specifications:", 0, "Time within Spec:", 1, Form::Duration, kAllModels},
    {"Started Time:", 0, "Started Time:", 1, Form::Text, kAllModels},
    {"Stopped Time:", 0, "Stopped Time:", 1, Form::Text, kAllModels},
    {"Memory Used:", 0, "Memory Used:", 1, Form::Text, kAllModels},
    {"Sensor Serial:", 0, "Sensor Serial:", 1, Form::Text, {33}},
    {"Calibration Date:", 0, "Calibration Date:", 1, Form::Date, {33}},
};

// A figure only one side shows, and why.
struct OneSided
{
    QString label;
    QList<int> models;
    const char *reason;
};

const QList<OneSided> kWindowOnly{
    {"Description:", kHumidityModels, "the report's graph title names it"},
    {"Recording Duration:", kAllModels, "the report has no such row"},
    {"Downloaded at:", kAllModels, "the report gives the time it was made"},
    {"Calibration Due:", {33}, "the oTub report gives the calibration date alone"},
    {"Odometer:", {33}, "the report has no such row"},
};

const QList<OneSided> kReportOnly{
    {"Device Type:", kAllModels, "the Data tab names the device"},
    {"Software Version:", {17, 18, 16}, "the program's own version"},
    {"File Created by:", {17, 18}, "the program's own name"},
    {"Talverin Manager:", {33}, "the program's own version"},
    {"Calibration due:", {17}, "the Data tab dates the calibration of the humidity families"},
};

bool Lists(const QList<OneSided> &list, const QString &label, int model)
{
    return std::any_of(list.begin(), list.end(), [&](const OneSided &entry) {
        return entry.label == label && entry.models.contains(model);
    });
}

// Where a family keeps its fields, as the data file lays them out.
struct Offsets
{
    int name, letter, zone, battery, calDue, humidityBlock;
};

Offsets OffsetsOf(int model)
{
    switch (model) {
    case 18:
        return {164, 286, 287, 288, 156, 508};
    case 16:
        return {244, 328, 329, 330, 236, 144};
    case 33:
        return {444, 566, 567, 568, 124, -1};
    default:
        return {164, 286, 287, 288, 156, -1};
    }
}

constexpr int kTripReadings = 1500;
constexpr int kTemperatureBlock = 64;

// The statistics words of a channel block as the logger fills them: lowest, average (truncated)
// and highest reading, the thresholds EH, H, L, EL with their counters and reached bits.
void FillChannel(VxlBuilder &file, int block, const QList<int> &values,
                 const std::array<int, 4> &thresholds)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const qint64 sum = std::accumulate(values.begin(), values.end(), qint64(0));
    file.U16(block + 14, quint16(*low));
    file.U16(block + 16, quint16(sum / values.size()));
    file.U16(block + 18, quint16(*high));
    quint8 reached = 0;
    for (int level = 0; level < 4; ++level) {
        const int limit = thresholds.at(level);
        const auto beyond = std::count_if(values.begin(), values.end(),
                                          [&](int v) { return level < 2 ? v > limit : v < limit; });
        file.U16(block + 22 + 2 * level, quint16(limit));
        file.U16(block + 46 + 2 * level, quint16(beyond));
        if (beyond > 0)
            reached |= quint8(1 << level);
    }
    file.U8(block + 54, 0x0F);
    file.U8(block + 55, reached);
}

// What sets a trip apart from the others: its state and cause bits (offsets 8 and 10), time-zone
// byte, programmed start (offset 24, used with state bit 3) and whether it holds readings.
struct Trip
{
    quint8 state;
    quint8 causes;
    quint8 zone;
    bool readings;
};

const Trip kStoppedTrip{0x40, 0x21, 0x10, true};

using ExpectedFigures = QMap<QString, QString>;

// A programmed start a quarter of an hour before the first reading.
const QDateTime kProgrammedStart = kLoggerFileStart.addSecs(-15 * 60);

// A trip of kTripReadings readings, one a minute: temperatures rising in saw teeth through the
// alarm levels, with humidities for the humidity families. Without readings, the statistics words
// hold what a reset leaves there (the range limits) and the MKT word an earlier trip's.
QByteArray TripFile(int model, const Trip &trip = kStoppedTrip)
{
    QList<int> temperatures, humidities;
    for (int i = 0; i < kTripReadings; ++i) {
        temperatures << 1000 + (i % 300) * 5;
        humidities << 4000 + (i % 200) * 10;
    }
    const Offsets at = OffsetsOf(model);
    const bool humidity = at.humidityBlock > 0;
    VxlBuilder file = LoggerFileBuilder(quint16(model), "LS9A0042", {});
    QList<quint16> words;
    for (int i = 0; i < kTripReadings; ++i) {
        words << quint16(temperatures.at(i));
        if (humidity || model == 33)
            words << quint16(humidity ? humidities.at(i) : 500);
    }
    if (trip.readings)
        file.Words(words, model != 33);
    file.U16(4, 3).U16(6, 10).U8(8, trip.state).U8(10, trip.causes);
    file.Time(24, kProgrammedStart);
    const int count = trip.readings ? kTripReadings : 0;
    file.U16(64, quint16(humidity ? 2 * count : count)).U16(66, 32000);
    file.Time(56, kLoggerFileStart.addSecs(qint64(kTripReadings - 1) * 60));
    file.U16(74, quint16(-40)).U16(76, 80);
    FillChannel(file, kTemperatureBlock, temperatures, {2450, 2400, 1100, 1050});
    if (humidity) {
        file.U8(11, 0x04);
        file.U16(at.humidityBlock + 10, 0).U16(at.humidityBlock + 12, 100);
        FillChannel(file, at.humidityBlock, humidities, {5900, 5800, 4200, 4100});
    }
    file.Text(at.name, model == 16 ? "TakMuH" : "Cold Chain 7");
    file.Text(at.name + 34, "Fridge 4");
    if (!trip.readings)
        file.U16(kTemperatureBlock + 14, 80)
            .U16(kTemperatureBlock + 16, 0)
            .U16(kTemperatureBlock + 18, quint16(-40))
            .U16(kTemperatureBlock + 20, 2345);
    file.U8(at.letter, 'A').U8(at.zone, trip.zone).U16(at.battery, 290);
    file.U8(at.calDue, 1).U8(at.calDue + 1, 1).U8(at.calDue + 2, 40);
    if (model == 33)
        file.U8(121, 5).U8(122, 3).U8(123, 24).U32(128, 0x12345678).U32(132, 0x9ABCDEF0);
    return OnVolume(file.Bytes());
}

QString VolumeLabel(int model)
{
    switch (model) {
    case 18:
        return "TakLcdMu";
    case 16:
        return "TakMu";
    case 33:
        return "oTub";
    default:
        return "TakLcd";
    }
}

using LabelledValues = QMap<QString, QStringList>;

// Label and values of the rows of the Data tab's "Specification & Configuration" and
// "Summary / Statistics" sections.
LabelledValues WindowFigures(const QTableWidget &table)
{
    const QStringList sections{"Specification & Configuration", "Summary / Statistics"};
    const QStringList titles = sections + QStringList{"Alarms (Time above / below Alarms)", "Data"};
    auto text = [&](int row, int column) {
        const QTableWidgetItem *item = table.item(row, column);
        return item != nullptr ? item->text().simplified() : QString();
    };
    LabelledValues figures;
    bool inSection = false;
    for (int row = 0; row < table.rowCount(); ++row) {
        const QString label = text(row, 0);
        if (titles.contains(label)) {
            inSection = sections.contains(label);
            continue;
        }
        if (inSection && !label.isEmpty())
            figures.insert(label, {text(row, 3), text(row, 4)});
    }
    return figures;
}

struct Word
{
    int page;
    double x, y;
    QString text;
};

QList<Word> ReportWords(const QString &path, int lastPage = 2)
{
    QProcess process;
    process.start("pdftotext", {"-bbox", "-f", "1", "-l", QString::number(lastPage), path, "-"});
    process.waitForFinished(60000);
    QXmlStreamReader xml(process.readAllStandardOutput());
    QList<Word> words;
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page"))
            ++page;
        if (xml.name() != QLatin1String("word"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const double x = attributes.value("xMin").toDouble();
        const double y = attributes.value("yMin").toDouble();
        words << Word{page, x, y, xml.readElementText()};
    }
    return words;
}

// A box of the report's summary page, as the report lays it out: its top-left corner in points
// from the page's top-left, its size, and where its columns begin: a label column, its value
// column, the next label column and so on.
struct Box
{
    double left, top, width, height;
    QList<double> columns;

    bool Holds(const Word &word) const
    {
        return word.x >= left && word.x <= left + width && word.y >= top + kTitleBand &&
               word.y <= top + height;
    }
    int ColumnOf(double x) const
    {
        int column = 0;
        while (column + 1 < columns.size() && x >= columns.at(column + 1) - 0.5)
            ++column;
        return column;
    }

    // The title's text ends above this depth in the box; the first row's starts below it.
    static constexpr double kTitleBand = 6;
};

// "Specification & Configuration" at (170, 40), 200 by 142, columns 90 wide; "Summary /
// Statistics" at (375, 104), 382 by 78, columns 110, 85, 95 and 92 wide; cells 4 points in.
const QList<Box> kBoxes{
    {170, 40, 200, 142, {174, 264}},
    {375, 104, 382, 78, {379, 489, 574, 669}},
};

// Label and value cells of the two boxes on each summary page (the first two), by page.
QMap<int, QMap<QString, QString>> ReportFigures(const QList<Word> &words)
{
    QMap<int, QMap<QString, QString>> figures;
    for (const Box &box : kBoxes) {
        // Cell texts by page, line and column.
        QMap<int, QMap<int, QMap<int, QString>>> cells;
        for (const Word &word : words) {
            if (word.page > 2 || !box.Holds(word))
                continue;
            QString &cell = cells[word.page][qRound(word.y)][box.ColumnOf(word.x)];
            cell = cell.isEmpty() ? word.text : cell + " " + word.text;
        }
        for (auto page = cells.cbegin(); page != cells.cend(); ++page)
            for (const QMap<int, QString> &line : page.value())
                for (auto cell = line.cbegin(); cell != line.cend(); ++cell)
                    if (cell.key() % 2 == 0)
                        figures[page.key()].insert(cell.value(), line.value(cell.key() + 1));
    }
    return figures;
}

// The labels of each time axis of a report's graphs, left to right: rows of thirteen times of day
// on one page and one line.
QList<QStringList> TimeAxes(const QList<Word> &words)
{
    const QRegularExpression timeOfDay("^\\d{2}:\\d{2}:\\d{2}$");
    QMap<int, QMap<int, QMap<double, QString>>> lines;
    for (const Word &word : words)
        if (timeOfDay.match(word.text).hasMatch())
            lines[word.page][qRound(word.y)].insert(word.x, word.text);
    QList<QStringList> axes;
    for (const auto &page : lines)
        for (const auto &line : page)
            if (line.size() == 13)
                axes << line.values();
    return axes;
}

// The date and time of each reading in the Data tab's rows ("dd/MM/yyyy hh:mm:ss").
QStringList DataRowTimes(const QTableWidget &table)
{
    const QRegularExpression dateTime("^\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}:\\d{2}$");
    QStringList times;
    for (int row = 0; row < table.rowCount(); ++row) {
        const QTableWidgetItem *item = table.item(row, 2);
        if (item != nullptr && dateTime.match(item->text()).hasMatch())
            times << item->text();
    }
    return times;
}

// The date and time of each reading in a CSV export ("dd/MM/yyyy" and "hh:mm:ss" columns).
QStringList ExportedTimes(const QString &path)
{
    const QRegularExpression dateTime("(\\d{2}/\\d{2}/\\d{4})\\D+(\\d{2}:\\d{2}:\\d{2})");
    QStringList times;
    for (const QByteArray &line : ReadWholeFile(path).split('\n')) {
        const QRegularExpressionMatch match = dateTime.match(QString::fromLatin1(line));
        if (match.hasMatch())
            times << match.captured(1) + " " + match.captured(2);
    }
    return times;
}

qint64 Seconds(const QString &text)
{
    const QRegularExpressionMatch sec = QRegularExpression("^(\\d+) sec$").match(text);
    if (sec.hasMatch())
        return sec.captured(1).toLongLong();
    const QRegularExpressionMatch clock =
        QRegularExpression("^(?:(\\d+)d )?(\\d{2}):(\\d{2}):(\\d{2})$").match(text);
    if (!clock.hasMatch())
        return -1;
    return clock.captured(1).toLongLong() * 86400 + clock.captured(2).toLongLong() * 3600 +
           clock.captured(3).toLongLong() * 60 + clock.captured(4).toLongLong();
}

QString Normal(const QString &text, Form form)
{
    switch (form) {
    case Form::Duration:
        return QString::number(Seconds(text));
    case Form::Date: {
        const QRegularExpressionMatch date =
            QRegularExpression("^(\\d{2})/(\\d{2})/(?:20)?(\\d{2})$").match(text);
        return date.hasMatch() ? date.captured(3) + date.captured(2) + date.captured(1)
                               : "?" + text;
    }
    default:
        return text;
    }
}

} // namespace

Q_DECLARE_METATYPE(Trip)

// One logger, one story: the Data tab and the data report saved from the window give every
// figure they both show alike. One window serves every row: before a row, the logger of the row
// before is unplugged and read gone, no record is left and the output folder is empty.
class WindowReportFiguresTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DownloadDesk> shared;
    SettingsRecord rowStart;

private slots:
    void initTestCase()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
        shared = std::make_unique<DownloadDesk>();
        rowStart = shared->app.settings;
    }
    void init()
    {
        for (const int model : kAllModels)
            shared->volumes.Unplug(VolumeLabel(model));
        shared->app.Timer1Sec();
        shared->window.Timer();
        StartRowIn(shared->app, rowStart);
        QDir home(shared->home.path());
        QVERIFY(home.removeRecursively() && home.mkpath("."));
    }
    void cleanupTestCase()
    {
        shared.reset();
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }

    void dataTabAndReportAgree_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<Trip>("trip");
        // Figures of the Data tab as they must read, the report's alike.
        QTest::addColumn<ExpectedFigures>("expected");
        using Expected = ExpectedFigures;
        for (int model : kAllModels) {
            const QString family = VolumeLabel(model);
            QTest::addRow("%s stopped", qPrintable(family)) << model << kStoppedTrip << Expected{};
            QTest::addRow("%s configured, no readings", qPrintable(family))
                << model << Trip{0x20, 0x00, 0x10, false}
                << Expected{{"Status:", "Ready"},
                            {"Maximum Temperature:", ""},
                            {"Minimum Temperature:", ""},
                            {"Average Temperature:", ""},
                            {"Mean Kinetic Temperature:", ""},
                            {"Started Time:", ""},
                            {"Stopped Time:", ""}};
        }
        // The rules of the state and cause bits are the same in every family; the stop time of
        // an oTub, which keeps no stopped bit, has its own.
        for (int model : {17, 33}) {
            const QString family = VolumeLabel(model);
            // Ready, then stopped, with a programmed start; started by hand, then by the timer;
            // stopped by hand; 5 hours and 2 quarters east, in daylight-saving time.
            QTest::addRow("%s several bits", qPrintable(family))
                << model << Trip{0x68, 0x61, 0x5A, true}
                << Expected{{"Status:", "Stopped"},
                            {"Started by:", "Start timer"},
                            {"Stopped by:", "Manual"},
                            {"Time Zone:", "GMT:+530 DST"},
                            {"Start Time:", kProgrammedStart.toString("dd/MM/yy hh:mm")},
                            {"Started Time:", kLoggerFileStart.toString("dd/MM/yy hh:mm:ss")}};
            QTest::addRow("%s still recording", qPrintable(family))
                << model << Trip{0x21, 0x20, 0x10, true}
                << Expected{{"Status:", "Recording"}, {"Stopped Time:", ""}};
        }
    }

    void dataTabAndReportAgree()
    {
        QFETCH(int, model);
        QFETCH(Trip, trip);
        QFETCH(ExpectedFigures, expected);
        DownloadDesk &desk = *shared;
        desk.Plug(VolumeLabel(model), TripFile(model, trip));
        QCOMPARE(desk.app.loggers.size(), 1);
        desk.ui->m_tabWidget->setCurrentWidget(DataPageOf(desk.ui));
        const LabelledValues shown = WindowFigures(*DataTableOf(desk.ui));

        desk.ui->m_actionSavePdfFile->trigger();
        const QStringList saved = desk.Saved("*.pdf");
        QCOMPARE(saved.size(), 1);
        const QMap<int, QMap<QString, QString>> reported =
            ReportFigures(ReportWords(saved.first()));

        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            const bool compared =
                std::any_of(kFigures.begin(), kFigures.end(), [&](const Figure &f) {
                    return f.window == it.key() && f.models.contains(model);
                });
            QVERIFY2(compared || Lists(kWindowOnly, it.key(), model),
                     qPrintable("the Data tab's \"" + it.key() + "\" is in no list"));
        }
        for (const QString &label : reported.value(1).keys()) {
            const bool compared =
                std::any_of(kFigures.begin(), kFigures.end(), [&](const Figure &f) {
                    return f.report == label && f.models.contains(model);
                });
            QVERIFY2(compared || Lists(kReportOnly, label, model),
                     qPrintable("the report's \"" + label + "\" is in no list"));
        }
        for (const Figure &figure : kFigures) {
            if (!figure.models.contains(model))
                continue;
            QVERIFY2(shown.contains(figure.window),
                     qPrintable("no \"" + figure.window + "\" in the Data tab"));
            const QMap<QString, QString> page = reported.value(figure.reportPage);
            QVERIFY2(page.contains(figure.report),
                     qPrintable("no \"" + figure.report + "\" in the report"));
            const QString window = shown.value(figure.window).value(figure.windowValue);
            const QString report = page.value(figure.report);
            QVERIFY2(Normal(window, figure.form) == Normal(report, figure.form),
                     qPrintable(figure.window + " \"" + window + "\" against " + figure.report +
                                " \"" + report + "\""));
        }
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(shown.value(it.key()).value(0), it.value());
    }

    // A logger's clock keeps standard time: a start at 02:30 on the night the clocks go from 02:00
    // to 03:00 is 03:30 summer time, in the window, on paper and in the exports.
    void springGapStartShownAlike()
    {
        const LocalZone berlin("Europe/Berlin");
        DownloadDesk &desk = *shared;
        desk.app.settings.csvSepIndex = 1;
        VxlBuilder file = LoggerFileBuilder(17, "GAP00042", {2150, 2160, 2170});
        // 2026-03-29 02:30:00, a Sunday.
        file.bytes.replace(48, 8, QByteArray("\x26\x00\x29\x03\x02\x07\x00\x30", 8));
        file.U8(8, 0x40);
        desk.Plug("TakLcd", OnVolume(file.Bytes()));
        QCOMPARE(desk.app.loggers.size(), 1);
        const qint64 start =
            QDateTime(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC).toSecsSinceEpoch();
        QCOMPARE(qint64(desk.app.loggers.first().timeValues.value(0).value(0)), start);

        Ui_MainWindow *ui = desk.ui;
        ui->m_tabWidget->setCurrentWidget(DataPageOf(ui));
        QCOMPARE(WindowFigures(*DataTableOf(ui)).value("Started Time:").value(0),
                 QString("29/03/26 03:30:00"));
        ui->m_actionSavePdfFile->trigger();
        ui->m_actionSaveExcelFile->trigger();
        ui->m_actionSaveTextFile->trigger();
        const QStringList pdf = desk.Saved("*.pdf");
        QCOMPARE(pdf.size(), 1);
        QCOMPARE(ReportFigures(ReportWords(pdf.first())).value(1).value("Started Time:"),
                 QString("29/03/26 03:30:00"));
        for (const char *pattern : {"*.csv", "*.txt"}) {
            const QStringList exported = desk.Saved(pattern);
            QCOMPARE(exported.size(), 1);
            const QList<QByteArray> lines = ReadWholeFile(exported.first()).split('\n');
            QVERIFY(lines.size() > 2);
            QVERIFY2(lines.at(1).contains("29/03/2026") && lines.at(1).contains("03:30:00") &&
                         lines.at(2).contains("03:31:00"),
                     lines.at(1).constData());
        }
    }

    // A logger's clock keeps no daylight saving. A start word that a clock change makes missing
    // or ambiguous is read in the offset before the change, and the trip's other words (stop,
    // programmed start and stop) the clock's difference from it: start, readings and stop keep
    // their order in the window, on paper, on the graph's time axis and in the exports. Each row:
    // the start word, the interval and readings, the start's instant worked out by hand and the
    // texts the first and last reading show.
    void tripTimesKeepTheirOrderAcrossClockChanges_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("model");
        QTest::addColumn<QDateTime>("startWord");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("readings");
        QTest::addColumn<QDateTime>("startUtc");
        QTest::addColumn<QString>("started");
        QTest::addColumn<QString>("stopped");
        struct Case
        {
            const char *name;
            QByteArray zone;
            QDateTime word; // as the logger's clock shows it
            int interval;
            int readings;
            QDateTime utc;
            QString started, stopped;
        };
        const auto at = [](int y, int mo, int d, int h, int mi) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
        };
        const QList<Case> cases{
            // Paris: 29/03/2026 02:00 CET becomes 03:00 CEST; 25/10/2026 03:00 CEST becomes
            // 02:00 CET.
            {"Paris spring gap", "Europe/Paris", at(2026, 3, 29, 2, 30), 600, 4,
             at(2026, 3, 29, 1, 30), "29/03/26 03:30:00", "29/03/26 04:00:00"},
            {"Paris autumn repeated hour", "Europe/Paris", at(2026, 10, 25, 2, 30), 600, 4,
             at(2026, 10, 25, 0, 30), "25/10/26 02:30:00", "25/10/26 02:00:00"},
            {"Paris across spring", "Europe/Paris", at(2026, 3, 29, 1, 30), 1800, 6,
             at(2026, 3, 29, 0, 30), "29/03/26 01:30:00", "29/03/26 05:00:00"},
            {"Paris across autumn", "Europe/Paris", at(2026, 10, 25, 1, 30), 1800, 6,
             at(2026, 10, 24, 23, 30), "25/10/26 01:30:00", "25/10/26 03:00:00"},
            // St. John's: 08/03/2026 02:00 NST (-3:30) becomes 03:00 NDT (-2:30); 01/11/2026
            // 02:00 NDT becomes 01:00 NST.
            {"St John's spring gap", "America/St_Johns", at(2026, 3, 8, 2, 30), 600, 4,
             at(2026, 3, 8, 6, 0), "08/03/26 03:30:00", "08/03/26 04:00:00"},
            {"St John's autumn repeated hour", "America/St_Johns", at(2026, 11, 1, 1, 30), 600, 4,
             at(2026, 11, 1, 4, 0), "01/11/26 01:30:00", "01/11/26 01:00:00"},
            {"St John's across spring", "America/St_Johns", at(2026, 3, 8, 1, 30), 1800, 6,
             at(2026, 3, 8, 5, 0), "08/03/26 01:30:00", "08/03/26 05:00:00"},
            {"St John's across autumn", "America/St_Johns", at(2026, 11, 1, 0, 30), 1800, 6,
             at(2026, 11, 1, 3, 0), "01/11/26 00:30:00", "01/11/26 02:00:00"},
            // Past 2037 the zone's rules go on. Paris: 28/03/2038 02:00 CET becomes 03:00 CEST.
            // Sydney: 04/04/2038 03:00 AEDT (+11) becomes 02:00 AEST (+10); 03/10/2038 02:00 AEST
            // becomes 03:00 AEDT.
            {"Paris across spring 2038", "Europe/Paris", at(2038, 3, 28, 1, 30), 1800, 8,
             at(2038, 3, 28, 0, 30), "28/03/38 01:30:00", "28/03/38 06:00:00"},
            {"Sydney across autumn 2038", "Australia/Sydney", at(2038, 4, 4, 1, 30), 1800, 6,
             at(2038, 4, 3, 14, 30), "04/04/38 01:30:00", "04/04/38 03:00:00"},
            {"Sydney across spring 2038", "Australia/Sydney", at(2038, 10, 3, 1, 30), 1800, 6,
             at(2038, 10, 2, 15, 30), "03/10/38 01:30:00", "03/10/38 05:00:00"},
        };
        for (const int model : kAllModels)
            for (const Case &c : cases) {
                // Past 2037 the TakLcd and the oTub, whose stop time has its own rule, are enough:
                // the other families read their times as the TakLcd does.
                if (c.word.date().year() > 2037 && model != 17 && model != 33)
                    continue;
                QTest::addRow("%s %s", qPrintable(VolumeLabel(model)), c.name)
                    << c.zone << model << c.word << c.interval << c.readings << c.utc
                    << QString(c.started) << QString(c.stopped);
            }
    }
    void tripTimesKeepTheirOrderAcrossClockChanges()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, model);
        QFETCH(QDateTime, startWord);
        QFETCH(int, interval);
        QFETCH(int, readings);
        QFETCH(QDateTime, startUtc);
        QFETCH(QString, started);
        QFETCH(QString, stopped);
        const LocalZone local(zone);
        DownloadDesk &desk = *shared;
        desk.app.settings.csvSepIndex = 1;
        desk.app.settings.showStatistics = true;
        QList<quint16> temperatures;
        for (int i = 0; i < readings; ++i)
            temperatures << quint16(2000 + 10 * i);
        VxlBuilder file = LoggerFileBuilder(quint16(model), "DST00042", temperatures);
        const QDateTime stopWord = startWord.addSecs(qint64(readings - 1) * interval);
        // Stopped, its programmed start and stop used and set to the trip's first and last
        // reading.
        file.U8(8, 0x40 | 0x08 | 0x10).U8(10, 0x41).U32(12, quint32(interval));
        file.Time(24, startWord).Time(32, stopWord).Time(48, startWord).Time(56, stopWord);
        desk.Plug(VolumeLabel(model), OnVolume(file.Bytes()));
        QCOMPARE(desk.app.loggers.size(), 1);

        // The readings an interval apart from the start's instant.
        const LoggerRecord &record = desk.app.loggers.first();
        const QList<double> times = record.timeValues.value(0);
        QCOMPARE(times.size(), readings);
        QStringList readingTexts;
        for (int i = 0; i < readings; ++i) {
            const qint64 expected = startUtc.toSecsSinceEpoch() + qint64(i) * interval;
            QCOMPARE(qint64(times.at(i)), expected);
            readingTexts << LocalWallText(expected, "%d/%m/%Y %H:%M:%S");
        }
        // The window's figures: start and stop are the first and last reading.
        const RecordImage image(record);
        const TripFigures trip = TripFiguresOf(record, image, 1);
        const QDateTime firstShown = StartedTime(trip, image);
        const QDateTime lastShown = StoppedTime(model, trip, image);
        QCOMPARE(firstShown.toSecsSinceEpoch(), qint64(times.first()));
        QCOMPARE(lastShown.toSecsSinceEpoch(), qint64(times.last()));
        for (const double time : times)
            QVERIFY(firstShown.toSecsSinceEpoch() <= time && time <= lastShown.toSecsSinceEpoch());

        Ui_MainWindow *ui = desk.ui;
        ui->m_tabWidget->setCurrentWidget(DataPageOf(ui));
        const LabelledValues shown = WindowFigures(*DataTableOf(ui));
        QCOMPARE(shown.value("Started Time:").value(0), started);
        QCOMPARE(shown.value("Stopped Time:").value(0), stopped);
        QCOMPARE(shown.value("Start Time:").value(0), started.left(14));
        QCOMPARE(shown.value("Stop Time:").value(0), stopped.left(14));

        ui->m_actionSavePdfFile->trigger();
        ui->m_actionSaveExcelFile->trigger();
        ui->m_actionSaveTextFile->trigger();
        const QStringList pdf = desk.Saved("*.pdf");
        QCOMPARE(pdf.size(), 1);
        // The report read once: its summary pages and the graph pages after them.
        const QList<Word> words = ReportWords(pdf.first(), 10);
        const QMap<QString, QString> paper = ReportFigures(words).value(1);
        QCOMPARE(paper.value("Started Time:"), started);
        QCOMPARE(paper.value("Stopped Time:"), stopped);
        QCOMPARE(paper.value("Start Time:"), started.left(14));
        QCOMPARE(paper.value("Stop Time:"), stopped.left(14));
        // Each division of the time axis a twelfth of the trip after the one before.
        const QList<QStringList> axes = TimeAxes(words);
        QVERIFY(!axes.isEmpty());
        for (const QStringList &axis : axes)
            for (int k = 0; k <= 12; ++k) {
                const qint64 span = qint64(readings - 1) * interval;
                QCOMPARE(axis.at(k),
                         LocalWallText(qint64(times.first()) + span * k / 12, "%H:%M:%S"));
            }
        // The rows of the Data tab, the CSV and the text export.
        QCOMPARE(DataRowTimes(*DataTableOf(ui)), readingTexts);
        const QStringList csv = desk.Saved("*.csv");
        QCOMPARE(csv.size(), 1);
        QCOMPARE(ExportedTimes(csv.first()), readingTexts);
        const QStringList text = desk.Saved("*.txt");
        QCOMPARE(text.size(), 1);
        QCOMPARE(ExportedTimes(text.first()), readingTexts);
        // The graph's time axis and its marks.
        ui->m_tabWidget->setCurrentWidget(GraphPageOf(ui));
        QCustomPlot *graph = GraphOf(ui)->m_widgetGraph;
        graph->replot();
        const QVector<double> ticks = graph->xAxis->tickVector();
        QVERIFY(!ticks.isEmpty());
        for (int i = 0; i < ticks.size(); ++i)
            QCOMPARE(graph->xAxis->tickVectorLabels().at(i),
                     LocalWallText(qint64(ticks.at(i)), "%H:%M:%S\n%d/%m/%y"));
        QCOMPARE(MarkText(graph, "Max:"), "Max:" + readingTexts.last().mid(11) + " " +
                                              QString::number(20.0 + 0.1 * (readings - 1), 'f', 2) +
                                              "°C");
    }
};

TALVERIN_TEST(WindowReportFiguresTest)
#include "WindowReportFiguresTest.moc"
