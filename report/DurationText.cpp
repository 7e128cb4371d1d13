/*
 * Turns a count of seconds into text. SplitSeconds breaks it into days, hours, minutes and
 * seconds, and each public function picks a printf or translated form for those parts.
 */
#include "report/DurationText.h"

#include <QCoreApplication>

namespace {

struct Split
{
    qint64 days, hours, minutes, seconds;
};

// For example, 90061 gives 1 day, 1 hour, 1 minute and 1 second: 90061 - 86400 = 3661, 3661 / 3600
// = 1, and 61 / 60 = 1.
Split SplitSeconds(qint64 total)
{
    Split split;
    split.days = total / 86400;
    qint64 rest = total - split.days * 86400;
    split.hours = rest / 3600;
    rest -= split.hours * 3600;
    split.minutes = rest / 60;
    split.seconds = rest - split.minutes * 60;
    return split;
}

} // namespace

QString SplitDurationText(qint64 seconds, const char *withDays)
{
    const Split s = SplitSeconds(seconds);
    if (s.days != 0)
        return QString::asprintf(withDays, s.days, s.hours, s.minutes, s.seconds);
    return QString::asprintf("%02lld:%02lld:%02lld", s.hours, s.minutes, s.seconds);
}

const char *const kSecondsForm = QT_TRANSLATE_NOOP("CPdf", "%1 sec");

QString DurationText(qint64 seconds, const QString &secondsForm)
{
    const Split s = SplitSeconds(seconds);
    // The seconds form is used only below one minute: 59 gives "59 sec", while 60 gives
    // "00:01:00".
    if (s.days == 0 && s.hours == 0 && s.minutes == 0)
        return QString(secondsForm).arg(s.seconds);
    return SplitDurationText(seconds);
}

QString DurationText(qint64 seconds)
{
    return DurationText(seconds, QCoreApplication::translate("CPdf", kSecondsForm));
}

QString FormatDuration(qint64 count, qint64 interval)
{
    // The product is formatted with the default two-digit day form.
    return SplitDurationText(count * interval);
}

QString FormatDurationShort(qint64 seconds)
{
    return SplitDurationText(seconds, "%lldd %02lld:%02lld:%02lld");
}

QString LongDurationText(qint64 seconds)
{
    const Split s = SplitSeconds(seconds);
    return QString::asprintf("%03lldd %02lldh%02lldm%02llds", s.days, s.hours, s.minutes,
                             s.seconds);
}
