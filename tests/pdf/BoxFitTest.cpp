#include "common/TestRegistry.h"
#include "pdf/PdfFixture.h"

#include "loggers/Families.h"
#include "loggers/LoggerPdfPatch.h"
#include "report/SummaryRows.h"

#include <QTest>
#include <algorithm>

namespace {

using Word = PdfFixture::Word;

// A framed box of the page as the layout gives it (top-left corner, y downwards from the
// page's top edge) with the x of its column rules.
struct Frame
{
    const char *name;
    double left;
    double top;
    double width;
    double height;
    QList<double> rules;
};

// Half a point of tolerance for the glyph boxes pdftotext reports.
constexpr double kSlack = 0.5;
// The title bar of a box: the title size and a point.
constexpr double kTitleBar = 11;

// Every word that starts inside the frame but crosses its cell's rule, the frame's right edge
// or its bottom, and every word from outside that reaches into the frame.
QStringList Overflows(const QList<Word> &words, const Frame &frame)
{
    QStringList faults;
    const double right = frame.left + frame.width;
    const double bottom = frame.top + frame.height;
    for (const Word &word : words) {
        if (word.left < frame.left || word.left >= right || word.top < frame.top ||
            word.top >= bottom) {
            if (word.right > frame.left + kSlack && word.left < right - kSlack &&
                word.bottom > frame.top + kSlack && word.top < bottom - kSlack)
                faults << QString("%1: \"%2\" %3..%4 x %5..%6 reaches into the frame")
                              .arg(frame.name, word.text)
                              .arg(word.left)
                              .arg(word.right)
                              .arg(word.top)
                              .arg(word.bottom);
            continue;
        }
        // The column rules start below the title bar.
        const bool title = (word.top + word.bottom) / 2 < frame.top + kTitleBar;
        double cellEnd = right;
        for (const double rule : frame.rules) {
            if (!title && frame.left + rule > word.left) {
                cellEnd = qMin(cellEnd, frame.left + rule);
                break;
            }
        }
        if (word.right > cellEnd + kSlack || word.bottom > bottom + kSlack)
            faults << QString("%1: \"%2\" %3..%4 (cell ends %5), bottom %6 (frame %7)")
                          .arg(frame.name, word.text)
                          .arg(word.left)
                          .arg(word.right)
                          .arg(cellEnd)
                          .arg(word.bottom)
                          .arg(bottom);
    }
    return faults;
}

// The three boxes of a summary page (Letter landscape, 612 high), the alarm box of the given
// width, and the title bar of the summary box.
QList<Frame> SummaryFrames()
{
    return {{"configuration", 170, 40, 200, 142, {90}},
            {"alarms", 482, 40, 275, 55, {30, 75, 140, 205}},
            {"summary", 375, 104, 382, 78, {110, 195, 290}}};
}

// Every interface language with the catalogue of its .qm file.
void LanguageRows()
{
    QTest::addColumn<int>("language");
    for (int language = 0; language < kLanguageCount; ++language)
        QTest::addRow("language %d", language) << language;
}

// A box cell of the summary pages, its source text and the width the layout gives it: the
// column less the 4-point inset and the 2 points kept before the next rule.
struct Cell
{
    const char *source;
    float width;
    bool bold = false;
};

const Cell kCells[] = {
    // "Specification & Configuration": labels in a 90-point column, values in the rest of 200.
    {QT_TRANSLATE_NOOP("CPdf", "Device Name:"), 84},
    {QT_TRANSLATE_NOOP("CPdf", "Device Type:"), 84},
    {QT_TRANSLATE_NOOP("CPdf", "Serial Number:"), 84},
    {QT_TRANSLATE_NOOP("CPdf", "Time Zone"), 84},
    {QT_TRANSLATE_NOOP("CPdf", "Firmware Version:"), 84},
    {QT_TRANSLATE_NOOP("CPdf", "Software Version:"), 84},
    {QT_TRANSLATE_NOOP("CPdf", "Trip Number:"), 84},
    {QT_TRANSLATE_NOOP("CPdf", "Trips Remaining:"), 84},
    {QT_TRANSLATE_NOOP("CPdf", "Temp. Unit:"), 84},
    {QT_TRANSLATE_NOOP("CPdf", "Temp. Range:"), 84},
    {QT_TRANSLATE_NOOP("CPdf", "Battery:"), 84},
    {QT_TRANSLATE_NOOP("CPdf", "Total Records:"), 84},
    {QT_TRANSLATE_NOOP("CPdf", "Sampling Rate:"), 84},
    {QT_TRANSLATE_NOOP("CPdf", "Start Delay:"), 84},
    {QT_TRANSLATE_NOOP("CPdf", "Start Time:"), 84},
    {QT_TRANSLATE_NOOP("CPdf", "Stop Time:"), 84},
    {QT_TRANSLATE_NOOP("CPdf", "Single use Int.Temp."), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Multi-use Int.Temp."), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Multi-use Ext.Temp."), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Multi-use Temp/Hum"), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Multi-use Int.Temp/Hum"), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Multi-use Smart Logger"), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Multiple"), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Celsius"), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Fahrenheit"), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Parameter not set"), 104},
    // Alarm box: columns 30, 45, 65, 65 and 70 of 275; the header row in bold.
    {QT_TRANSLATE_NOOP("CPdf", "Type:"), 24, true},
    {QT_TRANSLATE_NOOP("CPdf", "Temp."), 39, true},
    {QT_TRANSLATE_NOOP("CPdf", "Hum."), 39, true},
    {QT_TRANSLATE_NOOP("CPdf", "Consecutive"), 59, true},
    {QT_TRANSLATE_NOOP("CPdf", "Total"), 59, true},
    {QT_TRANSLATE_NOOP("CPdf", "Out of Spec."), 64, true},
    {QT_TRANSLATE_NOOP("CPdf", "EH:"), 24},
    {QT_TRANSLATE_NOOP("CPdf", "H:"), 24},
    {QT_TRANSLATE_NOOP("CPdf", "L:"), 24},
    {QT_TRANSLATE_NOOP("CPdf", "EL:"), 24},
    {QT_TRANSLATE_NOOP("CPdf", "not set"), 39},
    // Summary box: columns 110, 85, 95 and 92 of 382.
    {QT_TRANSLATE_NOOP("CPdf", "Maximum Temperature:"), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Minimum Temperature:"), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Average Temperature:"), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Maximum Humidity:"), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Minimum Humidity:"), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Average Humidity:"), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Mean Kinetic Temp:"), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Active Bookmarks:"), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Started by:"), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Stopped by:"), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Configured by:"), 104},
    {QT_TRANSLATE_NOOP("CPdf", "Manual"), 79},
    {QT_TRANSLATE_NOOP("CPdf", "Start timer"), 79},
    {QT_TRANSLATE_NOOP("CPdf", "Temperature"), 79},
    {QT_TRANSLATE_NOOP("CPdf", "Low batt."), 79},
    {QT_TRANSLATE_NOOP("CPdf", "Memory full"), 79},
    {QT_TRANSLATE_NOOP("CPdf", "#Records reached"), 79},
    {QT_TRANSLATE_NOOP("CPdf", "Reset"), 79},
    {QT_TRANSLATE_NOOP("CPdf", "Stop  timer"), 79},
    {QT_TRANSLATE_NOOP("CPdf", "Status:"), 89},
    {QT_TRANSLATE_NOOP("CPdf", "Trip Duration:"), 89},
    {QT_TRANSLATE_NOOP("CPdf", "Time within Spec:"), 89},
    {QT_TRANSLATE_NOOP("CPdf", "Started Time:"), 89},
    {QT_TRANSLATE_NOOP("CPdf", "Stopped Time:"), 89},
    {QT_TRANSLATE_NOOP("CPdf", "Memory Used:"), 89},
    {QT_TRANSLATE_NOOP("CPdf", "File Created by:"), 89},
    {QT_TRANSLATE_NOOP("CPdf", "Calibration due:"), 89, true},
    {QT_TRANSLATE_NOOP("CPdf", "Sensor Serial:"), 89},
    {QT_TRANSLATE_NOOP("CPdf", "Calibration Date:"), 89},
    {QT_TRANSLATE_NOOP("CPdf", "Configured on:"), 89},
    {QT_TRANSLATE_NOOP("CPdf", "Ready"), 86},
    {QT_TRANSLATE_NOOP("CPdf", "In start delay"), 86},
    {QT_TRANSLATE_NOOP("CPdf", "Recording"), 86},
    {QT_TRANSLATE_NOOP("CPdf", "Stopped"), 86},
};

