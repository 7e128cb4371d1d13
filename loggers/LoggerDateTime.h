#pragma once

#include <QDateTime>
#include <QtGlobal>

// The logger clock record (8 bytes): year - 2000, unused, day, month, hour, weekday (1 = Monday),
// second, minute. BCD except the weekday.

// Writes bytes 0 and 2..7 of the clock record at out (byte 1 keeps its value); returns out.
quint8 *DateTimeToBcd(quint8 *out, const QDateTime &dateTime);
// Reads a BCD clock record given as its two little-endian 32-bit words; invalid when a field is
// not decimal or not a valid date or time.
QDateTime BcdToDateTime(quint32 word0, quint32 word1);
// Seconds held by a duration date-time (the year counts days from 2000).
quint32 DateTimeToSeconds(const QDateTime &duration);
// Duration date-time of a number of seconds.
QDateTime SecondsToDateTime(qint32 seconds);
// 1 January 2000 at the time of day given in minutes (whole days dropped).
QDateTime MinutesToDateTime(int minutes);

// A logger's clock time as a valid local date-time. Logger clocks keep no daylight saving: a
// time in the spring-forward gap, which Qt marks invalid, is read in the time in force before
// the gap (02:30 on the night the clocks go from 02:00 to 03:00 is 03:30 summer time).
QDateTime LoggerLocalTime(const QDate &date, const QTime &time);

// Clock record helpers on a byte buffer.
QDateTime BcdToDateTime(const quint8 *record);
