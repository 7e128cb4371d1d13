#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

// The process's local time zone switched for one test.
class LocalZone
{
public:
    explicit LocalZone(const QByteArray &zone)
        : saved(qgetenv("TZ")), wasSet(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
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
