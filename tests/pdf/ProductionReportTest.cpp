/*
 * Checks the PDFs that CPdf writes for one logger record: a quality report filled from a log row
 * or marked as having no record, a heat-treatment report whose serial and description lines depend
 * on the logger model, and the report file names built from serial numbers. Each test builds a
 * PdfFixture holding one logger and writes the PDF into the fixture's folder. It then reads the
 * PDF back through the fixture's qpdf check, page count, extracted text and decompressed bytes.
 * Text checks go through HasCells so that pdftotext's layout spacing does not matter.
 */
#include "common/TestRegistry.h"
#include "pdf/PdfFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

// The cells of a box line in pdftotext's layout, blanks between them.
bool HasCells(const QString &text, const QStringList &cells)
{
    // Each cell is escaped and matched literally, so dots, percent signs and the degree sign need
    // no care. The joined pattern needs the cells in this order with any whitespace between them,
    // newlines included. For example, {"Humidity:", "40.0%RH"} becomes Humidity:\s+40\.0%RH.
    QStringList escaped;
    for (const QString &cell : cells)
        escaped << QRegularExpression::escape(cell);
    return QRegularExpression(escaped.join("\\s+")).match(text).hasMatch();
}

QStringList LogRow(const QString &success)
{
    // Thirteen fields, and only the last one changes between rows. The report is expected to split
    // the first field into a date and a time, show only the file name of the template path, and
    // read temperature and humidity from "T=21.50 H=40.0".
    return {"14:07:09 05/03/2026", "TakLcd",         "LS9A0042",   "Fridge 4", "1.20B",
            "/t/Cold chain.vxl",   "TurnOffValue",   "CleanValue", "SoaValue", "DoubleValue",
            "14:00:00 05/03/2026", "T=21.50 H=40.0", success};
}

} // namespace

