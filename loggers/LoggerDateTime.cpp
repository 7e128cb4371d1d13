#include "loggers/LoggerDateTime.h"

namespace {

quint8 ToBcd(int value)
{
    const auto v = static_cast<quint8>(value);
    return static_cast<quint8>(v + 6 * (v / 10));
}

// Two decimal digits of a BCD byte; -1 when either half is not a digit.
int FromBcd(quint8 value)
{
    const int high = value >> 4;
    const int low = value & 0x0F;
    if (high > 9 || low > 9)
        return -1;
    return high * 10 + low;
}

quint8 ByteOf(quint32 word0, quint32 word1, int index)
{
    const quint32 word = index < 4 ? word0 : word1;
    return static_cast<quint8>(word >> (8 * (index % 4)));
}

} // namespace

quint8 *DateTimeToBcd(quint8 *out, const QDateTime &dateTime)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    out[0] = ToBcd(static_cast<quint8>(date.year() + 48));
    out[2] = ToBcd(date.day());
    out[3] = ToBcd(date.month());
    out[4] = ToBcd(time.hour());
    out[5] = static_cast<quint8>(date.dayOfWeek());
    out[6] = ToBcd(time.second());
    out[7] = ToBcd(time.minute());
    return out;
}

QDateTime BcdToDateTime(quint32 word0, quint32 word1)
{
    const int year = FromBcd(ByteOf(word0, word1, 0));
    const int day = FromBcd(ByteOf(word0, word1, 2));
    const int month = FromBcd(ByteOf(word0, word1, 3));
    const int hour = FromBcd(ByteOf(word0, word1, 4));
    const int second = FromBcd(ByteOf(word0, word1, 6));
    const int minute = FromBcd(ByteOf(word0, word1, 7));
    if (year < 0 || day < 0 || month < 0 || hour < 0 || second < 0 || minute < 0)
        return QDateTime();
    const QDate date(2000 + year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return LoggerLocalTime(date, time);
}

QDateTime LoggerLocalTime(const QDate &date, const QTime &time)
{
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid() || !date.isValid() || !time.isValid())
        return local;
    // The clock went on in the time in force before the gap, which the day before still shows.
    const QDateTime dayBefore(date.addDays(-1), time, Qt::LocalTime);
    if (!dayBefore.isValid())
        return QDateTime::fromSecsSinceEpoch(local.toSecsSinceEpoch(), Qt::LocalTime);
    const qint64 wallClock = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    return QDateTime::fromSecsSinceEpoch(wallClock - dayBefore.offsetFromUtc(), Qt::LocalTime);
}

QDateTime BcdToDateTime(const quint8 *record)
{
    const quint32 word0 = record[0] | record[1] << 8 | record[2] << 16 | quint32(record[3]) << 24;
    const quint32 word1 = record[4] | record[5] << 8 | record[6] << 16 | quint32(record[7]) << 24;
    return BcdToDateTime(word0, word1);
}

quint32 DateTimeToSeconds(const QDateTime &duration)
{
    const QTime time = duration.time();
    return static_cast<quint32>(duration.date().year() % 1000) * 86400u +
           static_cast<quint32>(time.hour() * 3600 + time.minute() * 60 + time.second());
}

QDateTime SecondsToDateTime(qint32 seconds)
{
    const qint32 days = seconds / 86400;
    const qint32 rest = seconds - days * 86400;
    return QDateTime(QDate(2000 + days, 1, 1), QTime(0, 0), Qt::LocalTime).addSecs(rest);
}

QDateTime MinutesToDateTime(int minutes)
{
    const qint64 seconds = qint64(minutes) * 60;
    const int rest = static_cast<int>(seconds - (seconds / 86400) * 86400);
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0).addSecs(rest), Qt::LocalTime);
}
