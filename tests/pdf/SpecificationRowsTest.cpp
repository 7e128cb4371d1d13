/*
 * Checks that each surface listing a logger's specification rows shows exactly the expected
 * labels, in the expected order, for each logger family. The data function builds every expected
 * list from two bases, the paper labels and a screen list, by removing, inserting or replacing
 * entries. The test function adds one logger to a fresh fixture, renders the chosen surface and
 * reads its labels back. The Data tab is read from the fixture's table below its section title.
 * The PDF surfaces are written to a file and their page text is scanned for kPaperLabels only, so
 * a label absent from that list is never found there.
 */
#include "common/TestRegistry.h"
#include "pdf/PdfFixture.h"

#include "app/SettingsBits.h"

#include <QTest>

namespace {

// The surfaces that show a logger's "Specification & Configuration" rows.
enum class Sheet
{
    DataTab,
    DataReport,
    LoggerPdf,
    LoggerPdfHumidityPage,
    HeatReport,
};

// The labels of a logger's specification rows as the paper surfaces print them, in the reports'
// order.
const QStringList kPaperLabels{
    "Device Name:",      "Device Type:", "Serial Number:",   "Time Zone",      "Firmware Version:",
    "Software Version:", "Trip Number:", "Trips Remaining:", "Temp. Unit:",    "Temp. Range:",
    "Hum. Range:",       "Battery:",     "Total Records:",   "Sampling Rate:", "Start Delay:",
    "Start Time:",       "Stop Time:"};

// The paper labels in the order a page's text shows them: line by line, left to right.
QStringList PaperLabelsOf(const QString &text)
{
    QStringList found;
    for (const QString &line : text.split('\n')) {
        // Keyed by the column where each match starts, so values() returns a line's labels left to
        // right even though kPaperLabels is searched in its own order: "Device Name:" at 0 and
        // "Serial Number:" at 40 come out in that order.
        QMap<int, QString> onLine;
        for (const QString &label : kPaperLabels) {
            // A label counts only as a whole token, with no word character or dot before it and no
            // word character or colon after it; so "Time Zone" is not found inside "Time Zone:",
            // and a label glued to a following word is missed.
            const QRegularExpression whole("(?<![\\w.])" + QRegularExpression::escape(label) +
                                           "(?![\\w:])");
            for (auto match = whole.globalMatch(line); match.hasNext();)
                onLine.insert(match.next().capturedStart(), label);
        }
        found << onLine.values();
    }
    return found;
}

// The labels of the Data tab's specification section: the rows below its title.
QStringList DataTabLabels(const QTableWidget &table)
{
    QStringList labels;
    int row = 0;
    // Without the title row, row ends at rowCount and the loop below yields an empty list.
    while (row < table.rowCount() &&
           TableFixture::Text(table, row, 0) != "Specification & Configuration")
        ++row;
    // Starts on the row after the title and stops at the first empty first cell, which ends the
    // section.
    for (++row; row < table.rowCount() && !TableFixture::Text(table, row, 0).isEmpty(); ++row)
        labels << TableFixture::Text(table, row, 0);
    return labels;
}

LoggerRecord &AddFamilyLogger(PdfFixture &fixture, int model, bool humidity)
{
    // Models 17 and 33 (the TakLcd and oTub rows below) get a logger without a humidity channel;
    // any other model gets a humidity logger whose humidity readings are empty unless humidity is
    // set.
    if (model == 17 || model == 33)
        return fixture.AddLogger(quint16(model), Ramp(20));
    return fixture.AddHumidityLogger(quint16(model), Ramp(20),
                                     humidity ? Ramp(20, 40.0) : QList<double>{});
}

QStringList Shown(const QStringList &labels, const QStringList &leftOut)
{
    // Removes every occurrence of each left-out label and keeps the rest in their order.
    QStringList shown = labels;
    for (const QString &label : leftOut)
        shown.removeAll(label);
    return shown;
}

} // namespace

