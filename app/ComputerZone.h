#pragma once

#include <QByteArray>
#include <QString>

// The time zone the computer keeps its clock in, as the C library finds it: the TZ variable (a
// zone's name, or the path of a zone file, either after an optional ':'), else the system's
// setting (the link that names its zone file, else the file that names its zone).
namespace ComputerZone {

// Where the system keeps its zone files and names its own zone; tests point them at a folder of
// their own.
struct SystemFiles
{
    QString database = QStringLiteral("/usr/share/zoneinfo");
    QString link = QStringLiteral("/etc/localtime");
    QString nameFile = QStringLiteral("/etc/timezone");
};
void SetSystemFiles(const SystemFiles &files);

// What the computer names: the TZ variable as it is set (tzSet false without one).
struct Naming
{
    bool tzSet = false;
    QByteArray tz;
};
Naming OfComputer();

// The id of the zone that naming gives, one Qt knows; empty when it gives none.
QString Named(const Naming &naming);

} // namespace ComputerZone
