/*
 * Tests the statement-of-accuracy PDFs that CPdf writes, for one serial and for a lot of serials,
 * by reading their content streams as qpdf normalises them and their text as extracted. LineAt
 * builds the exact "x y Td" and shown-string pair the writer must emit, so each check pins a
 * line's text and its baseline together. Further cases cover how a lot's serials wrap and spill
 * onto a second page, how batch serials count up, and how characters outside Latin-1 are replaced.
 */
#include "common/TestRegistry.h"
#include "pdf/PdfFixture.h"

#include <QTest>

namespace {

// A printable ASCII text as qpdf writes a string into a normalised content stream.
QByteArray QdfString(QByteArray text)
{
    // Backslashes are escaped first; escaping the parentheses first would have their new
    // backslashes doubled, leaving a backslash pair before a bare parenthesis.
    text.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
    return '(' + text + ')';
}

// "x y Td" then the shown text: a line written with its baseline at (x, y).
QByteArray LineAt(const QByteArray &x, int y, const QByteArray &text)
{
    // x is taken as bytes so a fractional position such as "222.2" is matched exactly as written.
    return x + ' ' + QByteArray::number(y) + " Td\n" + QdfString(text) + " Tj";
}

QByteArray LineAt(int x, int y, const QByteArray &text)
{
    return LineAt(QByteArray::number(x), y, text);
}

QStringList Serials(int count)
{
    // Serials(3) gives LS000001, LS000002 and LS000003: numbered from 1, zero-padded to six
    // digits.
    QStringList serials;
    for (int i = 0; i < count; ++i)
        serials << QString::asprintf("LS%06d", i + 1);
    return serials;
}

} // namespace

class StatementTest : public QObject
{
    Q_OBJECT

private slots:
    void statementBaselinesAndTable_data()
    {
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<int>("rows");
        QTest::newRow("temperature") << "TakLcd" << 2;
        // A trailing lower-case h still expects the two-row table; only the TakMuH row expects
        // three.
        QTest::newRow("lower-case h") << "TakLcdh" << 2;
        QTest::newRow("humidity") << "TakMuH" << 3;
    }
    void statementBaselinesAndTable()
    {
        QFETCH(QString, deviceName);
        QFETCH(int, rows);
        PdfFixture fixture;
        const QString path = fixture.folder.filePath("Statement.pdf");
        CPdf pdf(fixture.app.get());
        QVERIFY(pdf.CreateStatement(deviceName, "LS9A0042", "01/06/2021", path));
        const PdfFixture::Qdf qdf = PdfFixture::ReadQdf(path);
        // clean is false when qpdf finds a damaged stream.
        QVERIFY(qdf.clean);
        QCOMPARE(PdfFixture::Pages(path), 1);
        // Compressed as written.
        QVERIFY(!PdfFixture::Bytes(path).contains("Statement of Accuracy"));

        const QByteArray &bytes = qdf.bytes;
        const QByteArray name = deviceName.toLatin1();
        QVERIFY(bytes.contains(LineAt(205, 530, "Statement of Accuracy")));
        QVERIFY(bytes.contains(LineAt(35, 430, "Device Name: " + name)));
        QVERIFY(bytes.contains(LineAt(35, 401, "Serial:      LS9A0042")));
        QVERIFY(bytes.contains(LineAt(35, 372, "Date:        01/06/2021")));
        QVERIFY(bytes.contains(LineAt(35, 343, name)));
        QVERIFY(bytes.contains(LineAt(35, 328,
                                      "The reference equipment used is traceable to "
                                      "National Institute of Standards and Technology "
                                      "(NIST).")));
        QVERIFY(bytes.contains(
            LineAt(35, 313, "This certificate is valid for 2 years from the date of purchase.")));
        // Table rows of 40 points from the top at 278, three columns of 200.
        for (int r = 0; r < rows; ++r)
            QVERIFY(bytes.contains("135 " + QByteArray::number(238 - 40 * r) + " 200 40 re"));
        // With rows = 2 the rectangles sit at 238 and 198, and none may be drawn at 158, where a
        // third row would go.
        QVERIFY(!bytes.contains("135 " + QByteArray::number(238 - 40 * rows) + " 200 40 re"));

        const QString text = PdfFixture::Text(path);
        QVERIFY(text.contains("data loggers are calibrated for temperature in a Calibration"));
        QVERIFY(text.contains(QString::fromUtf8("±0.5°C")));
        // The humidity accuracy appears exactly when the three-row table is expected.
        QCOMPARE(text.contains(QString::fromUtf8("±2.0%RH")), rows == 3);
    }

