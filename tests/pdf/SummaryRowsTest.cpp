#include "common/TestRegistry.h"
#include "pdf/PdfFixture.h"

#include "app/SettingsBits.h"

#include <QTest>

namespace {

// The surfaces that show a logger's "Summary / Statistics" rows.
enum class SummarySheet
{
    DataTab,
    DataReport,
    DataReportHumidityPage,
};

// The labels of the Data tab's summary section: the rows below its title, up to the next title.
QStringList DataTabSummaryLabels(const QTableWidget &table)
{
    QStringList labels;
    int row = 0;
    while (row < table.rowCount() && TableFixture::Text(table, row, 0) != "Summary / Statistics")
        ++row;
    for (++row; row < table.rowCount() && TableFixture::Text(table, row, 0) != "Data"; ++row)
        labels << TableFixture::Text(table, row, 0);
    return labels;
}

// The summary box of a report page: at (375, 104) from the page's top-left, 382 by 78, its title
// above a depth of 6 points; its label columns begin at 379 and 574, its value columns at 489
// and 669.
constexpr double kBoxLeft = 375;
constexpr double kBoxRight = 375 + 382;
constexpr double kFirstRowTop = 104 + 6;
constexpr double kBoxFoot = 104 + 78;
constexpr double kLeftValues = 489;
constexpr double kRightLabels = 574;
constexpr double kRightValues = 669;

// The labels of the summary box of a report page, line by line: the left column's, then the
// right column's, each empty where the line has none.
QList<QStringList> SummaryBoxLabels(const QString &path, int page)
{
    QMap<int, QStringList> lines;
    for (const PdfFixture::Word &word : PdfFixture::Words(path, page)) {
        if (word.left < kBoxLeft || word.left > kBoxRight || word.top < kFirstRowTop ||
            word.top > kBoxFoot)
            continue;
        const bool left = word.left < kLeftValues - 0.5;
        const bool right = word.left >= kRightLabels - 0.5 && word.left < kRightValues - 0.5;
        if (!left && !right)
            continue;
        QStringList &line = lines[qRound(word.top)];
        if (line.isEmpty())
            line = QStringList{QString(), QString()};
        QString &cell = line[left ? 0 : 1];
        cell = cell.isEmpty() ? word.text : cell + " " + word.text;
    }
    return lines.values();
}

LoggerRecord &AddSummaryLogger(PdfFixture &fixture, int model)
{
    if (model == 17 || model == 33)
        return fixture.AddLogger(quint16(model), Ramp(20));
    return fixture.AddHumidityLogger(quint16(model), Ramp(20), Ramp(20, 40.0));
}

using BoxLines = QList<QStringList>;

// The lines of a page's summary box of the first channel, down to "Stopped by:" and "Memory
// Used:", and of the humidity page.
const BoxLines kTemperatureLines{
    {"Maximum Temperature:", "Status:"},           {"Minimum Temperature:", "Trip Duration:"},
    {"Average Temperature:", "Time within Spec:"}, {"Mean Kinetic Temp:", "Started Time:"},
    {"Active Bookmarks:", "Stopped Time:"},        {"Started by:", "Memory Used:"}};
const BoxLines kHumidityLines{
    {"Maximum Humidity:", "Status:"},           {"Minimum Humidity:", "Trip Duration:"},
    {"Average Humidity:", "Time within Spec:"}, {"Active Bookmarks:", "Started Time:"},
    {"Started by:", "Stopped Time:"},           {"Stopped by:", "Memory Used:"}};

} // namespace

Q_DECLARE_METATYPE(BoxLines)

