/*
 * Gives instants the offset that localtime_r reports for them. OffsetAt asks the system, At and Of
 * attach that offset to seconds or to a date-time, and Figures recasts the wall-clock figures as
 * UTC. When the system cannot convert an instant, its offset is 0.
 */
#include "platform/LocalTime.h"

#include <ctime>

namespace LocalTime {

int OffsetAt(qint64 secsSinceEpoch)
{
    const time_t instant = static_cast<time_t>(secsSinceEpoch);
    tm fields{};
    if (localtime_r(&instant, &fields) == nullptr)
        return 0;
    return static_cast<int>(fields.tm_gmtoff);
}

QDateTime At(qint64 secsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(secsSinceEpoch, Qt::OffsetFromUTC,
                                         OffsetAt(secsSinceEpoch));
}

QDateTime Of(const QDateTime &instant)
{
    if (!instant.isValid())
        return QDateTime();
    const qint64 msecs = instant.toMSecsSinceEpoch();
    // Rounds toward the earlier second, so -1500 ms asks for the offset at -2 s, the second that
    // holds the instant.
    const qint64 secs = msecs >= 0 ? msecs / 1000 : -((-msecs + 999) / 1000);
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, OffsetAt(secs));
}

QDateTime Figures(const QDateTime &instant)
{
    const QDateTime local = Of(instant);
    if (!local.isValid())
        return QDateTime();
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

} // namespace LocalTime
