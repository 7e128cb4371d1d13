#pragma once

#include <QDateTime>
#include <QtGlobal>
#include <optional>

// A logger's clock keeps no daylight saving: it runs at one offset from UTC, the one it was set
// in. A clock word is read in the offset in force at the time it shows; where a clock change makes
// that time missing (the spring-forward gap) or ambiguous (the autumn's repeated hour), in the
// offset in force before the change. The other words of the same clock are read in that same
// offset, so that they lie the clock's difference from it and a trip's times never run backwards
// nor repeat.
class LoggerClock
{
public:
    // The clock that shows date and time, its offset chosen by the rule above.
    static LoggerClock Showing(const QDate &date, const QTime &time);

    // The instant at which this clock shows date and time, as the computer's local time shows it
    // (LocalTime::Of); invalid when either is.
    QDateTime Read(const QDate &date, const QTime &time) const;
    // The instant as this clock shows it: its date() and time() are the clock's word.
    QDateTime Shown(const QDateTime &instant) const;
    // A clock whose word for the instant, read on its own, is that instant: this one where it
    // can be, else the local time's (a word in the repeated hour's second pass can be neither).
    LoggerClock AnchoredAt(const QDateTime &instant) const;

private:
    explicit LoggerClock(int offsetFromUtc) : offsetFromUtc(offsetFromUtc) {}

    int offsetFromUtc;
};

// A clock word read on its own, by the clock that shows it (02:30 on the night the clocks go from
// 02:00 to 03:00 is 03:30 summer time; 02:30 in the repeated hour is the first, summer-time 02:30).
QDateTime LoggerLocalTime(const QDate &date, const QTime &time);

// The logger clock record (8 bytes): year - 2000, unused, day, month, hour, weekday (1 = Monday),
// second, minute. BCD except the weekday.

// Writes bytes 0 and 2..7 of the clock record at out (byte 1 keeps its value); returns out.
quint8 *DateTimeToBcd(quint8 *out, const QDateTime &dateTime);
// Reads a BCD clock record given as its two little-endian 32-bit words, on its own
// (LoggerLocalTime); invalid when a field is not decimal or not a valid date or time.
QDateTime BcdToDateTime(quint32 word0, quint32 word1);
// The same record read by a given clock.
QDateTime BcdToDateTime(quint32 word0, quint32 word1, const LoggerClock &clock);
// The clock that shows the record; none when the record holds no valid time.
std::optional<LoggerClock> BcdClock(quint32 word0, quint32 word1);
// Clock record helpers on a byte buffer.
QDateTime BcdToDateTime(const quint8 *record);

// Seconds held by a duration date-time (the year counts days from 2000).
quint32 DateTimeToSeconds(const QDateTime &duration);
// Duration date-time of a number of seconds.
QDateTime SecondsToDateTime(qint32 seconds);
// 1 January 2000 at the time of day given in minutes (whole days dropped).
QDateTime MinutesToDateTime(int minutes);