class ProductionReportTest : public QObject
{
    Q_OBJECT

private slots:
    void qualityReportFromLogRow_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("mark");
        QTest::newRow("passing") << LogRow("YES") << "Pass";
        QTest::newRow("failing") << LogRow("ERROR") << "Fail";
        // An empty row stands for a logger with no log record: every check is then marked "no
        // record" and no logged value appears.
        QTest::newRow("no row") << QStringList() << "no record";
    }
    void qualityReportFromLogRow()
    {
        QFETCH(QStringList, row);
        QFETCH(QString, mark);
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddHumidityLogger(18, {20, 21, 22}, {40, 41, 42});
        const QString path = fixture.folder.filePath("QualityReport_LS9A0042.pdf");
        CPdf pdf(fixture.app.get());
        QVERIFY(pdf.CreateQualityReport(&record, row, path));
        QVERIFY(PdfFixture::QpdfClean(path));
        QCOMPARE(PdfFixture::Pages(path), 1);
        const QString text = PdfFixture::Text(path);
        QVERIFY(HasCells(text, {"Quality Report", "File Created at: 21/06/01 12:00:00"}));
        // There are eight checks with one mark each, so the mark's text must appear nowhere else
        // in the report.
        QCOMPARE(text.count(mark), 8);
        const bool found = !row.isEmpty();
        const QStringList checks = {
            "LCD:", "PDF:", "Buttons:", "Battery:", "USB:", "Memory:", "Current:", "RTC:"};
        const QStringList labels = {
            "Test Date:",  "Test Time:",           "Template:",     "Turn OFF:",
            "Clean Cal.:", "Accuracy Statement.:", "Double Check:", "Logger's time:"};
        const QStringList values = {"05/03/2026",   "14:07:09",           "Cold chain.vxl",
                                    "TurnOffValue", "CleanValue",         "SoaValue",
                                    "DoubleValue",  "14:00:00 05/03/2026"};
        for (int i = 0; i < checks.size(); ++i) {
            // Without a row the value cell is gone, so the label runs straight into the check's
            // name.
            const QStringList cells =
                found ? QStringList{labels.at(i), values.at(i), checks.at(i), mark}
                      : QStringList{labels.at(i), checks.at(i), mark};
            QVERIFY2(HasCells(text, cells), qPrintable(labels.at(i)));
        }
        // The date and time are skipped because "05/03/2026" also appears inside the logger's time
        // value. Every later value must appear exactly once, or not at all when there is no row.
        for (const QString &value : values.mid(2))
            QCOMPARE(text.count(value), found ? 1 : 0);
        QCOMPARE(HasCells(text, {"Temperature:", QString::fromUtf8("21.50°C")}), found);
        QCOMPARE(HasCells(text, {"Humidity:", "40.0%RH"}), found);
        // The configuration box, the test sentence and the family mark's link.
        QVERIFY(HasCells(text, {"Device Name:", "TakLcdMu"}));
        QVERIFY(text.contains("has been tested in the environmental chamber of Talverin."));
        QVERIFY(PdfFixture::Decompressed(path).contains("/URI (https://www.talverin.com)"));
    }

    void qualityReportWithoutHumidityRow()
    {
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddLogger(17, {20, 21});
        const QString path = fixture.folder.filePath("q.pdf");
        CPdf pdf(fixture.app.get());
        QVERIFY(pdf.CreateQualityReport(&record, LogRow("YES"), path));
        const QString text = PdfFixture::Text(path);
        QVERIFY(HasCells(text, {"Temperature:", QString::fromUtf8("21.50°C")}));
        // Model 17 gets no humidity line even though the row carries H=40.0.
        QVERIFY(!text.contains("Humidity:"));
    }

    void heatReportPerRecord_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("configured");
        QTest::newRow("TakLcd") << 17 << true;
        QTest::newRow("TakLcdMu") << 18 << true;
        // Model 33 is expected to leave out the serial and description lines that the other two
        // models show.
        QTest::newRow("oTub") << 33 << false;
    }
    void heatReportPerRecord()
    {
        QFETCH(int, model);
        QFETCH(bool, configured);
        PdfFixture fixture;
        LoggerRecord &record = model == 18 ? fixture.AddHumidityLogger(18, {20, 21, 22})
                                           : fixture.AddLogger(quint16(model), {20, 21, 22});
        record.description = "Fridge 4";
        const QString path = fixture.folder.filePath("heat.pdf");
        CPdf pdf(fixture.app.get());
        QVERIFY(pdf.CreateHeatReport(&record, path));
        QVERIFY(PdfFixture::QpdfClean(path));
        const QString text = PdfFixture::Text(path);
        QVERIFY(
            HasCells(text, {"Vorix Virus Heat Treat Protocol", "File Created: 21/06/01 12:00:00"}));
        QVERIFY(
            text.contains("Heat Treatment has been performed for the affirmed batch of loggers."));
        QVERIFY(text.contains(QString::fromUtf8("167°F [75°C]")));
        QVERIFY(text.contains("Cleaning to Prevent the Flu"));
        QCOMPARE(HasCells(text, {"Serial Number:", "LS9A0042"}), configured);
        QCOMPARE(text.contains("Description: Fridge 4"), configured);
        const QByteArray bytes = PdfFixture::Decompressed(path);
        QVERIFY(bytes.contains("/URI (https://www.cdc.gov/flu/resource-center/images/"
                               "multi-language-pdfs/contamination_cleaning_english_508.pdf)"));
        // The link rectangle is matched with a regular expression because the whitespace between
        // its numbers may vary.
        QVERIFY(QRegularExpression("/Rect \\[\\s*357\\s+504\\s+757\\s+512\\s*\\]")
                    .match(QString::fromLatin1(bytes))
                    .hasMatch());
        QVERIFY(bytes.contains("/URI (https://www.talverin.com)"));
    }

    void documentPathsStayInFolder_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "LS9A0042"
                               << "QualityReport_LS9A0042.pdf";
        // Slashes, backslashes and control characters become underscores, so the file name cannot
        // leave the folder.
        QTest::newRow("parent") << "../../etc/x"
                                << "QualityReport_.._.._etc_x.pdf";
        QTest::newRow("backslash") << "..\\..\\x"
                                   << "QualityReport_.._.._x.pdf";
        QTest::newRow("control") << "LS\n1"
                                 << "QualityReport_LS_1.pdf";
        // An empty or all-blank serial gives no path at all, and the test stops before writing
        // anything.
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blank") << "   "
                               << "";
    }
    void documentPathsStayInFolder()
    {
        QFETCH(QString, serial);
        QFETCH(QString, name);
        PdfFixture fixture;
        const QString folder = fixture.folder.path();
        const QString path = CPdf::DocumentPath(folder, "QualityReport_", serial);
        if (name.isEmpty()) {
            QVERIFY(path.isEmpty());
            return;
        }
        QCOMPARE(QFileInfo(path).fileName(), name);
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(folder).absolutePath());
        CPdf pdf(fixture.app.get());
        QVERIFY(pdf.CreateStatement("TakLcd", serial, "01/06/2021", path));
        // Exactly one file, under the expected name, ends up in the folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{name});
    }
};

TALVERIN_TEST(ProductionReportTest)
#include "ProductionReportTest.moc"