// Every surface shows the one list of a logger's specification rows: the Data tab, the data
// report, the logger's own PDF (each of its pages) and the production documents, each the rows
// of its family in the list's order.
class SpecificationRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void everySurfaceShowsTheRowsOfTheFamily_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QStringList>("labels");
        // The paper list without "Hum. Range:" is the base of most PDF expectations.
        const QStringList paper = Shown(kPaperLabels, {"Hum. Range:"});
        const QStringList screen{
            "Device Name:", "Serial Number:",   "Time Zone:",         "Firmware Version:",
            "Trip Number:", "Trips Remaining:", "Temp. Unit:",        "Temp. Range:",
            "Battery:",     "Total Records:",   "Sampling Rate:",     "Start Delay:",
            "Start Time:",  "Stop Time:",       "Recording Duration:"};
        QStringList humidityScreen = screen;
        // "Description:" goes in at index 4, after "Firmware Version:"; "Calibration Due:" follows
        // "Recording Duration:" at the end.
        humidityScreen.insert(4, "Description:");
        humidityScreen << "Calibration Due:";
        QStringList bothChannels = humidityScreen;
        // After that insertion, index 7 holds "Temp. Unit:" and index 8 holds "Temp. Range:", so
        // both become combined temperature and humidity labels.
        bothChannels.replace(7, "Temp. Unit: / Hum. Unit:");
        bothChannels.replace(8, "Temp. Range: / Hum. Range:");
        const QStringList noSoftware = Shown(paper, {"Software Version:"});
        QStringList humidityRange = paper;
        // The humidity page shows "Hum. Range:" in the place of "Temp. Range:", keeping the paper
        // order.
        humidityRange.replace(humidityRange.indexOf("Temp. Range:"), "Hum. Range:");
        auto row = [](const char *name, int model, bool humidity, Sheet sheet,
                      const QStringList &labels) {
            // The sheet is stored as an int, so the column needs no metatype declaration for
            // Sheet.
            QTest::newRow(name) << model << humidity << int(sheet) << labels;
        };
        row("TakLcd, Data tab", 17, false, Sheet::DataTab, screen);
        row("TakLcd, data report", 17, false, Sheet::DataReport, paper);
        row("TakLcd, logger PDF", 17, false, Sheet::LoggerPdf, paper);
        row("TakLcd, heat report", 17, false, Sheet::HeatReport, paper);
        row("oTub, Data tab", 33, false, Sheet::DataTab, screen);
        row("oTub, data report", 33, false, Sheet::DataReport, noSoftware);
        row("oTub, logger PDF", 33, false, Sheet::LoggerPdf, noSoftware);
        // The oTub heat report is expected to show none of the paper labels.
        row("oTub, heat report", 33, false, Sheet::HeatReport, {});
        row("TakLcdMu, Data tab", 18, false, Sheet::DataTab, humidityScreen);
        row("TakLcdMu with humidity, Data tab", 18, true, Sheet::DataTab, bothChannels);
        row("TakLcdMu, data report", 18, true, Sheet::DataReport, paper);
        row("TakLcdMu, logger PDF", 18, true, Sheet::LoggerPdf, paper);
        row("TakLcdMu, logger PDF's humidity page", 18, true, Sheet::LoggerPdfHumidityPage,
            humidityRange);
        row("TakLcdMu, heat report", 18, true, Sheet::HeatReport, paper);
        row("TakMu with humidity, Data tab", 16, true, Sheet::DataTab, bothChannels);
        row("TakMu, data report", 16, true, Sheet::DataReport, paper);
        row("TakMu, logger PDF", 16, true, Sheet::LoggerPdf, paper);
        row("TakMu, logger PDF's humidity page", 16, true, Sheet::LoggerPdfHumidityPage, paper);
        row("TakMu, heat report", 16, false, Sheet::HeatReport, paper);
    }
    void everySurfaceShowsTheRowsOfTheFamily()
    {
        QFETCH(int, model);
        QFETCH(bool, humidity);
        QFETCH(int, sheet);
        QFETCH(QStringList, labels);
        PdfFixture fixture;
        // Selects the sectioned status layout before the logger is added or anything is rendered.
        fixture.app->settings.dataStatus = DataStatus::kSections;
        LoggerRecord &record = AddFamilyLogger(fixture, model, humidity);
        const QString path = fixture.folder.filePath("sheet.pdf");
        QStringList shown;
        switch (Sheet(sheet)) {
        case Sheet::DataTab:
            fixture.Rows();
            shown = DataTabLabels(fixture.table);
            break;
        case Sheet::DataReport:
            QVERIFY(fixture.WriteReport(record, path));
            shown = PaperLabelsOf(PdfFixture::Text(path, 1));
            break;
        case Sheet::LoggerPdf:
        case Sheet::LoggerPdfHumidityPage:
            // CreateLoggerPdf signals success with an empty string, so any error text fails the
            // comparison and is printed.
            QCOMPARE(CPdf(fixture.app.get()).CreateLoggerPdf(&record, path), QString());
            shown = PaperLabelsOf(
                PdfFixture::Text(path, Sheet(sheet) == Sheet::LoggerPdfHumidityPage ? 2 : 1));
            break;
        case Sheet::HeatReport:
            QVERIFY(CPdf(fixture.app.get()).CreateHeatReport(&record, path));
            shown = PaperLabelsOf(PdfFixture::Text(path, 1));
            break;
        }
        // Compares order as well as membership, so a row moved on one surface fails.
        QCOMPARE(shown, labels);
    }
};

TALVERIN_TEST(SpecificationRowsTest)
#include "SpecificationRowsTest.moc"