// Box titles in the title size, bold: the box width less both insets and the gap; the summary
// title's label also less the creation time beside it.
const Cell kTitles[] = {
    {QT_TRANSLATE_NOOP("CPdf", "Specification & Configuration"), 190, true},
    {QT_TRANSLATE_NOOP("CPdf", "Alarms (Time above / below Alarms)"), 265, true},
    {QT_TRANSLATE_NOOP("CPdf", "Alarm Status/Statistics"), 265, true},
    {QT_TRANSLATE_NOOP("CPdf", "Summary / Statistics         File Created at:"), 372, true},
};

} // namespace

class BoxFitTest : public QObject
{
    Q_OBJECT

private slots:
    // Every translated label, value word and title of the three boxes fits its cell after
    // scaling to 70 % and shrinking to 6 points, measured in the report's fonts of the language.
    void everyTranslationFitsItsCell_data() { LanguageRows(); }
    void everyTranslationFitsItsCell()
    {
        QFETCH(int, language);
        PdfFixture fixture;
        const InterfaceLanguage texts(fixture, language);
        QCOMPARE(texts.loaded, language != kLanguageEnglish);
        CPdf pdf(fixture.app.get());
        pdf.NewReportDocument();
        pdf.AddLetterPage();
        // The creation time the summary title carries on its right.
        HPDF_Page_SetFontAndSize(pdf.page, pdf.fontBold, 10);
        const float time = pdf.CjkTextWidth(CPdf::now().toString("dd/MM/yy hh:mm:ss"));
        QStringList faults;
        auto check = [&](const Cell &cell, int size, float width) {
            HPDF_Page_SetFontAndSize(pdf.page, cell.bold ? pdf.fontBold : pdf.font, size);
            const QString text = CPdf::tr(cell.source);
            const float measured = pdf.CjkTextWidth(text);
            QVERIFY(measured > 0);
            const CPdf::TextFit fit = CPdf::FitText(measured, size, width, 6);
            const float fitted = measured * fit.scale / 100 * fit.size / size;
            if (fitted > width + 0.01f)
                faults << QString("\"%1\" -> \"%2\": %3 points in %4")
                              .arg(cell.source, text)
                              .arg(fitted)
                              .arg(width);
        };
        for (const Cell &cell : kCells)
            check(cell, 8, cell.width);
        for (const Cell &title : kTitles)
            check(title, 10, title.width - (&title == &kTitles[3] ? time : 0));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        HPDF_Free(pdf.pdf);
        pdf.pdf = nullptr;
    }

