#include "pdf/CPdf.h"

#include "app/CMainApp.h"
#include "views/DurationText.h"

namespace {

QString SignedHundredths(double value)
{
    return QString::asprintf("+%3.2f", value).replace("+-", "-");
}

// Seconds of a duration carried as a date-time whose year counts the days from 2000.
qint64 DurationSeconds(const QDateTime &duration)
{
    return qint64(duration.date().year() - 2000) * 86400 + QTime(0, 0).secsTo(duration.time());
}

} // namespace

CPdf::CPdf(CMainApp *parent)
    : QObject(parent), parent(parent),
      unit(parent->settings.modeCelsius ? QStringLiteral("°C") : QStringLiteral("°F"))
{
}

QString CPdf::TemperatureToString(qint16 hundredths) const
{
    double value = hundredths / 100.0;
    if (!parent->settings.modeCelsius)
        value = value * 9 / 5 + 32;
    return SignedHundredths(value);
}

QString CPdf::ValueToString(qint16 hundredths)
{
    return SignedHundredths(hundredths / 100.0);
}

QString CPdf::DurationToString(const QDateTime &duration)
{
    return DurationText(DurationSeconds(duration));
}

QString CPdf::DurationToStringPadded(const QDateTime &duration)
{
    const QString text = SplitDurationText(DurationSeconds(duration));
    return DurationSeconds(duration) < 86400 ? "    " + text : text;
}
