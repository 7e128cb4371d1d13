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
        QTest::newRow("one day and more") << 90061LL << 1LL << "01d 01:01:01"
                                          << "1d 01:01:01";
        QTest::newRow("below an hour") << 59LL << 60LL << "00:59:00"
                                       << "00:59:00";
        QTest::newRow("zero") << 0LL << 60LL << "00:00:00"
                              << "00:00:00";
        QTest::newRow("100 days") << 2400LL << 3600LL << "100d 00:00:00"
                                  << "100d 00:00:00";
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
        QTest::newRow("zero in Fahrenheit") << 0 << false << "+32.00"
                                            << "+0.00";
        QTest::newRow("below zero in Fahrenheit") << -2000 << false << "-4.00"
                                                  << "-20.00";
        QTest::newRow("humidity") << 950 << true << "+9.50"
                                  << "+9.50";
    }
    void valueTexts()
    {
        QFETCH(int, hundredths);
        QFETCH(bool, celsius);
        QFETCH(QString, temperature);
        QFETCH(QString, value);
        QCOMPARE(TemperatureText(qint16(hundredths), celsius), temperature);
        QCOMPARE(HundredthsText(qint16(hundredths)), value);
    }
};

TALVERIN_TEST(ReportTextsTest)
#include "ReportTextsTest.moc"
