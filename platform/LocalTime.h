#pragma once

#include <QDateTime>
#include <QtGlobal>

// The computer's local time, by the system's zone rules as localtime_r applies them, at every
// instant a 64-bit time_t holds. Qt 5's own local time guesses the rules past 2037 and keeps no
// daylight saving before 1970; every time the program shows is made here instead.
namespace LocalTime {

// The zone's offset from UTC, in seconds, at the instant.
int OffsetAt(qint64 secsSinceEpoch);

// The instant as the local clock shows it: a date-time at the zone's offset then, so that its
// date() and time() are the wall clock's. Where the wall time repeats (the hour the clocks go
// back), the two instants keep their own offsets and show the same figures.
QDateTime At(qint64 secsSinceEpoch);
// The same for an instant given as a date-time of any time spec (milliseconds kept); invalid
// when it is.
QDateTime Of(const QDateTime &instant);

// The instant's wall time as a date-time edit takes it: the figures of Of(instant) carried in a
// UTC date-time, which no zone rule of Qt's judges (Qt's own local time takes 02:30 of a day past
// 2037 for a time the clocks skip). The edits of local times keep the UTC time spec and show
// these figures as they are; a time typed into one is read back from its figures with
// LoggerLocalTime. Invalid when the instant is.
QDateTime Figures(const QDateTime &instant);

} // namespace LocalTime
