/*
 * Exercises the PDF data report end to end. Each slot builds a PdfFixture, adds a logger record
 * and patches bytes of its image with ImageBytes. It then writes the report into the fixture's
 * folder and inspects the file through its page count, document info, extracted text, raw bytes
 * and a qpdf check. Slots with a _data companion run once per row and read that row's columns with
 * QFETCH. Settings such as pdfstatus or modeCelsius are changed on the fixture's app before
 * WriteReport is called.
 */
#include "common/TestRegistry.h"
#include "pdf/PdfFixture.h"

#include "platform/ServerAddress.h"

#include <QFileInfo>
#include <QTest>

namespace {

} // namespace

class DataReportTest : public QObject
{
    Q_OBJECT

private slots:
    // With default settings and ten samples the report is a single landscape page of 792 x 612
    // points. The expected strings then check it label by label. The memory line "0% 10/20216"
    // counts the ten samples held out of 20216.
    void takLcdSummaryPage()
    {
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddLogger(17, Ramp(10));
        const QString path = fixture.folder.filePath("report.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        QCOMPARE(PdfFixture::Pages(path), 1);
        QVERIFY(PdfFixture::Info(path, "Page size").startsWith("792 x 612 pts"));
        QCOMPARE(PdfFixture::Info(path, "Producer"), QString("Talverin Manager 1.20.10"));
        QVERIFY(PdfFixture::QpdfClean(path));
        const QString text = PdfFixture::Text(path);
        for (const char *expected : {"Specification & Configuration",
                                     "Device Name:",
                                     "TakLcd",
                                     "Serial Number:",
                                     "LS9A0042",
                                     "Software Version:",
                                     "1.20.10",
                                     "Temp. Range:",
                                     "-40 to +80°C",
                                     "Battery:",
                                     "3.00V - 100%",
                                     "Alarms (Time above / below Alarms)",
                                     "Consecutive",
                                     "not set",
                                     "Summary / Statistics",
                                     "File Created at: 01/06/21 12:00:00",
                                     "Total Records:",
                                     "Memory Used:",
                                     "0% 10/20216",
                                     "Started Time:",
                                     "03/05/21 08:00:00",
                                     "Calibration due:",
                                     "01/01/2040",
                                     "Description: Fridge 4",
                                     "Time/Date (dd/mm/yy)",
                                     "#Readings",
                                     "Notes:",
                                     "(p.1)"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(!text.contains("[R]"));
    }

    // Byte 119 of the image holds the reached flags: 0 must print OK and 0x02 must print ALARM.
    // The two fill colours swap between the rows, so each row checks that one indicator colour is
    // drawn and the other is not.
    void alarmIndicator_data()
    {
        QTest::addColumn<quint8>("reached");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QByteArray>("ringCentre");
        QTest::addColumn<QByteArray>("solidCentre");
        QTest::newRow("no alarm") << quint8(0) << "OK" << QByteArray("0.99 0.99 0.992 rg")
                                  << QByteArray("0.99 0.99 0.993 rg");
        QTest::newRow("H alarm") << quint8(0x02) << "ALARM" << QByteArray("0.99 0.99 0.993 rg")
                                 << QByteArray("0.99 0.99 0.992 rg");
    }

    void alarmIndicator()
    {
        QFETCH(quint8, reached);
        QFETCH(QString, status);
        QFETCH(QByteArray, ringCentre);
        QFETCH(QByteArray, solidCentre);
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddLogger(17, Ramp(10));
        ImageBytes::SetU8(PdfFixture::Image(record), 119, reached);
        const QString path = fixture.folder.filePath("alarm.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        // The word boundaries keep "OK" or "ALARM" from matching inside a longer word of the page
        // text.
        QVERIFY(PdfFixture::Text(path).contains(QRegularExpression("\\b" + status + "\\b")));
        const QByteArray bytes = PdfFixture::Bytes(path);
        QVERIFY(bytes.contains(ringCentre));
        QVERIFY(!bytes.contains(solidCentre));
    }

    // The counts follow from 92 reading rows per table box and four boxes per page. 92 and 368
    // samples both fit on page 2 after the summary, while 369 pushes one row onto page 3.
    void readingPages_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("lastRowsOnLastPage");
        QTest::newRow("one box") << 92 << 2 << 92;
        QTest::newRow("four full boxes") << 368 << 2 << 368;
        QTest::newRow("one more row") << 369 << 3 << 1;
    }

    void readingPages()
    {
        QFETCH(int, samples);
        QFETCH(int, pages);
        QFETCH(int, lastRowsOnLastPage);
        PdfFixture fixture;
        // A pdfstatus of 0x01 adds the reading table pages. takLcdSummaryPage leaves it at its
        // default and gets one page.
        fixture.app->settings.pdfstatus = 0x01;
        LoggerRecord &record = fixture.AddLogger(17, Ramp(samples));
        const QString path = fixture.folder.filePath("table.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        QCOMPARE(PdfFixture::Pages(path), pages);
        QVERIFY(PdfFixture::QpdfClean(path));
        const QString last = PdfFixture::Text(path, pages);
        QVERIFY(last.contains(QString("(p.%1)").arg(pages)));
        // Counts table rows by their shape: a five-digit index, a three-digit day count and a
        // time. With 369 samples, exactly one such row is left on page 3.
        QCOMPARE(last.count(QRegularExpression("\\b\\d{5}\\s+\\d{3} \\d\\d:\\d\\d:\\d\\d")),
                 lastRowsOnLastPage);
        // The last row's index is zero-padded to five digits, so 369 samples must show "00369".
        QVERIFY(last.contains(QString::asprintf("%05d", samples)));
        QVERIFY(last.contains("ELAPSED"));
        QVERIFY(last.contains("TakLcd #LS9A0042 Description:Fridge 4"));
    }

    // The description at offset 198 contains the word the table uses for its ELAPSED heading. Both
    // must still appear: the description unchanged and the heading present.
    void descriptionWithElapsedIsKept()
    {
        PdfFixture fixture;
        fixture.app->settings.pdfstatus = 0x01;
        LoggerRecord &record = fixture.AddLogger(17, Ramp(3));
        ImageBytes::SetText(PdfFixture::Image(record), 198, 17, "Elapsed run");
        const QString path = fixture.folder.filePath("elapsed.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        const QString text = PdfFixture::Text(path);
        QVERIFY(text.contains("Description: Elapsed run"));
        QVERIFY(text.contains("ELAPSED"));
    }

    // The 32 characters of the description field in the graph title and the reading-page
    // footer, where the creation time stands apart from it.
    void wholeDescription_data()
    {
        // Each row pairs a model code with the image offset of that model's 32-character
        // description field.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("offset");
        QTest::newRow("TakLcd") << 17 << 198;
        QTest::newRow("TakLcdMu") << 18 << 198;
        QTest::newRow("TakMu") << 16 << 278;
        QTest::newRow("oTub") << 33 << 478;
    }

    void wholeDescription()
    {
        QFETCH(int, model);
        QFETCH(int, offset);
        PdfFixture fixture;
        fixture.app->settings.pdfstatus = 0x01;
        // Builds each model the way it needs. 17 is a single-channel logger. 33 takes a 60 s
        // interval and a second channel. 16 and 18 are built as humidity loggers with two ramps.
        LoggerRecord &record = model == 17 ? fixture.AddLogger(17, Ramp(3))
                               : model == 33
                                   ? fixture.AddLogger(33, Ramp(3), 60, Ramp(3))
                                   : fixture.AddHumidityLogger(quint16(model), Ramp(3), Ramp(3));
        // 32 letters in a Latin-1 field, 32 bytes in TakMu's UTF-8 one.
        const QString description = QString::fromUtf8(
            model == 16 ? "Kühlhaus Süd, Regal 14 (Impf.)" : "Kühlhaus Süd, Regal 14 (Impfst.)");
        // TakMu's description field is UTF-8, every other one Latin-1.
        ImageBytes::SetText(PdfFixture::Image(record), offset, 33, description,
                            model == 16 ? ImageBytes::Encoding::Utf8
                                        : ImageBytes::Encoding::Latin1);
        // Both strings fill the field exactly. The Latin-1 one has 32 characters. The UTF-8 one
        // has 30 characters whose two ü take two bytes each, 32 bytes in all.
        const QString path = fixture.folder.filePath("description.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        QVERIFY(PdfFixture::Text(path, 1).contains("Description: " + description));
        // The last page's footer runs the labels and values together with no space after the
        // colons. The regex needs the whole description followed by at least one space before
        // "File Created at:", so a shortened description fails.
        const QString table = PdfFixture::Text(path, PdfFixture::Pages(path));
        QVERIFY2(table.contains(
                     QRegularExpression("Description:" + QRegularExpression::escape(description) +
                                        " +File Created at:01/06/21 12:00:00")),
                 qPrintable(table));
    }

    // The report's clock stands at 01/06/21, as the creation time on the summary shows. A due date
    // on that day or earlier must be drawn in red, and the next day must not.
    void calibrationDueMarkedRed_data()
    {
        QTest::addColumn<QDate>("due");
        QTest::addColumn<bool>("marked");
        QTest::newRow("today") << QDate(2021, 6, 1) << true;
        QTest::newRow("past") << QDate(2020, 1, 31) << true;
        QTest::newRow("tomorrow") << QDate(2021, 6, 2) << false;
    }

    void calibrationDueMarkedRed()
    {
        QFETCH(QDate, due);
        QFETCH(bool, marked);
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddLogger(17, Ramp(10));
        QByteArray &image = PdfFixture::Image(record);
        // The due date is stored as day, month and year minus 2000 in the single bytes at 156, 157
        // and 158.
        ImageBytes::SetU8(image, 156, quint8(due.day()));
        ImageBytes::SetU8(image, 157, quint8(due.month()));
        ImageBytes::SetU8(image, 158, quint8(due.year() - 2000));
        const QString path = fixture.folder.filePath("due.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        const QByteArray bytes = PdfFixture::Bytes(path);
        // Finds the date as the PDF encodes the string, then looks back for the last red fill
        // operator "1 0 0 rg" before it. Finding one means the date is drawn in red.
        const int date =
            bytes.indexOf(PdfFixture::PdfString(due.toString("dd/MM/yyyy").toLatin1()));
        QVERIFY(date > 0);
        QCOMPARE(bytes.lastIndexOf("1 0 0 rg", date) > 0, marked);
        QVERIFY(!PdfFixture::Text(path).contains("[B]"));
    }

    // The header at 64 claims 1000 samples while only ten are held. The table must stop at row
    // 00010 and still fit on page 2.
    void truncatedRecordingDoesNotCrash()
    {
        PdfFixture fixture;
        fixture.app->settings.pdfstatus = 0x01;
        LoggerRecord &record = fixture.AddLogger(17, Ramp(10));
        QByteArray &image = PdfFixture::Image(record);
        ImageBytes::SetU16(image, 64, 1000);
        // Bookmarks past the readings are skipped.
        ImageBytes::SetU8(image, 291, 2);
        ImageBytes::SetU16(image, 292, 5);
        ImageBytes::SetU16(image, 294, 900);
        const QString path = fixture.folder.filePath("truncated.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        QCOMPARE(PdfFixture::Pages(path), 2);
        const QString table = PdfFixture::Text(path, 2);
        QVERIFY(table.contains("00010"));
        QVERIFY(!table.contains("00011"));
    }

    // Sampling every 86400 s makes each counted sample one day. 150 at offset 96 prints "150d
    // 00:00:00", and the sampling rate itself prints "01d 00:00:00". 800 at 88 is in hundredths
    // and prints "+8.00°C". The -3 at 104 must come out as a zero duration padded with spaces.
    void durationsOverHundredDays()
    {
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddLogger(17, Ramp(10), 86400);
        QByteArray &image = PdfFixture::Image(record);
        ImageBytes::SetU8(image, 118, 0x02);
        ImageBytes::SetU16(image, 88, 800);
        ImageBytes::SetU16(image, 96, 150);
        ImageBytes::SetU16(image, 104, quint16(-3));
        const QString path = fixture.folder.filePath("long.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        const QString text = PdfFixture::Text(path);
        QVERIFY(text.contains("150d 00:00:00"));
        QVERIFY(text.contains("+8.00°C"));
        QVERIFY(text.contains("    00:00:00"));
        QVERIFY(text.contains("Sampling Rate:") && text.contains("01d 00:00:00"));
    }

    // Out-of-spec counters are unsigned 16-bit sample counts.
    void outOfSpecCountsAboveSignedRange_data()
    {
        // The expected durations are count × 60 s. 32767 gives 1966020 s, which is 22 days
        // 18:07:00. 32768 is one minute more. 65535 gives 3932100 s, which is 45 days 12:15:00.
        // Read as signed, the last two counts would be negative.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("outOfSpec");
        QTest::newRow("32767") << 32767 << "22d 18:07:00";
        QTest::newRow("32768") << 32768 << "22d 18:08:00";
        QTest::newRow("65535") << 65535 << "45d 12:15:00";
    }

    void outOfSpecCountsAboveSignedRange()
    {
        QFETCH(int, count);
        QFETCH(QString, outOfSpec);
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddLogger(33, Ramp(10), 60, Ramp(10));
        QByteArray &image = PdfFixture::Image(record);
        ImageBytes::SetU8(image, 118, 0x02);
        ImageBytes::SetU16(image, 88, 300);
        // The count at 112 is written straight into the image and does not depend on the ten
        // samples held. Only the duration printed beside the +3.00°C H limit (300 at 88) follows
        // it.
        ImageBytes::SetU16(image, 112, quint16(count));
        const QString path = fixture.folder.filePath("counts.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        const QString text = PdfFixture::Text(path, 1);
        QVERIFY2(text.contains(QRegularExpression("H:\\s+\\+3\\.00°C.*" + outOfSpec)),
                 qPrintable(text));
        // Ten samples, every one of them beyond the limit: none within.
        const QRegularExpressionMatch within =
            QRegularExpression("Time within Spec:\\s+(\\S+)").match(text);
        QVERIFY(within.hasMatch());
        QCOMPARE(within.captured(1), QString("00:00:00"));
    }

    // A recording whose header counts more samples than it holds reports the samples held.
    void figuresFromSamplesPresent()
    {
        PdfFixture fixture;
        fixture.app->settings.pdfstatus = 0x01;
        LoggerRecord &record = fixture.AddLogger(33, Ramp(1000), 60, Ramp(1000));
        QByteArray &image = PdfFixture::Image(record);
        // The header claims 2000 samples at 64 and a capacity of 40000 at 66, but 1000 are held.
        // Expected: Total Records 1000. Memory 1000/40000 = 2.5%, printed as "2%". Trip duration
        // 999 intervals × 60 s = 59940 s = 16:39:00.
        ImageBytes::SetU16(image, 64, 2000);
        ImageBytes::SetU16(image, 66, 40000);
        const QString path = fixture.folder.filePath("short.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        const QString summary = PdfFixture::Text(path, 1);
        QVERIFY2(summary.contains(QRegularExpression("Total Records:\\s+1000\\b")),
                 qPrintable(summary));
        QVERIFY(summary.contains("2% 1000/40000"));
        QVERIFY(summary.contains(QRegularExpression("Trip Duration:\\s+16:39:00")));
        QVERIFY(!summary.contains("2000"));
        const QString last = PdfFixture::Text(path, PdfFixture::Pages(path));
        QVERIFY(last.contains("01000"));
        QVERIFY(!last.contains("01001"));
    }

    // ServerAddress is set for the whole process, so the slot puts Default back at its end for
    // later slots. The serial "LS 9/A" at 181 must appear in the link percent-encoded, with the
    // space as %20 and the slash as %2F.
    void certificateLink()
    {
        PdfFixture fixture;
        ServerAddress::Set("http://127.0.0.1:8123");
        LoggerRecord &record = fixture.AddLogger(17, Ramp(10));
        ImageBytes::SetText(PdfFixture::Image(record), 181, 17, "LS 9/A");
        const QString path = fixture.folder.filePath("link.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        QVERIFY(PdfFixture::Bytes(path).contains(
            "/URI " + PdfFixture::PdfString(
                          "http://127.0.0.1:8123/bramo/calCert/CalCert_LS%209%2FA_Latest.pdf")));
        ServerAddress::Set(ServerAddress::Default);
    }

    // Setting 0x20 in byte 118 must drop the due date line, the traceability text and the calCert
    // link together.
    void noCalibrationLeavesOutLinkAndDueDate()
    {
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddLogger(17, Ramp(10));
        ImageBytes::SetU8(PdfFixture::Image(record), 118, 0x20);
        const QString path = fixture.folder.filePath("uncalibrated.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        const QString text = PdfFixture::Text(path);
        QVERIFY(!text.contains("Calibration due:"));
        QVERIFY(!text.contains("traceable"));
        QVERIFY(!PdfFixture::Bytes(path).contains("calCert"));
    }

    // The target file is made read-only before the write. WriteReport must return false and leave
    // the existing eight bytes as they were.
    void readOnlyTargetKeepsOriginal()
    {
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddLogger(17, Ramp(10));
        const QString path = fixture.folder.filePath("kept.pdf");
        QFile original(path);
        QVERIFY(original.open(QIODevice::WriteOnly));
        original.write("original");
        original.close();
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        QVERIFY(!fixture.WriteReport(record, path));
        QCOMPARE(PdfFixture::Bytes(path), QByteArray("original"));
    }

    // Besides no report, the folder must hold no file at all, so nothing written on the way is
    // left behind.
    void missingFolderWritesNothing()
    {
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddLogger(17, Ramp(10));
        const QString path = fixture.folder.filePath("missing/report.pdf");
        QVERIFY(!fixture.WriteReport(record, path));
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(
            QDir(fixture.folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    }

    // With modeCelsius false, the -40 to +80 °C range converts to -40 to +176 °F (80 × 9/5 + 32 =
    // 176). The degree sign must print, with no "\F" in its place.
    void fahrenheit()
    {
        PdfFixture fixture;
        fixture.app->settings.modeCelsius = false;
        LoggerRecord &record = fixture.AddLogger(17, Ramp(10));
        const QString path = fixture.folder.filePath("fahrenheit.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        const QString text = PdfFixture::Text(path);
        QVERIFY(text.contains("Fahrenheit"));
        QVERIFY(text.contains("-40 to +176°F"));
        QVERIFY(text.contains("°F"));
        QVERIFY(!text.contains("\\F"));
    }

    // The two 32-bit words at 128 and 132 print as one sixteen-digit hex serial, 1234ABCD then
    // 00000005. Bytes 121 to 123 (7, 4, 21) print as the calibration date 07/04/21. The table's
    // fifth row has index 00005 at elapsed 00:04:00, four 60 s intervals after the first, with
    // wall time 08:04:00.
    void oTubReport()
    {
        PdfFixture fixture;
        fixture.app->settings.pdfstatus = 0x01;
        LoggerRecord &record = fixture.AddLogger(33, Ramp(5), 60, {1.5, 1.25, 1.0, 0.75, 0.5});
        QByteArray &image = PdfFixture::Image(record);
        ImageBytes::SetU32(image, 128, 0x1234ABCD);
        ImageBytes::SetU32(image, 132, 0x5);
        ImageBytes::SetU8(image, 120, 1);
        ImageBytes::SetU8(image, 121, 7);
        ImageBytes::SetU8(image, 122, 4);
        ImageBytes::SetU8(image, 123, 21);
        ImageBytes::SetU16(image, 568, 150);
        ImageBytes::SetU16(image, 6, 0xFFFF);
        const QString path = fixture.folder.filePath("otub.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        QCOMPARE(PdfFixture::Pages(path), 2);
        QVERIFY(PdfFixture::QpdfClean(path));
        const QString summary = PdfFixture::Text(path, 1);
        for (const char *expected : {"Multi-use Smart Logger", "Alarm Status/Statistics",
                                     "Sensor Serial:", "1234ABCD00000005",
                                     "Talverin Manager:", "Calibration Date:", "07/04/21",
                                     "Multiple", "Internal:", "External:", "uJar"})
            QVERIFY2(summary.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(PdfFixture::Bytes(path).contains(PdfFixture::PdfString("1.50V -  50%")));
        // Unlike the TakLcd summary, the oTub summary has no "(p.1)" marker and no software
        // version line, while its table page does carry "(p.2)".
        QVERIFY(!summary.contains("(p.1)"));
        QVERIFY(!summary.contains("Software Version:"));
        const QString table = PdfFixture::Text(path, 2);
        QVERIFY(table.contains("iT°C"));
        QVERIFY(table.contains(QRegularExpression("00005\\s+000 00:04:00\\s+03/05/2021 08:04:00\\s+"
                                                  "2\\.40\\s+0\\.50")));
        QVERIFY(table.contains("Sensor Serial:#1234ABCD00000005"));
        QVERIFY(table.contains("(p.2)"));
    }
};

TALVERIN_TEST(DataReportTest)
#include "DataReportTest.moc"
