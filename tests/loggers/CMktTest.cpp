/*
 * Checks CMkt, which takes temperatures one Add at a time and gives a single figure from Result,
 * and MktHundredths, which turns that figure into a signed count of hundredths. Result must be
 * within 0.005 of the expected value and is also kept in the result field. The count field follows
 * the number of samples added, and an empty CMkt gives NaN.
 */
#include "common/TestRegistry.h"

#include "loggers/CMkt.h"
#include "loggers/SampleStatistics.h"

#include <QTest>
#include <cmath>

class CMktTest : public QObject
{
    Q_OBJECT

private slots:
    void energyOverR() { QVERIFY(std::abs(CMkt(83.1447).energyOverR - 10000.084) < 0.001); }

    void results_data()
    {
        QTest::addColumn<QList<double>>("temperatures");
        QTest::addColumn<double>("expected");
        QTest::addColumn<qint16>("hundredths");
        QTest::newRow("one sample") << QList<double>{21.5} << 21.5 << qint16(2150);
        QTest::newRow("constant") << QList<double>{4.0, 4.0, 4.0} << 4.0 << qint16(400);
        // Result must lie within 0.005 of 26.26 yet give 2625 hundredths, so it falls between
        // 26.255 and 26.26 and the hundredths are truncated, not rounded.
        QTest::newRow("20 and 30 weigh the warmer")
            << QList<double>{20.0, 30.0} << 26.26 << qint16(2625);
        QTest::newRow("one cold sample") << QList<double>{-18.70} << -18.70 << qint16(-1870);
        QTest::newRow("constant cold")
            << QList<double>{-18.70, -18.70, -18.70, -18.70} << -18.70 << qint16(-1870);
        QTest::newRow("constant -0.01") << QList<double>{-0.01, -0.01} << -0.01 << qint16(-1);
        QTest::newRow("constant 36.60")
            << QList<double>{36.60, 36.60, 36.60} << 36.60 << qint16(3660);
    }
    void results()
    {
        QFETCH(QList<double>, temperatures);
        QFETCH(double, expected);
        QFETCH(qint16, hundredths);
        CMkt mkt(83.1447);
        for (const double t : temperatures)
            mkt.Add(t);
        const double result = mkt.Result();
        // The message prints the actual result, since the tolerance hides how far off it was.
        QVERIFY2(std::abs(result - expected) < 0.005, qPrintable(QString::number(result)));
        QCOMPARE(mkt.result, result);
        QCOMPARE(mkt.count, temperatures.size());
        QCOMPARE(MktHundredths(result), hundredths);
    }

    void hundredthsTruncate()
    {
        // Truncation goes toward zero on both signs, and NaN gives 0.
        QCOMPARE(MktHundredths(26.2599), qint16(2625));
        QCOMPARE(MktHundredths(-26.2599), qint16(-2625));
        QCOMPARE(MktHundredths(qQNaN()), qint16(0));
    }

    void emptyIsNotANumber() { QVERIFY(std::isnan(CMkt(83.1447).Result())); }
};

TALVERIN_TEST(CMktTest)
#include "CMktTest.moc"
