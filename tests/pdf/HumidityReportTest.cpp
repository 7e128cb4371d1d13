/*
 * Writes full reports for the humidity-capable models 16 and 18. It checks them through pdfimages
 * and pdffonts (run by PdfFixture::Run), extracted text and raw bytes. Page counts and which pages
 * carry an image show how the temperature and humidity channels split across pages. Setting a
 * language and calling InitJapaneseLabels or InitChineseLabels before writing switches fonts,
 * labels and date order.
 */
#include "common/TestRegistry.h"
#include "pdf/PdfFixture.h"

#include <QFileInfo>
#include <QTest>
#include <memory>

namespace {

// Pages that hold an image, from pdfimages -list.
QList<int> ImagePages(const QString &path)
{
    // Two header lines precede the rows of "pdfimages -list", so mid(2) skips them. The first
    // field of each row is its page number. Lines with fewer than two fields, such as the trailing
    // empty one, are ignored.
    QList<int> pages;
    const QStringList lines = PdfFixture::Run("pdfimages", {"-list", path}).split('\n');
    for (const QString &line : lines.mid(2)) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() > 1)
            pages << fields.first().toInt();
    }
    return pages;
}

QString Fonts(const QString &path)
{
    return PdfFixture::Run("pdffonts", {path});
}

QString Normalised(const QString &text)
{
    // NFKC folds compatibility forms, so text extracted from CJK fonts compares equal to the
    // expected strings when both pass through here.
    return text.normalized(QString::NormalizationForm_KC);
}

// Chinese report texts, as the translation catalogue gives them.
const QHash<QString, QString> kChineseTexts{
    {"Specification & Configuration", u8"參數 & 配置"},
    {"Device Name:", u8"設備名稱"},
    {"Maximum Humidity:", u8"最大濕度:"},
    {"Description:", u8"描述:"},
    {"This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F "
     "to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration "
     "chamber of Vorix.",
     u8"此 TakLcd 已在 Vorix 校準室校準。"},
    {"The reference equipment used is traceable to National Institute of Standards and "
     "Technology. Device:",
     u8"參考設備可追溯至國家標準。設備:"},
};

} // namespace

