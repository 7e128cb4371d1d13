/*
 * Checks, without a window, the ConfigPage helpers that turn a logger image's raw numbers into
 * what the configuration tab shows and back. They cover temperatures and humidity kept as signed
 * hundredths, battery pictures and the low-battery limit, the memory and firmware texts, the
 * longest recording, the stop delay edit, and the production year and certificate links.
 * Table-driven slots fill a _data table of inputs and expected outputs, and QTest runs the slot of
 * the same name once per row. kTakBatteryScale is the one value the slots share.
 */
#include "common/TestRegistry.h"

#include "configtab/ConfigPage.h"
#include "loggers/LoggerDateTime.h"

#include <QTest>

using namespace ConfigPage;

// QTest columns and QFETCH carry values through QVariant, which needs the Unit enum registered as
// a metatype.
Q_DECLARE_METATYPE(ConfigPage::Unit)

namespace {

// A Tak family's battery: empty at 2.60 V, full at 3.00 V, a new file at 2.90 V.
constexpr BatteryScale kTakBatteryScale = {0xFFFF, 260, 40, 290};

} // namespace

class ConfigPageTest : public QObject
{
    Q_OBJECT

private slots:
    void storedValueRoundsToHundredths_data()
    {
        QTest::addColumn<double>("shown");
        QTest::addColumn<ConfigPage::Unit>("unit");
        QTest::addColumn<int>("stored");
        QTest::newRow("2.3 degC") << 2.3 << Unit::Celsius << 230;
        QTest::newRow("-18.7 degC") << -18.7 << Unit::Celsius << -1870;
        // Values are stored as hundredths of a Celsius degree. 98.6 °F is (98.6 − 32) × 5/9 =
        // 37.00 °C, stored as 3700; 46.4 °F gives 8.00 °C, stored as 800; −40 °F equals −40 °C,
        // stored as −4000.
        QTest::newRow("98.6 degF") << 98.6 << Unit::Fahrenheit << 3700;
        QTest::newRow("32 degF") << 32.0 << Unit::Fahrenheit << 0;
        QTest::newRow("-40 degF") << -40.0 << Unit::Fahrenheit << -4000;
        QTest::newRow("46.4 degF") << 46.4 << Unit::Fahrenheit << 800;
        QTest::newRow("humidity 45.5") << 45.5 << Unit::Plain << 4550;
        // 1000 × 100 = 100000 does not fit a signed 16-bit value, and the row expects it held at
        // 32767.
        QTest::newRow("beyond 16 bits") << 1000.0 << Unit::Plain << 32767;
    }
    void storedValueRoundsToHundredths()
    {
        QFETCH(double, shown);
        QFETCH(ConfigPage::Unit, unit);
        QFETCH(int, stored);
        QCOMPARE(int(StoredValue(shown, unit)), stored);
    }

    void shownValueInDisplayUnit()
    {
        // This is the reverse way: 3000 hundredths is 30.00 °C, shown as 30 × 9/5 + 32 = 86 °F.
        QCOMPARE(ShownValue(3000, Unit::Fahrenheit), 86.0);
        QCOMPARE(ShownValue(-1870, Unit::Celsius), -18.7);
        QCOMPARE(ShownValue(4550, Unit::Plain), 45.5);
    }