    void lotLines_data()
    {
        QTest::addColumn<QString>("serials");
        QTest::addColumn<QStringList>("lines");
        const QStringList s = Serials(30);
        // A trailing comma at the end of the input is not printed.
        QTest::newRow("one") << "LS000001," << QStringList{"LS000001"};
        QTest::newRow("twelve") << s.mid(0, 12).join(',') << QStringList{s.mid(0, 12).join(',')};
        // Twelve serials fit on the first line; the 13th moves to the next line, and the wrapped
        // line keeps its comma.
        QTest::newRow("thirteen") << s.mid(0, 13).join(',') + ","
                                  << QStringList{s.mid(0, 12).join(',') + ",", s.at(12)};
        // Thirty serials split 12, 17 and 1, since the lines after the first hold 17.
        QTest::newRow("thirty") << s.join(',')
                                << QStringList{s.mid(0, 12).join(',') + ",",
                                               s.mid(12, 17).join(',') + ",", s.at(29)};
        // An empty entry between commas is printed, not dropped.
        QTest::newRow("empty entry kept") << "A,,B" << QStringList{"A,,B"};
    }
    void lotLines()
    {
        QFETCH(QString, serials);
        QFETCH(QStringList, lines);
        PdfFixture fixture;
        const QString path = fixture.folder.filePath("Lot.pdf");
        CPdf pdf(fixture.app.get());
        QVERIFY(pdf.CreateStatementForLot("TakLcd", serials, "01/06/2021", path));
        const PdfFixture::Qdf qdf = PdfFixture::ReadQdf(path);
        QVERIFY(qdf.clean);
        QCOMPARE(PdfFixture::Pages(path), 1);
        const QByteArray &bytes = qdf.bytes;
        QVERIFY(bytes.contains(LineAt(35, 500, "Device Name: TakLcd")));
        QVERIFY(bytes.contains(LineAt(35, 471, "Date:        01/06/2021")));
        QVERIFY(bytes.contains(LineAt(35, 442, "Serial:      ")));
        // The first line continues after the label (13 Courier characters of 24 points).
        QVERIFY(bytes.contains(LineAt("222.2", 442, lines.first().toLatin1())));
        // Each further line sits 9.6 points lower, truncated to whole points at every step: 442,
        // then 432, then 422.
        int y = 442;
        for (int i = 1; i < lines.size(); ++i) {
            y = int(y - 9.6);
            QVERIFY2(bytes.contains(LineAt(35, y, lines.at(i).toLatin1())),
                     qPrintable(lines.at(i)));
        }
        // After the last serial line come one more line step and a 28.8-point gap before the
        // device name: for a single line, int(432.4) = 432, then int(403.2) = 403.
        y = int(int(y - 9.6) - 28.8);
        QVERIFY(bytes.contains(LineAt(35, y, "TakLcd")));
    }

    void longLotContinuesOnSecondPage()
    {
        PdfFixture fixture;
        const QString path = fixture.folder.filePath("Lot.pdf");
        // A thousand serials are more than one page holds.
        const QStringList serials = Serials(1000);
        CPdf pdf(fixture.app.get());
        QVERIFY(pdf.CreateStatementForLot("TakLcd", serials.join(','), "01/06/2021", path));
        QVERIFY(PdfFixture::QpdfClean(path));
        QCOMPARE(PdfFixture::Pages(path), 2);
        // Whitespace is removed so the serials, broken across lines and pages in the extracted
        // text, join back into one comma-separated string.
        const QString text = PdfFixture::Text(path).remove(QRegularExpression("\\s"));
        QVERIFY(text.contains(serials.join(',')));
        const QString second = PdfFixture::Text(path, 2);
        // The second page carries the last serial and the closing text that follows the list.
        QVERIFY(second.contains(serials.last()));
        QVERIFY(second.contains("This certificate is valid for 2 years"));
        QVERIFY(second.contains(QString::fromUtf8("±0.5°C")));
    }

    void batchSerials_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("serials");
        QTest::newRow("three") << "LS9A0007" << 3
                               << QStringList{"LS9A0007", "LS9A0008", "LS9A0009"};
        // The number after the prefix counts on into five digits instead of wrapping to 0000.
        QTest::newRow("past 9999") << "LS9A9999" << 2 << QStringList{"LS9A9999", "LS9A10000"};
        QTest::newRow("none") << "LS9A0007" << 0 << QStringList{};
        // Zero and negative counts both give an empty list.
        QTest::newRow("negative") << "LS9A0007" << -2 << QStringList{};
    }
    void batchSerials()
    {
        QFETCH(QString, first);
        QFETCH(int, count);
        QFETCH(QStringList, serials);
        QCOMPARE(CPdf::BatchSerials(first, count), serials);
    }

    void latin1Replacement()
    {
        PdfFixture fixture;
        const QString path = fixture.folder.filePath("Statement.pdf");
        CPdf pdf(fixture.app.get());
        QVERIFY(pdf.CreateStatement("TakLcd", QString::fromUtf8("LS€1"), "01/06/2021", path));
        // The euro sign has no Latin-1 code, so it is written as "?"; the decompressed stream is
        // read because the file is compressed.
        QVERIFY(PdfFixture::Decompressed(path).contains(LineAt(35, 401, "Serial:      LS?1")));
    }
};

TALVERIN_TEST(StatementTest)
#include "StatementTest.moc"