class HumidityReportTest : public QObject
{
    Q_OBJECT

private slots:
    // Temperature goes on page 1 and humidity on page 2, each page with one image. The creation,
    // calibration and Mean Kinetic lines appear only with temperature. "Total Records" counts the
    // 500 samples, and the word boundary keeps 5000 from matching.
    void takLcdMuWithHumidity()
    {
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddHumidityLogger(18, Ramp(500, 4), Ramp(500, 40));
        QByteArray &image = PdfFixture::Image(record);
        ImageBytes::SetU8(image, 562, 0x02);
        ImageBytes::SetU16(image, 532, 6500);
        ImageBytes::SetU16(image, 80 + 444, 4250);
        ImageBytes::SetU16(image, 6, 0xFFFF);
        const QString path = fixture.folder.filePath("humidity.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        QCOMPARE(PdfFixture::Pages(path), 2);
        QVERIFY(PdfFixture::QpdfClean(path));
        QCOMPARE(PdfFixture::Info(path, "Producer"), QString("Talverin Manager 1.20.10"));
        const QString first = PdfFixture::Text(path, 1);
        for (const char *expected :
             {"Multi-use Temp/Hum", "Total Records:", "Temp.", "Maximum Temperature:",
              "File Created by:", "Calibration due:", "1000/44543", "Temperature °C", "(p.1)"})
            QVERIFY2(first.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(first.contains(QRegularExpression("Total Records:\\s+500\\b")));
        const QString second = PdfFixture::Text(path, 2);
        for (const char *expected :
             {"Hum.", "Maximum Humidity:", "+44.90%", "Average Humidity:", "+42.50%", "+65.00%",
              "Humidity %R.H.", "Multiple", "(p.2)", "Description: Fridge 4", "08:19:00"})
            QVERIFY2(second.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(!second.contains("File Created by:"));
        QVERIFY(!second.contains("Calibration due:"));
        QVERIFY(!second.contains("Mean Kinetic"));
        QCOMPARE(ImagePages(path), QList<int>({1, 2}));
    }

    // A humidity scale reaching below zero labels its values -4 ... -1, 0, +1 ... +6.
    void humidityAxisBelowZero_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("TakLcdMu") << 18;
        QTest::newRow("TakMu") << 16;
    }

    void humidityAxisBelowZero()
    {
        QFETCH(int, model);
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddHumidityLogger(quint16(model), Ramp(30, 4), Ramp(30, 0));
        const QString path = fixture.folder.filePath("dry.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        const QString text = PdfFixture::Text(path, 2);
        QVERIFY2(!text.contains("+-"), qPrintable(text));
        // The backslash before %1 escapes the label's sign for the regex, since a bare + would be
        // a quantifier. Labels must stand alone between line start or whitespace and whitespace.
        // The check for "+-" rules out a plus prefixed to a negative label.
        for (const char *label : {"-4", "-1", "+1", "+6"})
            QVERIFY2(text.contains(QRegularExpression(QString("(^|\\s)\\%1\\s").arg(label),
                                                      QRegularExpression::MultilineOption)),
                     label);
    }

    // A device name starting with "mini" drops the due date, the traceability text and the calCert
    // link, and switches to the "has an accuracy" wording.
    void miniHasNoCertificateLink()
    {
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddHumidityLogger(18, Ramp(10, 4), Ramp(10, 40));
        record.deviceName = "miniTakLcdMu";
        const QString path = fixture.folder.filePath("mini.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        const QString text = PdfFixture::Text(path);
        QVERIFY(!text.contains("Calibration due:"));
        QVERIFY(!text.contains("traceable"));
        QVERIFY(text.contains("has an accuracy"));
        QVERIFY(!PdfFixture::Bytes(path).contains("calCert"));
    }

    void deviceTypeWithoutHumidity_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("deviceType");
        // The name goes at 244 in model 16 images and at 164 otherwise. "TakLcdmue" in lower case
        // gives Int., so only the exact "MuE" spelling gives Ext.
        QTest::newRow("18 external") << 18 << "TakLcdMuE"
                                     << "Multi-use Ext.Temp.";
        QTest::newRow("18 lower-case mue") << 18 << "TakLcdmue"
                                           << "Multi-use Int.Temp.";
        QTest::newRow("16 multi-use") << 16 << "TakMu"
                                      << "Multi-use Int.Temp.";
        QTest::newRow("16 single use") << 16 << "Tak"
                                       << "Single use Int.Temp.";
    }

    void deviceTypeWithoutHumidity()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddHumidityLogger(quint16(model), Ramp(20, 4));
        ImageBytes::SetText(PdfFixture::Image(record), model == 16 ? 244 : 164, 17, name);
        const QString path = fixture.folder.filePath("temperature.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        // Without humidity the report is one page with one image, and no "Hum." section.
        QCOMPARE(PdfFixture::Pages(path), 1);
        const QString text = PdfFixture::Text(path);
        QFETCH(QString, deviceType);
        QVERIFY(text.contains(QRegularExpression("Device Type:\\s+" +
                                                 QRegularExpression::escape(deviceType) + "\\s")));
        QVERIFY(!text.contains("Hum."));
        QVERIFY(text.contains(QRegularExpression("Total Records:\\s+20\\b")));
        QCOMPARE(ImagePages(path), QList<int>({1}));
    }

    void takMuWithHumidity()
    {
        PdfFixture fixture;
        // With pdfstatus 0x01, model 16 gives three pages: temperature and humidity summaries with
        // one image each, then readings headed "%RH". 01:39:00 is 99 intervals of 60 s across 100
        // samples.
        fixture.app->settings.pdfstatus = 0x01;
        LoggerRecord &record = fixture.AddHumidityLogger(16, Ramp(100, 4), Ramp(100, 40));
        QByteArray &image = PdfFixture::Image(record);
        ImageBytes::SetU8(image, 198, 0x04);
        ImageBytes::SetU16(image, 170, 3000);
        ImageBytes::SetU8(image, 199, 0x04);
        const QString path = fixture.folder.filePath("takmu.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        QCOMPARE(PdfFixture::Pages(path), 3);
        QVERIFY(PdfFixture::QpdfClean(path));
        const QString first = PdfFixture::Text(path, 1);
        for (const char *expected :
             {"Multi-use Int.Temp/Hum", "This TakMuH with an accuracy",
              "Calibration due:", "01/01/2040", "Software Version:", "01:39:00"})
            QVERIFY2(first.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(!first.contains("File Created by:"));
        const QString second = PdfFixture::Text(path, 2);
        for (const char *expected : {"Hum.", "Maximum Humidity:", "+30.00%", "ALARM",
                                     "This TakMuH with an accuracy", "(p.2)"})
            QVERIFY2(second.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(PdfFixture::Text(path, 3).contains("%RH"));
        QCOMPARE(ImagePages(path), QList<int>({1, 2}));
    }

    void failedSaveWritesNothing_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("18") << 18;
        QTest::newRow("16") << 16;
    }

    // Runs for both models. The path lies in a folder that does not exist, so WriteReport must
    // fail and leave no report file there.
    void failedSaveWritesNothing()
    {
        QFETCH(int, model);
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddHumidityLogger(quint16(model), Ramp(5, 4), Ramp(5, 40));
        const QString path = fixture.folder.filePath("missing/report.pdf");
        QVERIFY(!fixture.WriteReport(record, path));
        QVERIFY(!QFileInfo::exists(path));
    }

    void japaneseFontsAndDates_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("started");
        // Japanese reports print dates year first, so 03/05/21 08:00:00 becomes "21/05/03
        // 08:00:00". Both models are expected to print this, with MS-Mincho embedded.
        QTest::newRow("18") << 18 << "21/05/03 08:00:00";
        QTest::newRow("16") << 16 << "21/05/03 08:00:00";
    }

    void japaneseFontsAndDates()
    {
        QFETCH(int, model);
        PdfFixture fixture;
        fixture.app->settings.language = 9;
        fixture.app->InitJapaneseLabels();
        LoggerRecord &record = fixture.AddHumidityLogger(quint16(model), Ramp(10, 4), Ramp(10, 40));
        const QString path = fixture.folder.filePath("japanese.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        QVERIFY(PdfFixture::QpdfClean(path));
        QVERIFY(Fonts(path).contains("MS-Mincho"));
        const QString text = Normalised(PdfFixture::Text(path));
        QFETCH(QString, started);
        QVERIFY2(text.contains(started), qPrintable(text));
    }

    void chineseFontsAndLabels()
    {
        PdfFixture fixture;
        // The ReportTexts built from kChineseTexts is kept alive until WriteReport returns and
        // released before the checks.
        auto texts = std::make_unique<ReportTexts>(kChineseTexts);
        fixture.app->settings.language = 0;
        fixture.app->InitChineseLabels();
        LoggerRecord &record = fixture.AddHumidityLogger(18, Ramp(10, 4), Ramp(10, 40));
        ImageBytes::SetText(PdfFixture::Image(record), 198, 17, QString::fromUtf8(u8"Kühlraum"));
        const QString path = fixture.folder.filePath("chinese.pdf");
        const bool written = fixture.WriteReport(record, path);
        texts.reset();
        QVERIFY(written);
        QVERIFY(PdfFixture::QpdfClean(path));
        const QString fonts = Fonts(path);
        QVERIFY(fonts.contains("SimSun"));
        QVERIFY(fonts.contains("SimHei"));
        const QString text = Normalised(PdfFixture::Text(path));
        // The expected texts name TakLcdMu and Talverin where the catalogue says TakLcd and Vorix.
        // "Kühlraum" follows "描述:" with no space.
        for (const char *expected : {u8"參數 & 配置", u8"設備名稱", u8"最大濕度", u8"描述:Kühlraum",
                                     u8"此 TakLcdMu 已在 Talverin 校準室校準。",
                                     u8"參考設備可追溯至國家標準。設備:#LS9A0042"})
            QVERIFY2(text.contains(Normalised(QString::fromUtf8(expected))), qPrintable(text));
    }
};

TALVERIN_TEST(HumidityReportTest)
#include "HumidityReportTest.moc"
