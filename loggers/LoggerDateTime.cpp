/*
 * Converts between the logger's 8-byte BCD clock records and QDateTime, and picks the fixed UTC
 * offset in which a logger clock word is read. LoggerClock::Showing chooses that offset by probing
 * the local offsets a day either side of the word. Read, Shown and AnchoredAt then use that one
 * offset for every word of a clock. The BcdToDateTime overloads unpack a record's fields before
 * handing them on, and the duration helpers treat a date-time's year as a day count from 2000.
 */
#include "loggers/LoggerDateTime.h"

#include "platform/LocalTime.h"

namespace {

quint8 ToBcd(int value)
{
    const auto v = static_cast<quint8>(value);
    // Adds 6 for each ten to move the tens into the high nibble: 24 gives 24 + 12 = 36 = 0x24.
    // This holds only for 0 to 99.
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
    // Bytes 0 to 3 come from word0 and bytes 4 to 7 from word1, lowest byte first.
    return static_cast<quint8>(word >> (8 * (index % 4)));
}

} // namespace

quint8 *DateTimeToBcd(quint8 *out, const QDateTime &dateTime)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    // The sum, cut to a byte, is year - 2000: 2024 + 48 = 2072, and 2072 mod 256 = 24.
    out[0] = ToBcd(static_cast<quint8>(date.year() + 48));
    out[2] = ToBcd(date.day());
    out[3] = ToBcd(date.month());
    out[4] = ToBcd(time.hour());
    out[5] = static_cast<quint8>(date.dayOfWeek());
    out[6] = ToBcd(time.second());
    out[7] = ToBcd(time.minute());
    return out;
}

namespace {

constexpr qint64 kDay = 86400;

// The date and time a BCD record holds, as fields of a UTC date-time; invalid when a field is not
// decimal or not a valid date or time.
QDateTime BcdFields(quint32 word0, quint32 word1)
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
    return QDateTime(date, time, Qt::UTC);
}

// True when the local clock shows the wall time (seconds of its fields read as UTC) at that
// offset.
bool LocalShowsAt(qint64 wallClock, int offset)
{
    return LocalTime::OffsetAt(wallClock - offset) == offset;
}

} // namespace

LoggerClock LoggerClock::Showing(const QDate &date, const QTime &time)
{
    const qint64 wallClock = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    // A day either side of the wall time lies clear of the change it may sit on.
    const int before = LocalTime::OffsetAt(wallClock - kDay);
    // Spring gap with +1 h before and +2 h after: 02:30 read at +1 h is 01:30 UTC, where the
    // offset is +2 h, and read at +2 h is 00:30 UTC, where it is +1 h. Neither holds, so before is
    // kept and the word reads as 03:30 summer time. In the repeated hour before already holds and
    // wins.
    if (LocalShowsAt(wallClock, before))
        return LoggerClock(before);
    const int after = LocalTime::OffsetAt(wallClock + kDay);
    return LoggerClock(LocalShowsAt(wallClock, after) ? after : before);
}

QDateTime LoggerClock::Read(const QDate &date, const QTime &time) const
{
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return LocalTime::Of(QDateTime(date, time, Qt::OffsetFromUTC, offsetFromUtc));
}

QDateTime LoggerClock::Shown(const QDateTime &instant) const
{
    return instant.toOffsetFromUtc(offsetFromUtc);
}

LoggerClock LoggerClock::AnchoredAt(const QDateTime &instant) const
{
    for (const int offset : {offsetFromUtc, LocalTime::OffsetAt(instant.toSecsSinceEpoch())}) {
        const QDateTime word = instant.toOffsetFromUtc(offset);
        // An offset is taken only when Showing would pick it again from the word it produces, so
        // that word read on its own gives back the instant.
        if (Showing(word.date(), word.time()).offsetFromUtc == offset)
            return LoggerClock(offset);
    }
    return *this;
}

QDateTime LoggerLocalTime(const QDate &date, const QTime &time)
{
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return LoggerClock::Showing(date, time).Read(date, time);
}

QDateTime BcdToDateTime(quint32 word0, quint32 word1)
{
    const QDateTime fields = BcdFields(word0, word1);
    return LoggerLocalTime(fields.date(), fields.time());
}

QDateTime BcdToDateTime(quint32 word0, quint32 word1, const LoggerClock &clock)
{
    const QDateTime fields = BcdFields(word0, word1);
    return clock.Read(fields.date(), fields.time());
}

std::optional<LoggerClock> BcdClock(quint32 word0, quint32 word1)
{
    const QDateTime fields = BcdFields(word0, word1);
    if (!fields.isValid())
        return std::nullopt;
    return LoggerClock::Showing(fields.date(), fields.time());
}

QDateTime BcdToDateTime(const quint8 *record)
{
    // The fourth byte is widened to quint32 before its shift, so a set high bit does not land in
    // an int's sign bit.
    const quint32 word0 = record[0] | record[1] << 8 | record[2] << 16 | quint32(record[3]) << 24;
    const quint32 word1 = record[4] | record[5] << 8 | record[6] << 16 | quint32(record[7]) << 24;
    return BcdToDateTime(word0, word1);
}

quint32 DateTimeToSeconds(const QDateTime &duration)
{
    const QTime time = duration.time();
    // Example: 2003-01-01 01:01:01 gives 3 * 86400 + 3661 = 262861 seconds, which
    // SecondsToDateTime turns back into the same date-time.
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
    // Widened to 64 bits before multiplying, and whole days are dropped: 1500 minutes = 90000 s
    // leaves 3600 s, which is 01:00.
    const qint64 seconds = qint64(minutes) * 60;
    const int rest = static_cast<int>(seconds - (seconds / 86400) * 86400);
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0).addSecs(rest), Qt::LocalTime);
}