// Every surface shows the one list of a logger's summary rows: the Data tab in the list's
// order, the data report in two columns of its box, each page the rows of its channel and its
// family.
class SummaryRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void everySurfaceShowsTheRowsOfTheFamily_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("sheet");
        // Whether the logger is calibrated (a Tak family's enable byte without bit 5), or holds
        // its calibration (an oTub's count of calibration points).
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<BoxLines>("lines");
        const QStringList screen{"Maximum Temperature:", "Minimum Temperature:",
                                 "Average Temperature:", "Mean Kinetic Temperature:",
                                 "Active Bookmarks:",    "Started by:",
                                 "Stopped by:",          "Status:",
                                 "Trip Duration:",       "Time within Specifications:",
                                 "Started Time:",        "Stopped Time:",
                                 "Memory Used:",         "Downloaded at:"};
        const QStringList oTubScreen =
            screen +
            QStringList{"Sensor Serial:", "Calibration Date:", "Calibration Due:", "Odometer:"};
        const BoxLines fileCreator =
            kTemperatureLines + BoxLines{{"Stopped by:", "File Created by:"}};
        const BoxLines dueBelowCreator = fileCreator + BoxLines{{"", "Calibration due:"}};
        const BoxLines dueBesideStop =
            kTemperatureLines + BoxLines{{"Stopped by:", "Calibration due:"}};
        const BoxLines sensor = kTemperatureLines + BoxLines{{"Stopped by:", "Sensor Serial:"},
                                                             {"Talverin Manager:", ""}};
        const BoxLines calibrationDate = sensor + BoxLines{{"", "Calibration Date:"}};
        auto row = [](const char *name, int model, SummarySheet sheet, const BoxLines &lines,
                      bool calibrated = true) {
            QTest::newRow(name) << model << int(sheet) << calibrated << lines;
        };
        row("TakLcd, Data tab", 17, SummarySheet::DataTab, {screen});
        row("TakLcd, data report", 17, SummarySheet::DataReport, dueBelowCreator);
        row("TakLcd, data report, not calibrated", 17, SummarySheet::DataReport, fileCreator,
            false);
        row("TakLcdMu, Data tab", 18, SummarySheet::DataTab, {screen});
        row("TakLcdMu, data report", 18, SummarySheet::DataReport, dueBelowCreator);
        row("TakLcdMu, data report's humidity page", 18, SummarySheet::DataReportHumidityPage,
            kHumidityLines);
        row("TakMu, Data tab", 16, SummarySheet::DataTab, {screen});
        row("TakMu, data report", 16, SummarySheet::DataReport, dueBesideStop);
        row("TakMu, data report, not calibrated", 16, SummarySheet::DataReport,
            kTemperatureLines + BoxLines{{"Stopped by:", ""}}, false);
        row("TakMu, data report's humidity page", 16, SummarySheet::DataReportHumidityPage,
            kHumidityLines);
        row("oTub, Data tab", 33, SummarySheet::DataTab, {oTubScreen});
        row("oTub, data report", 33, SummarySheet::DataReport, calibrationDate);
        row("oTub, data report, no calibration held", 33, SummarySheet::DataReport, sensor, false);
    }
    void everySurfaceShowsTheRowsOfTheFamily()
    {
        QFETCH(int, model);
        QFETCH(int, sheet);
        QFETCH(bool, calibrated);
        QFETCH(BoxLines, lines);
        PdfFixture fixture;
        fixture.app->settings.dataStatus = DataStatus::kSections;
        LoggerRecord &record = AddSummaryLogger(fixture, model);
        QByteArray &image = TableFixture::Image(record);
        if (model == 33)
            ImageBytes::SetU8(image, 120, calibrated ? 3 : 0);
        else if (!calibrated)
            ImageBytes::SetU8(image, 118, 0x20);
        if (SummarySheet(sheet) == SummarySheet::DataTab) {
            fixture.Rows();
            QCOMPARE(DataTabSummaryLabels(fixture.table), lines.first());
            return;
        }
        const QString path = fixture.folder.filePath("report.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        QCOMPARE(SummaryBoxLabels(path, SummarySheet(sheet) == SummarySheet::DataReport ? 1 : 2),
                 lines);
    }
};

TALVERIN_TEST(SummaryRowsTest)
#include "SummaryRowsTest.moc"
