/*
 * Checks the conversions between logger clock records and QDateTime. An 8-byte record holds BCD
 * year past 2000, a free byte, day, month, hour, weekday, second and minute in that order, as
 * encodesBcd's expected strings show; the same fields also come packed into two words. Wall times
 * are read in a zone chosen through LocalZone, and LoggerClock fixes one offset from a start word
 * so later words keep their spacing. Durations and minute counts are coded as local QDateTimes
 * counted from 2000-01-01 00:00.
 */
#include "common/LocalZone.h"
#include "common/TestRegistry.h"

#include "loggers/CTor.h"
#include "loggers/LoggerDateTime.h"

#include <QTest>

namespace {

// Byte 1 gets a marker before encoding so encodesBcd can check that DateTimeToBcd leaves it alone.
QByteArray Record(const QDateTime &dateTime, quint8 unusedByte = 0x5A)
{
    QByteArray bytes(8, '\0');
    bytes[1] = static_cast<char>(unusedByte);
    DateTimeToBcd(reinterpret_cast<quint8 *>(bytes.data()), dateTime);
    return bytes;
}

// Expected values are local times, so each comparison goes through the zone in force.
QDateTime Local(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

} // namespace

class LoggerDateTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void encodesBcd_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QByteArray>("expected");
        // 2020-06-15 14:05:09 becomes 20 5a 15 06 14 01 09 05, with 01 as Monday's weekday and 5a
        // the untouched byte.
        QTest::newRow("Monday 2020-06-15 14:05:09")
            << Local(2020, 6, 15, 14, 5, 9) << QByteArray::fromHex("205a150614010905");
        QTest::newRow("Saturday 2000-01-01")
            << Local(2000, 1, 1, 0, 0, 0) << QByteArray::fromHex("005a010100060000");
        QTest::newRow("2099-12-31 23:59:59")
            << Local(2099, 12, 31, 23, 59, 59) << QByteArray::fromHex("995a311223045959");
        // 2100 is 100 past 2000, which one BCD byte cannot hold; the tens value 10 lands in the
        // high nibble as 0xA0.
        QTest::newRow("2100 is outside BCD")
            << Local(2100, 1, 1, 0, 0, 0) << QByteArray::fromHex("a05a010100050000");
    }
    void encodesBcd()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(QByteArray, expected);
        QCOMPARE(Record(dateTime).toHex(), expected.toHex());
    }

    void decodesBcd_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QDateTime>("expected");
        // The weekday and byte 1 are not checked against the date; a field out of range or not
        // valid BCD, such as the minute 0x5A or erased flash of all FF, gives an invalid
        // QDateTime.
        QTest::newRow("weekday not checked")
            << QByteArray::fromHex("9900311223045959") << Local(2099, 12, 31, 23, 59, 59);
        QTest::newRow("byte 1 ignored")
            << QByteArray::fromHex("20ff150614010905") << Local(2020, 6, 15, 14, 5, 9);
        QTest::newRow("month 0") << QByteArray::fromHex("2000150014010905") << QDateTime();
        QTest::newRow("month 13") << QByteArray::fromHex("2000151314010905") << QDateTime();
        QTest::newRow("hour 24") << QByteArray::fromHex("2000150624010905") << QDateTime();
        QTest::newRow("erased flash") << QByteArray(8, '\xFF') << QDateTime();
        QTest::newRow("minute 0x5A") << QByteArray::fromHex("200015061401095a") << QDateTime();
    }
    void decodesBcd()
    {
        QFETCH(QByteArray, record);
        QFETCH(QDateTime, expected);
        const QDateTime decoded = BcdToDateTime(reinterpret_cast<const quint8 *>(record.data()));
        QCOMPARE(decoded.isValid(), expected.isValid());
        // Rejected records are compared only for validity, since invalid QDateTimes carry no value
        // to match.
        if (expected.isValid())
            QCOMPARE(decoded, expected);
    }

    void decodesFromWords()
    {
        // The words hold the record's bytes low byte first: 0x06150020 is 20 00 15 06 (year, free
        // byte, day, month) and 0x05090114 is 14 01 09 05 (hour, weekday, second, minute).
        QCOMPARE(BcdToDateTime(0x06150020u, 0x05090114u), Local(2020, 6, 15, 14, 5, 9));
    }

    // The logger's clock keeps no daylight saving: a time that a clock change makes missing (the
    // skipped hour) or ambiguous (the repeated hour) is read in the offset in force before the
    // change; a time in the skipped hour is shown one hour later on the summer-time clock.
    void clockChangeTimes_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QTime>("shown");
        // Berlin 02:30 on 2021-03-28 does not exist; read at the winter offset +1 it is 01:30 UTC,
        // which the summer clock shows as 03:30.
        QTest::newRow("Berlin 02:30")
            << "Europe/Berlin" << QDate(2021, 3, 28) << QTime(2, 30) << true
            << QDateTime(QDate(2021, 3, 28), QTime(1, 30), Qt::UTC) << QTime(3, 30);
        QTest::newRow("Berlin 02:00:00")
            << "Europe/Berlin" << QDate(2021, 3, 28) << QTime(2, 0) << true
            << QDateTime(QDate(2021, 3, 28), QTime(1, 0), Qt::UTC) << QTime(3, 0);
        QTest::newRow("Berlin 02:30 in 2026")
            << "Europe/Berlin" << QDate(2026, 3, 29) << QTime(2, 30) << true
            << QDateTime(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC) << QTime(3, 30);
        QTest::newRow("New York 02:59:59")
            << "America/New_York" << QDate(2021, 3, 14) << QTime(2, 59, 59) << true
            << QDateTime(QDate(2021, 3, 14), QTime(7, 59, 59), Qt::UTC) << QTime(3, 59, 59);
        // St John's is at -3:30 before the change, so 02:30 is 06:00 UTC.
        QTest::newRow("St John's 02:30 spring")
            << "America/St_Johns" << QDate(2026, 3, 8) << QTime(2, 30) << true
            << QDateTime(QDate(2026, 3, 8), QTime(6, 0), Qt::UTC) << QTime(3, 30);
        // In the repeated hour the summer offset +2 still applies, so 02:30 is 00:30 UTC and is
        // shown unchanged.
        QTest::newRow("Paris 02:30 autumn is summer time")
            << "Europe/Paris" << QDate(2026, 10, 25) << QTime(2, 30) << false
            << QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC) << QTime(2, 30);
        QTest::newRow("Paris 02:00:00 autumn is summer time")
            << "Europe/Paris" << QDate(2026, 10, 25) << QTime(2, 0) << false
            << QDateTime(QDate(2026, 10, 25), QTime(0, 0), Qt::UTC) << QTime(2, 0);
        QTest::newRow("Paris 03:00 autumn is after the change")
            << "Europe/Paris" << QDate(2026, 10, 25) << QTime(3, 0) << false
            << QDateTime(QDate(2026, 10, 25), QTime(2, 0), Qt::UTC) << QTime(3, 0);
        QTest::newRow("St John's 01:30 autumn is summer time")
            << "America/St_Johns" << QDate(2026, 11, 1) << QTime(1, 30) << false
            << QDateTime(QDate(2026, 11, 1), QTime(4, 0), Qt::UTC) << QTime(1, 30);
        // Past 2037 the zone's rules go on: Paris springs forward on 28/03/2038, Sydney on
        // 03/10/2038 (02:00 AEST to 03:00 AEDT) and falls back on 04/04/2038 (03:00 AEDT to 02:00
        // AEST).
        QTest::newRow("Paris 02:30 in 2038")
            << "Europe/Paris" << QDate(2038, 3, 28) << QTime(2, 30) << true
            << QDateTime(QDate(2038, 3, 28), QTime(1, 30), Qt::UTC) << QTime(3, 30);
        // Sydney is at +10 before its spring change, so 02:30 local falls at 16:30 UTC on the
        // previous day.
        QTest::newRow("Sydney 02:30 spring 2038")
            << "Australia/Sydney" << QDate(2038, 10, 3) << QTime(2, 30) << true
            << QDateTime(QDate(2038, 10, 2), QTime(16, 30), Qt::UTC) << QTime(3, 30);
        QTest::newRow("Sydney 02:30 autumn 2038 is summer time")
            << "Australia/Sydney" << QDate(2038, 4, 4) << QTime(2, 30) << false
            << QDateTime(QDate(2038, 4, 3), QTime(15, 30), Qt::UTC) << QTime(2, 30);
        QTest::newRow("Paris 12:00 summer 2090")
            << "Europe/Paris" << QDate(2090, 7, 14) << QTime(12, 0) << false
            << QDateTime(QDate(2090, 7, 14), QTime(10, 0), Qt::UTC) << QTime(12, 0);
    }
    void clockChangeTimes()
    {
        QFETCH(QString, zone);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(bool, missing);
        QFETCH(QDateTime, instant);
        QFETCH(QTime, shown);
        const LocalZone local(zone.toLatin1());
        // LocalTimeShown reports whether the wall time exists in the zone.
        QCOMPARE(LocalTimeShown(date, time), !missing);
        // Packs two decimal digits into a byte, so 21 becomes 0x21; the array follows encodesBcd's
        // byte order with 0 in the free byte.
        const auto bcd = [](int v) { return quint8(v / 10 * 16 + v % 10); };
        const quint8 record[8] = {bcd(date.year() - 2000), 0,
                                  bcd(date.day()),         bcd(date.month()),
                                  bcd(time.hour()),        quint8(date.dayOfWeek()),
                                  bcd(time.second()),      bcd(time.minute())};
        // CTor's words carry the same fields in plain binary: year past 2000, day and month in the
        // first word, hour, second and minute in the second.
        const quint32 torWord0 =
            quint32(date.year() - 2000) | quint32(date.day()) << 16 | quint32(date.month()) << 24;
        const quint32 torWord1 =
            quint32(time.hour()) | quint32(time.second()) << 16 | quint32(time.minute()) << 24;
        // All three readers must agree on the instant, the date and the time shown.
        for (const QDateTime &decoded : {BcdToDateTime(record), LoggerLocalTime(date, time),
                                         CTor::RtcToDateTime(torWord0, torWord1)}) {
            QVERIFY(decoded.isValid());
            QCOMPARE(decoded.toSecsSinceEpoch(), instant.toSecsSinceEpoch());
            QCOMPARE(decoded.date(), date);
            QCOMPARE(decoded.time(), shown);
        }
    }

    // Once the start is read, the clock's other words lie their clock difference from it: a
    // stop word read on its own would come before the start (spring) or an hour late (autumn).
    void wordsOfOneClock_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("startWord");
        QTest::addColumn<QDateTime>("stopWord");
        QTest::addColumn<QDateTime>("startUtc");
        // The start word 02:30 read at +1 is 01:30 UTC; the stop word 03:00 read alone at +2 would
        // be 01:00 UTC, before the start, but on the start's clock it is 30 minutes later, 02:00
        // UTC.
        QTest::newRow("Paris gap start")
            << "Europe/Paris" << QDateTime(QDate(2026, 3, 29), QTime(2, 30), Qt::UTC)
            << QDateTime(QDate(2026, 3, 29), QTime(3, 0), Qt::UTC)
            << QDateTime(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC);
        QTest::newRow("Paris across spring")
            << "Europe/Paris" << QDateTime(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC)
            << QDateTime(QDate(2026, 3, 29), QTime(4, 0), Qt::UTC)
            << QDateTime(QDate(2026, 3, 29), QTime(0, 30), Qt::UTC);
        QTest::newRow("Paris repeated-hour start")
            << "Europe/Paris" << QDateTime(QDate(2026, 10, 25), QTime(2, 30), Qt::UTC)
            << QDateTime(QDate(2026, 10, 25), QTime(3, 0), Qt::UTC)
            << QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC);
        // The start word 00:30 still falls in St John's summer time at -2:30, so the start is
        // 03:00 UTC.
        QTest::newRow("St John's across autumn")
            << "America/St_Johns" << QDateTime(QDate(2026, 11, 1), QTime(0, 30), Qt::UTC)
            << QDateTime(QDate(2026, 11, 1), QTime(3, 0), Qt::UTC)
            << QDateTime(QDate(2026, 11, 1), QTime(3, 0), Qt::UTC);
        QTest::newRow("Paris across spring 2038")
            << "Europe/Paris" << QDateTime(QDate(2038, 3, 28), QTime(1, 30), Qt::UTC)
            << QDateTime(QDate(2038, 3, 28), QTime(4, 0), Qt::UTC)
            << QDateTime(QDate(2038, 3, 28), QTime(0, 30), Qt::UTC);
        QTest::newRow("Sydney across autumn 2038")
            << "Australia/Sydney" << QDateTime(QDate(2038, 4, 4), QTime(1, 30), Qt::UTC)
            << QDateTime(QDate(2038, 4, 4), QTime(4, 0), Qt::UTC)
            << QDateTime(QDate(2038, 4, 3), QTime(14, 30), Qt::UTC);
    }
    void wordsOfOneClock()
    {
        QFETCH(QString, zone);
        QFETCH(QDateTime, startWord);
        QFETCH(QDateTime, stopWord);
        QFETCH(QDateTime, startUtc);
        const LocalZone local(zone.toLatin1());
        // Showing picks the clock's offset from the start word and Read applies it to every word,
        // so instants are spaced exactly as the words are.
        const LoggerClock clock = LoggerClock::Showing(startWord.date(), startWord.time());
        const QDateTime start = clock.Read(startWord.date(), startWord.time());
        const QDateTime stop = clock.Read(stopWord.date(), stopWord.time());
        QCOMPARE(start.toSecsSinceEpoch(), startUtc.toSecsSinceEpoch());
        QCOMPARE(start.secsTo(stop), startWord.secsTo(stopWord));
        // Written back, each instant is the word it was read from.
        QCOMPARE(clock.Shown(stop).date(), stopWord.date());
        QCOMPARE(clock.Shown(stop).time(), stopWord.time());
        QCOMPARE(clock.Shown(start).time(), startWord.time());
    }

    void durations_data()
    {
        QTest::addColumn<QDateTime>("duration");
        QTest::addColumn<quint32>("seconds");
        // 2003-01-01 01:02:03 gives 3 × 86400 + 3723 = 262923: here the years past 2000 count as
        // whole days, and the next row shows month and day add nothing.
        QTest::newRow("2003-01-01 01:02:03") << Local(2003, 1, 1, 1, 2, 3) << 262923u;
        QTest::newRow("year 2000 is the time of day") << Local(2000, 7, 4, 0, 1, 0) << 60u;
        QTest::newRow("year 3005 counts 5 days") << Local(3005, 1, 1, 0, 0, 0) << 432000u;
        QTest::newRow("2105 counts 105 days") << Local(2105, 1, 1, 0, 0, 10) << 9072010u;
    }
    void durations()
    {
        QFETCH(QDateTime, duration);
        QFETCH(quint32, seconds);
        QCOMPARE(DateTimeToSeconds(duration), seconds);
    }

    void secondsRoundTrip()
    {
        // 90061 seconds is one day plus 3661 seconds, coded as year 2001 at 01:01:01.
        const QDateTime duration = SecondsToDateTime(90061);
        QCOMPARE(duration, Local(2001, 1, 1, 1, 1, 1));
        QCOMPARE(DateTimeToSeconds(duration), 90061u);
        QCOMPARE(SecondsToDateTime(0), Local(2000, 1, 1, 0, 0, 0));
    }

    void minutes_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QDateTime>("expected");
        // Minutes become a time of day on 2000-01-01: 1500 is 1440 + 60, so 01:00, and -60 wraps
        // back from midnight to 23:00.
        QTest::newRow("whole days dropped") << 1500 << Local(2000, 1, 1, 1, 0, 0);
        QTest::newRow("exactly a day") << 1440 << Local(2000, 1, 1, 0, 0, 0);
        QTest::newRow("negative wraps from midnight") << -60 << Local(2000, 1, 1, 23, 0, 0);
    }
    void minutes()
    {
        QFETCH(int, minutes);
        QFETCH(QDateTime, expected);
        QCOMPARE(MinutesToDateTime(minutes), expected);
    }
};

TALVERIN_TEST(LoggerDateTimeTest)
#include "LoggerDateTimeTest.moc"
