#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QTimeZone>

struct SettingsRecord;

// The loggers' clock zone as the preferences keep it: the zones they list, the one they show for
// the stored name, and its packed offset.
namespace PreferenceZone {

// Qt's zones, with the stored one added in its place when it is one of the system's zones that Qt
// lists by another name only (the computer's "Etc/UTC", an older name), so that the stored zone
// stays the one shown.
QList<QByteArray> Listed(const QByteArray &stored);

// The zone the list shows for the stored name: itself when listed, else the list's first.
QByteArray Shown(const QList<QByteArray> &zones, const QByteArray &stored);

// Whether zone keeps daylight-saving time at instant: a time ahead of its standard time. Zone data
// that keeps the winter as a daylight time behind standard (Europe/Dublin, Africa/Casablanca in
// Ramadan) is in standard time then, as its clocks read.
bool InDaylightTime(const QTimeZone &zone, const QDateTime &instant);

// The packed offset of zone at instant: bits 0-1 quarter hours, bit 2 west of UTC, bit 3
// daylight-saving time in force, bits 4 and up whole hours. The standard part is the offset at
// that instant less the daylight hour when daylight-saving time is in force, so that the part and
// the hour add up to the offset, whatever the zone's own standard offset (a daylight time of two
// hours in Antarctica/Troll, of half an hour in Australia/Lord_Howe).
int PackGmt(const QTimeZone &zone, const QDateTime &instant);

// The settings take the zone the preferences show for their stored one, by its id, and its
// packed offset at instant; a zone Qt cannot use leaves them as they are.
void Take(SettingsRecord &settings, const QTimeZone &zone, const QDateTime &instant);

// At a first start: the zone the preferences would show for the stored name, taken now.
void TakeShown(SettingsRecord &settings);

} // namespace PreferenceZone
