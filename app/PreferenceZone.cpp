#include "app/PreferenceZone.h"

#include "app/SettingsBits.h"
#include "app/SettingsRecord.h"
#include "platform/SystemZones.h"

#include <algorithm>
#include <cstdlib>

namespace PreferenceZone {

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
    return zones.isEmpty() ? QByteArray() : zones.first();
}

int PackGmt(const QTimeZone &zone, const QDateTime &instant)
{
    const int standard = zone.standardTimeOffset(instant);
    const int seconds = std::abs(standard);
    int gmt = (seconds / 3600) << Gmt::kHoursShift | ((seconds % 3600) / 900 & Gmt::QuarterHours);
    Gmt::Set(gmt, Gmt::Negative, standard < 0);
    Gmt::Set(gmt, Gmt::Daylight, zone.hasDaylightTime() && zone.isDaylightTime(instant));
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
    Take(settings, SystemZones::Zone(Shown(Listed(stored), stored)), QDateTime::currentDateTime());
}

} // namespace PreferenceZone
