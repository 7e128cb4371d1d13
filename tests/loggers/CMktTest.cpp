#include "common/TestRegistry.h"

#include "loggers/CMkt.h"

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
        QTest::newRow("one sample") << QList<double>{21.5} << 21.5;
        QTest::newRow("constant") << QList<double>{4.0, 4.0, 4.0} << 4.0;
        QTest::newRow("20 and 30 weigh the warmer") << QList<double>{20.0, 30.0} << 26.26;
    }
    void results()
    {
        QFETCH(QList<double>, temperatures);
        QFETCH(double, expected);
        CMkt mkt(83.1447);
        for (const double t : temperatures)
            mkt.Add(t);
        const double result = mkt.Result();
        QVERIFY2(std::abs(result - expected) < 0.005, qPrintable(QString::number(result)));
        QCOMPARE(mkt.result, result);
        QCOMPARE(mkt.count, temperatures.size());
    }

    void emptyIsNotANumber() { QVERIFY(std::isnan(CMkt(83.1447).Result())); }
};

TALVERIN_TEST(CMktTest)
#include "CMktTest.moc"
