/*
 * Table-driven Qt tests check the helpers that turn durations, temperatures, hundredths and
 * two-decimal values into text. Each _data slot adds typed columns and named rows. QtTest then
 * runs the matching slot once per row. In that slot, QFETCH reads each column by name and type,
 * and QCOMPARE checks each helper's output against the expected string. The class is handed to
 * TALVERIN_TEST at the end, and the moc include supplies the meta-object code that its slots need.
 */
#include "common/TestRegistry.h"

#include "report/DurationText.h"
#include "report/ValueText.h"

#include <QTest>

// The duration and value texts that the report table and the PDFs share.
class ReportTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void formatDuration_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("interval");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortText");
        // Count times interval gives seconds: 90061 × 1 is 86400 + 3661, which is one day, one
        // hour, one minute and one second. The long form pads the day count to two digits and the
        // short form does not.
        QTest::newRow("one day and more") << 90061LL << 1LL << "01d 01:01:01"
                                          << "1d 01:01:01";
        QTest::newRow("below an hour") << 59LL << 60LL << "00:59:00"
                                       << "00:59:00";
        QTest::newRow("zero") << 0LL << 60LL << "00:00:00"
                              << "00:00:00";
        // 2400 hours are 8,640,000 seconds, exactly 100 days, and three-digit days appear unpadded
        // in both forms.
        QTest::newRow("100 days") << 2400LL << 3600LL << "100d 00:00:00"
                                  << "100d 00:00:00";
        // 65535 × 100000 = 6,553,500,000 seconds, which is past the 32-bit range. That is 75850
        // days (6,553,440,000 seconds) plus 60,000 seconds, or 16:40:00.
        QTest::newRow("beyond 32 bits") << 65535LL << 100000LL << "75850d 16:40:00"
                                        << "75850d 16:40:00";
    }
    void formatDuration()
    {
        QFETCH(qint64, count);
        QFETCH(qint64, interval);
        QFETCH(QString, text);
        QFETCH(QString, shortText);
        QCOMPARE(FormatDuration(count, interval), text);
        // The short form receives only the product, so each row also checks that both signatures
        // agree on the same total.
        QCOMPARE(FormatDurationShort(count * interval), shortText);
    }

    void valueTexts_data()
    {
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("value");
        QTest::newRow("positive") << 525 << true << "+5.25"
                                  << "+5.25";
        QTest::newRow("negative") << -325 << true << "-3.25"
                                  << "-3.25";
        // With celsius false, TemperatureText converts to Fahrenheit, so 0 becomes +32.00 and
        // -20.00 becomes -4.00. HundredthsText shows the raw hundredths with an explicit sign in
        // either case.
        QTest::newRow("zero in Fahrenheit") << 0 << false << "+32.00"
                                            << "+0.00";
        QTest::newRow("below zero in Fahrenheit") << -2000 << false << "-4.00"
                                                  << "-20.00";
        QTest::newRow("humidity") << 950 << true << "+9.50"
                                  << "+9.50";
        // -17.78 °C is -0.004 °F: no sign on a figure that reads zero.
        QTest::newRow("-0.004 in Fahrenheit") << -1778 << false << "+0.00"
                                              << "-17.78";
        // -17.79 °C is about -0.022 °F, which rounds to -0.02 and so keeps its minus sign.
        QTest::newRow("-0.022 in Fahrenheit") << -1779 << false << "-0.02"
                                              << "-17.79";
    }
    void valueTexts()
    {
        QFETCH(int, hundredths);
        QFETCH(bool, celsius);
        QFETCH(QString, temperature);
        QFETCH(QString, value);
        // The qint16 cast limits rows to -32768..32767 hundredths, and every row here fits.
        QCOMPARE(TemperatureText(qint16(hundredths), celsius), temperature);
        QCOMPARE(HundredthsText(qint16(hundredths)), value);
    }

    // Every value shown with two decimals: rounded from its binary value, right-aligned in the
    // width asked, and never "-0.00".
    void decimalTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::newRow("average of -0.004") << -0.004 << 0 << "0.00";
        QTest::newRow("negative zero") << -0.0 << 0 << "0.00";
        QTest::newRow("-0.005 rounds away from zero") << -0.005 << 0 << "-0.01";
        QTest::newRow("0.004") << 0.004 << 0 << "0.00";
        QTest::newRow("-0.004 in five") << -0.004 << 5 << " 0.00";
        // Width is a minimum: the six-character -12.34 overflows width 5 and is not cut.
        QTest::newRow("-12.34 in five") << -12.34 << 5 << "-12.34";
        // 2.675 has no exact binary form and is stored slightly below it, so it rounds down to
        // 2.67.
        QTest::newRow("2.675 from its binary value") << 2.675 << 0 << "2.67";
        QTest::newRow("-100.004") << -100.004 << 0 << "-100.00";
        // NaN and infinity print in lower case and are padded like numbers, so two spaces make
        // "nan" five characters wide.
        QTest::newRow("not a number in five") << qQNaN() << 5 << "  nan";
        QTest::newRow("minus infinity") << -qInf() << 0 << "-inf";
    }
    void decimalTexts()
    {
        QFETCH(double, value);
        QFETCH(int, width);
        QFETCH(QString, text);
        QCOMPARE(DecimalText(value, width), text);
    }
};

// The moc include below is needed because Q_OBJECT is declared in this .cpp file.
TALVERIN_TEST(ReportTextsTest)
#include "ReportTextsTest.moc"
