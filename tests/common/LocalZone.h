#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <QtGlobal>
#include <ctime>

// The process's local time zone switched for one test: TZ set to zone, or unset.
class LocalZone
{
public:
    explicit LocalZone(const QByteArray &zone, bool set = true)
        : saved(qgetenv("TZ")), wasSet(qEnvironmentVariableIsSet("TZ"))
    {
        if (set)
            qputenv("TZ", zone);
        else
            qunsetenv("TZ");
        tzset();
    }
    ~LocalZone()
    {
        if (wasSet)
            qputenv("TZ", saved);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray saved;
    bool wasSet;
};

// Whether the local clock ever shows the date and time: false in the hour skipped in spring.
// Asked of the C library (mktime moves a missing time past the gap), at any date.
inline bool LocalTimeShown(const QDate &date, const QTime &time)
{
    tm fields{};
    fields.tm_year = date.year() - 1900;
    fields.tm_mon = date.month() - 1;
    fields.tm_mday = date.day();
    fields.tm_hour = time.hour();
    fields.tm_min = time.minute();
    fields.tm_sec = time.second();
    fields.tm_isdst = -1;
    const time_t instant = mktime(&fields);
    tm shown{};
    localtime_r(&instant, &shown);
    return shown.tm_mday == date.day() && shown.tm_hour == time.hour() &&
           shown.tm_min == time.minute() && shown.tm_sec == time.second();
}

// The local clock's figures at an instant in a strftime format ("%d/%m/%Y %H:%M:%S"), as the C
// library gives them.
inline QString LocalWallText(qint64 secsSinceEpoch, const char *format)
{
    const time_t instant = static_cast<time_t>(secsSinceEpoch);
    tm fields{};
    localtime_r(&instant, &fields);
    char text[64];
    const size_t length = strftime(text, sizeof text, format, &fields);
    return QString::fromLatin1(text, int(length));
}
