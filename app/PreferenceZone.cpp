/*
 * Lists Qt's zone ids, picks the id to show for a stored name, and packs a zone's offset into the
 * settings' GMT bit field. TakeShown chains these steps: it lists zones around the stored name,
 * picks the shown id, and resolves it through SystemZones. Take then stores that id and the packed
 * offset at the current time.
 */
#include "app/PreferenceZone.h"

#include "app/SettingsBits.h"
#include "app/SettingsRecord.h"
#include "platform/SystemZones.h"

#include <algorithm>
#include <cstdlib>

namespace PreferenceZone {

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerQuarter = 900;

} // namespace

QList<QByteArray> Listed(const QByteArray &stored)
{
    QList<QByteArray> zones = QTimeZone::availableTimeZoneIds();
    if (!zones.contains(stored) && SystemZones::Zone(stored).isValid())
        zones.insert(std::lower_bound(zones.begin(), zones.end(), stored), stored);
    return zones;
}

QByteArray Shown(const QList<QByteArray> &zones, const QByteArray &stored)
{
    if (zones.contains(stored))
        return stored;
    // The result is empty when Qt lists no zones at all.
    return zones.isEmpty() ? QByteArray() : zones.first();
}

bool InDaylightTime(const QTimeZone &zone, const QDateTime &instant)
{
    return zone.hasDaylightTime() && zone.isDaylightTime(instant) &&
           zone.daylightTimeOffset(instant) > 0;
}

// The standard part is packed by its sign and its size, so that a part west of UTC keeps its sign
// under an hour (-0:30) and its minutes past the hour (-3:15, -3:45).
int PackGmt(const QTimeZone &zone, const QDateTime &instant)
{
    const bool daylight = InDaylightTime(zone, instant);
    const int standard = zone.offsetFromUtc(instant) - (daylight ? kSecondsPerHour : 0);
    const int seconds = std::abs(standard);
    // Example: an offset of -3:45 (-13500 s) with no daylight time gives 13500 s, which is 3 hours
    // with a 2700 s remainder. That remainder is 3 quarters, so gmt is 3 << kHoursShift | 3, and
    // then Negative is set.
    int gmt = (seconds / kSecondsPerHour) << Gmt::kHoursShift |
              ((seconds % kSecondsPerHour) / kSecondsPerQuarter & Gmt::QuarterHours);
    Gmt::Set(gmt, Gmt::Negative, standard < 0);
    Gmt::Set(gmt, Gmt::Daylight, daylight);
    return gmt;
}

void Take(SettingsRecord &settings, const QTimeZone &zone, const QDateTime &instant)
{
    if (!zone.isValid())
        return;
    settings.timeZone = QString::fromLatin1(zone.id());
    settings.GMT = PackGmt(zone, instant);
}

void TakeShown(SettingsRecord &settings)
{
    const QByteArray stored = settings.timeZone.toLatin1();
    // The current time is used, so the daylight bit matches the date of this start.
    Take(settings, SystemZones::Zone(Shown(Listed(stored), stored)), QDateTime::currentDateTime());
}

} // namespace PreferenceZone