    // The summary pages of the model-18 data report and of the logger PDFs hold every word in
    // its cell and every row inside its frame, and no other word reaches into a frame.
    void summaryPagesKeepTheirWordsInTheirCells_data() { LanguageRows(); }
    void summaryPagesKeepTheirWordsInTheirCells()
    {
        QFETCH(int, language);
        PdfFixture fixture;
        const InterfaceLanguage texts(fixture, language);
        fixture.app->settings.pdfstatus = 0;
        LoggerRecord &humidity = fixture.AddHumidityLogger(18, {5.0, 6.0, 7.0}, {40, 50, 60});
        ImageBytes::SetU8(PdfFixture::Image(humidity), 8, 0x80);
        ImageBytes::SetU8(PdfFixture::Image(humidity), 10, 0x0A);
        // An oTub with a calibration date: every summary row of its family.
        LoggerRecord &oTub = fixture.AddLogger(33, {5.0, 6.0, 7.0}, 60, {4.0, 5.0, 6.0});
        ImageBytes::SetU8(PdfFixture::Image(oTub), 120, 1);
        ImageBytes::SetU8(PdfFixture::Image(oTub), 8, 0x20);
        QStringList faults;
        auto checkPages = [&](const QString &path, int pages) {
            QVERIFY(PdfFixture::QpdfClean(path));
            for (int page = 1; page <= pages; ++page) {
                const QList<Word> words = PdfFixture::Words(path, page);
                QVERIFY(words.size() > 40);
                for (const Frame &frame : SummaryFrames())
                    faults << Overflows(words, frame);
            }
        };
        const QString report = fixture.folder.filePath("report.pdf");
        QVERIFY(fixture.WriteReport(humidity, report));
        checkPages(report, 2);
        QVERIFY(fixture.WriteReport(oTub, report));
        checkPages(report, 1);
        for (LoggerRecord *record : {&humidity, &oTub}) {
            const QString path = fixture.folder.filePath("template.pdf");
            CPdf pdf(fixture.app.get());
            QCOMPARE(pdf.CreateLoggerPdf(record, path), QString());
            checkPages(path, record == &humidity ? 2 : 1);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void alarmWordStaysUnderItsDiscs_data() { LanguageAndModelRows(); }

    // The large status word of the alarm indicator, every level reached, stays under its row of
    // five discs (125 points wide at 425 points, the oTub's at 430, from the right edge), clear
    // of the "Specification & Configuration" box on its left and the alarm box on its right.
    void alarmWordStaysUnderItsDiscs()
    {
        QFETCH(int, language);
        QFETCH(int, model);
        PdfFixture fixture;
        const InterfaceLanguage texts(fixture, language);
        fixture.app->settings.pdfstatus = 0;
        LoggerRecord &record =
            model == 17 || model == 33
                ? fixture.AddLogger(quint16(model), {5.0, 6.0, 7.0}, 60, {4.0, 5.0, 6.0})
                : fixture.AddHumidityLogger(quint16(model), {5.0, 6.0, 7.0});
        ImageBytes::SetU8(PdfFixture::Image(record), 119, 0x0F);
        const QString path = fixture.folder.filePath("report.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        // From the first disc's left edge to the last one's right: centres 20 and 104 points
        // into the area, radius 8.
        const double left = 792 - (model == 33 ? 430 : 425) + 20 - 8;
        const double right = left + 104 - 20 + 2 * 8;
        QStringList placed;
        for (const Word &word : PdfFixture::Words(path, 1)) {
            // The status word is the one text taller than the box titles, below their row.
            if (word.bottom - word.top < 12 || word.top < 50 || word.bottom > 110)
                continue;
            placed << QString("\"%1\" %2..%3").arg(word.text).arg(word.left).arg(word.right);
            QVERIFY2(word.left >= left - kSlack && word.right <= right + kSlack,
                     qPrintable(placed.last() + QString(" outside %1..%2").arg(left).arg(right)));
        }
        QVERIFY(!placed.isEmpty());
    }

    void closedUpRowsStayApart_data() { LanguageRows(); }

    // The summary lines of an oTub report with a calibration date, every line the list of summary
    // rows gives its family, are closed up to stay in their box, but never closer than their
    // glyphs are tall: each line's text ends above the next line's text.
    void closedUpRowsStayApart()
    {
        QFETCH(int, language);
        PdfFixture fixture;
        const InterfaceLanguage texts(fixture, language);
        fixture.app->settings.pdfstatus = 0;
        LoggerRecord &oTub = fixture.AddLogger(33, {5.0, 6.0, 7.0}, 60, {4.0, 5.0, 6.0});
        ImageBytes::SetU8(PdfFixture::Image(oTub), 120, 1);
        const QString path = fixture.folder.filePath("report.pdf");
        QVERIFY(fixture.WriteReport(oTub, path));
        const Frame summary = SummaryFrames().at(2);
        // The summary's words below its title bar, gathered into rows by their middles.
        QList<Word> words;
        for (const Word &word : PdfFixture::Words(path, 1))
            if (word.left >= summary.left && word.left < summary.left + summary.width &&
                word.top >= summary.top + kTitleBar && word.top < summary.top + summary.height)
                words << word;
        std::sort(words.begin(), words.end(),
                  [](const Word &a, const Word &b) { return a.top + a.bottom < b.top + b.bottom; });
        QList<QPair<double, double>> rows;
        double middle = -100;
        for (const Word &word : words) {
            if ((word.top + word.bottom) / 2 - middle > 3)
                rows.append({word.top, word.bottom});
            middle = (word.top + word.bottom) / 2;
            rows.last() = {qMin(rows.last().first, word.top),
                           qMax(rows.last().second, word.bottom)};
        }
        QCOMPARE(rows.size(),
                 SummaryRows::PaperLines(SummaryRows::Shown(Surface::Paper, Family::oTub)).size());
        for (int r = 1; r < rows.size(); ++r)
            QVERIFY2(rows[r].first >= rows[r - 1].second - 0.05,
                     qPrintable(QString("row %1 from %2, row %3 down to %4")
                                    .arg(r + 1)
                                    .arg(rows[r].first)
                                    .arg(r)
                                    .arg(rows[r - 1].second)));
    }

    // A bookmarked value of the oTub reading pages stays in its 30-point column.
    void markedReadingStaysInItsColumn()
    {
        PdfFixture fixture;
        CPdf pdf(fixture.app.get());
        pdf.NewDocument();
        pdf.AddLetterPage();
        pdf.firstPage = pdf.page;
        pdf.titleSize = 8;
        pdf.fontSize = 6;
        const int widths[] = {25, 50, 75, 30, 30};
        pdf.AddReadingBoxoTub(35, 582, 562, "#",
                              {"00001\t|\t000 00:00:00\t|\t03/05/2021 08:00:00\t|\t"
                               "--> -10.00 <--\t|\t--> 25.50 <--",
                               "00002\t|\t000 00:01:00\t|\t03/05/2021 08:01:00\t|\t"
                               " 5.50\t|\t 6.50"},
                              widths, 5, 33);
        const QString path = fixture.folder.filePath("table.pdf");
        QVERIFY(pdf.SaveDocument(path));
        const QList<Word> words = PdfFixture::Words(path, 1);
        QVERIFY(std::any_of(words.cbegin(), words.cend(),
                            [](const Word &w) { return w.text.contains("-10.00"); }));
        const QStringList faults =
            Overflows(words, {"oTub table", 35, 30, 210, 562, {25, 75, 150, 180}});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

TALVERIN_TEST(BoxFitTest)
#include "BoxFitTest.moc"
