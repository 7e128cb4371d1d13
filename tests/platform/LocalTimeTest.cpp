#include "common/LocalZone.h"
#include "common/TestRegistry.h"

#include "platform/LocalTime.h"

#include <QTest>

// The computer's local time at instants on either side of clock changes, past 2037 as before,
// worked out by hand from each zone's rules.
class LocalTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void wallClockAtInstants_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("utc");
        QTest::addColumn<QDateTime>("wall"); // the figures the local clock shows
        QTest::addColumn<int>("offset");
        // Instants and wall figures alike as fields of a UTC date-time.
        const auto at = [](int y, int mo, int d, int h, int mi, int s) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
        };
        // Paris: the last Sunday of March, 02:00 CET becomes 03:00 CEST (28/03/2038); the last
        // Sunday of October, 03:00 CEST becomes 02:00 CET (25/10/2099).
        QTest::newRow("Paris 2038 before spring")
            << QByteArray("Europe/Paris") << at(2038, 3, 28, 0, 59, 59)
            << at(2038, 3, 28, 1, 59, 59) << 3600;
        QTest::newRow("Paris 2038 after spring")
            << QByteArray("Europe/Paris") << at(2038, 3, 28, 1, 0, 0) << at(2038, 3, 28, 3, 0, 0)
            << 7200;
        QTest::newRow("Paris 2099 before autumn")
            << QByteArray("Europe/Paris") << at(2099, 10, 25, 0, 59, 59)
            << at(2099, 10, 25, 2, 59, 59) << 7200;
        QTest::newRow("Paris 2099 repeated hour")
            << QByteArray("Europe/Paris") << at(2099, 10, 25, 1, 0, 0) << at(2099, 10, 25, 2, 0, 0)
            << 3600;
        // Sydney: the first Sunday of April, 03:00 AEDT becomes 02:00 AEST (04/04/2038); the
        // first Sunday of October, 02:00 AEST becomes 03:00 AEDT (03/10/2038).
        QTest::newRow("Sydney 2038 before autumn")
            << QByteArray("Australia/Sydney") << at(2038, 4, 3, 15, 59, 59)
            << at(2038, 4, 4, 2, 59, 59) << 39600;
        QTest::newRow("Sydney 2038 repeated hour")
            << QByteArray("Australia/Sydney") << at(2038, 4, 3, 16, 0, 0) << at(2038, 4, 4, 2, 0, 0)
            << 36000;
        QTest::newRow("Sydney 2038 before spring")
            << QByteArray("Australia/Sydney") << at(2038, 10, 2, 15, 59, 59)
            << at(2038, 10, 3, 1, 59, 59) << 36000;
        QTest::newRow("Sydney 2038 after spring")
            << QByteArray("Australia/Sydney") << at(2038, 10, 2, 16, 0, 0)
            << at(2038, 10, 3, 3, 0, 0) << 39600;
        // New York kept summer time before 1970 too.
        QTest::newRow("New York 1965 summer")
            << QByteArray("America/New_York") << at(1965, 7, 1, 12, 0, 0) << at(1965, 7, 1, 8, 0, 0)
            << -14400;
    }
    void wallClockAtInstants()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, utc);
        QFETCH(QDateTime, wall);
        QFETCH(int, offset);
        const LocalZone local(zone);
        const qint64 secs = utc.toSecsSinceEpoch();
        QCOMPARE(LocalTime::OffsetAt(secs), offset);
        for (const QDateTime &shown : {LocalTime::At(secs), LocalTime::Of(utc),
                                       LocalTime::Of(utc.toOffsetFromUtc(-5 * 3600))}) {
            QCOMPARE(shown.toSecsSinceEpoch(), secs);
            QCOMPARE(shown.date(), wall.date());
            QCOMPARE(shown.time(), wall.time());
            QCOMPARE(shown.offsetFromUtc(), offset);
        }
        // An edit takes the wall clock's figures, in a time spec that no zone rule of Qt's judges.
        const QDateTime figures = LocalTime::Figures(utc);
        QCOMPARE(figures.timeSpec(), Qt::UTC);
        QCOMPARE(figures.date(), wall.date());
        QCOMPARE(figures.time(), wall.time());
    }

    void invalidStaysInvalid()
    {
        QVERIFY(!LocalTime::Of(QDateTime()).isValid());
        QVERIFY(!LocalTime::Figures(QDateTime()).isValid());
    }

    // Milliseconds are kept, before 1970 too.
    void millisecondsKept()
    {
        const LocalZone local("Europe/Paris");
        for (const qint64 msecs : {qint64(1234567890123), qint64(-1500)}) {
            const QDateTime shown = LocalTime::Of(QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC));
            QCOMPARE(shown.toMSecsSinceEpoch(), msecs);
        }
    }
};

TALVERIN_TEST(LocalTimeTest)
#include "LocalTimeTest.moc"