    void batteryPictures_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("picture");
        // With empty at 260 and a new file at 290, the rows fix the steps: 290 gives 4, 289 and
        // 280 give 3, 270 gives 2, 269 and 260 give 1, 259 gives 0, and 320, above full, still
        // gives 4.
        QTest::newRow("290") << 290 << 4;
        QTest::newRow("289") << 289 << 3;
        QTest::newRow("280") << 280 << 3;
        QTest::newRow("270") << 270 << 2;
        QTest::newRow("269") << 269 << 1;
        QTest::newRow("260") << 260 << 1;
        QTest::newRow("259") << 259 << 0;
        QTest::newRow("above full") << 320 << 4;
    }
    void batteryPictures()
    {
        QFETCH(int, level);
        QFETCH(int, picture);
        QCOMPARE(BatteryStyle(quint16(level), kTakBatteryScale),
                 QString("image: url(:/Pictures/batt%1.png)").arg(picture));
    }

    // A Tak logger below 2.70 V is not configured.
    void lowBatteryRefusesConfiguration_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("tooLow");
        QTest::newRow("empty") << 0 << true;
        QTest::newRow("269") << 269 << true;
        QTest::newRow("270") << 270 << false;
        QTest::newRow("new file") << 290 << false;
    }
    void lowBatteryRefusesConfiguration()
    {
        QFETCH(int, level);
        QFETCH(bool, tooLow);
        // The limit includes 270: 269 is too low and 270 is not; an empty reading of 0 is refused
        // too.
        QCOMPARE(kTakBatteryScale.TooLowToConfigure(quint16(level)), tooLow);
    }

    void memoryText_data()
    {
        QTest::addColumn<int>("recorded");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<bool>("leadingBlank");
        QTest::addColumn<bool>("zeroWhenEmpty");
        QTest::addColumn<QString>("text");
        // 5000 of 20216 is 24.7%, cut to 24 rather than rounded. leadingBlank puts a space after
        // the label; without a capacity the label stands alone, unless zeroWhenEmpty asks for 0%
        // 0/0.
        QTest::newRow("percentage truncated")
            << 5000 << 20216 << true << false << "Memory Used: 24% 5000/20216";
        QTest::newRow("no capacity") << 0 << 0 << true << false << "Memory Used:";
        QTest::newRow("oTub form") << 100 << 1000 << false << true << "Memory Used:10% 100/1000";
        QTest::newRow("oTub without capacity") << 0 << 0 << false << true << "Memory Used:0% 0/0";
    }
    void memoryText()
    {
        QFETCH(int, recorded);
        QFETCH(int, capacity);
        QFETCH(bool, leadingBlank);
        QFETCH(bool, zeroWhenEmpty);
        QFETCH(QString, text);
        QCOMPARE(MemoryText("Memory Used:", quint16(recorded), quint16(capacity), leadingBlank,
                            zeroWhenEmpty),
                 text);
    }

    void firmwareText()
    {
        QByteArray image(600, '\0');
        // Bytes 2 and 3 give the major and minor figures, so 1 and 20 give 1.20. The byte at the
        // offset passed (286 here) adds a letter, and a NUL there adds none.
        image[2] = 1;
        image[3] = 20;
        image[286] = 'b';
        QCOMPARE(VxlFile::FirmwareText(image, 286), QString("1.20b"));
        image[286] = '\0';
        QCOMPARE(VxlFile::FirmwareText(image, 286), QString("1.20"));
    }

    void maxDurationText_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("wordsPerSample");
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("text");
        const QString format = "yyyy'd' hh'h'mm'm'ss's'";
        // 20216 samples × 60 s = 1212960 s = 14 d 0 h 56 min; 12792 × 60 s = 767520 s = 8 d 21 h
        // 12 min.
        QTest::newRow("TakLcd 60 s") << 20216 << 60 << 1 << false << "(=014d 00h56m00s max.)";
        QTest::newRow("TakMu 60 s") << 12792 << 60 << 1 << false << "(=008d 21h12m00s max.)";
        // Two words a sample halve the samples: 10108 × 60 s = 7 d 28 min. Zero words a sample
        // leaves the count undivided.
        QTest::newRow("two words halve") << 20216 << 60 << 2 << false << "(=007d 00h28m00s max.)";
        QTest::newRow("no words: not divided")
            << 20216 << 60 << 0 << false << "(=014d 00h56m00s max.)";
        QTest::newRow("German ends in s") << 12792 << 60 << 1 << true << "(=008d 21h12m00s max.)";
        // 65535 × 86400 s is far beyond three figures of days, so the text is held at 999d
        // 23h59m59s.
        QTest::newRow("long interval stays in range")
            << 65535 << 86400 << 1 << false << "(=999d 23h59m59s max.)";
    }
    void maxDurationText()
    {
        QFETCH(int, capacity);
        QFETCH(int, interval);
        QFETCH(int, wordsPerSample);
        QFETCH(bool, german);
        QFETCH(QString, text);
        const qint64 seconds = MaxDurationSeconds(quint16(capacity), interval, wordsPerSample);
        QCOMPARE(MaxDurationText(seconds, "yyyy'd' hh'h'mm'm'ss's'", german), text);
    }

    void stopDelayKeepsDaysInMilliseconds_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("shown");
        // The edit keeps whole days in the milliseconds, read back with zzz: 1056600 s = 12 ×
        // 86400 s + 5 h 30 min. StopDelaySeconds must give back the same seconds.
        QTest::newRow("12 days 5 h 30 min") << qint64(1056600) << "012d 05h30m00s";
        QTest::newRow("zero") << qint64(0) << "000d 00h00m00s";
        QTest::newRow("365 days") << qint64(31536000) << "365d 00h00m00s";
    }
    void stopDelayKeepsDaysInMilliseconds()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, shown);
        const QDateTime value = StopDelayEditValue(seconds);
        QCOMPARE(value.toString("zzz'd' hh'h'mm'm'ss's'"), shown);
        QCOMPARE(StopDelaySeconds(value), seconds);
    }

    void productionYearAndLinks()
    {
        // The year comes from one character: '8' gives 2018, '9' gives 2019, '5' gives 2025 and
        // 'A' gives 2020.
        QCOMPARE(ProductionYear('8'), 2018);
        QCOMPARE(ProductionYear('9'), 2019);
        QCOMPARE(ProductionYear('5'), 2025);
        QCOMPARE(ProductionYear('A'), 2020);
        // The double quote in the serial appears percent-encoded as %22, and the file sits under
        // the 2019 folder. With the last argument true, the link names the calCert file after the
        // model instead.
        const QString link = StatementLink("TakLcdMu", "1M91\"x", false);
        QVERIFY(link.contains("Vorix/2019/TalverinStatementOfAccuracy_1M91%22x.pdf\""));
        QVERIFY(link.endsWith(">Statement of Accuracy</a>"));
        QVERIFY(StatementLink("TakLcdMu", "1M84", true)
                    .contains("Vorix/calCert/TalverinStatementOfAccuracy_TakLcdMu.pdf"));
        // A slash in the report name is percent-encoded as %2F, so it adds no folder to the path.
        QVERIFY(CalibrationReportLink("A/B").contains("/bramo/calCert/CalCert_A%2FB_Latest.pdf\""));
    }
};

TALVERIN_TEST(ConfigPageTest)
#include "ConfigPageTest.moc"
