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

// What the computer names: the TZ variable as it is set (tzSet false without one), or as the
// program was started with it where KeepReadableZone replaced it.
struct Naming
{
    bool tzSet = false;
    QByteArray tz;
};
Naming OfComputer();

// The TZ under which the C library (tzset, localtime_r) and Qt's system zone read nothing but the
// system's own entries: naming as it is when it names no file, the system's link, a name inside
// the zone folder or a rule (a relative value without a ".." step), or the path of a zone of the
// database (a path under it, or a link leading there); else "UTC", what the C library makes of a
// zone file it cannot read. A FIFO, a device or a file elsewhere is never opened.
Naming Readable(const Naming &naming);
// Sets TZ to Readable(OfComputer()) and removes TZDIR: zones are read from the system's zone
// folder alone. Called first thing in main, before anything reads the local time.
void KeepReadableZone();

// The id of the zone that naming gives, one Qt knows; empty when it gives none.
QString Named(const Naming &naming);

} // namespace ComputerZone
