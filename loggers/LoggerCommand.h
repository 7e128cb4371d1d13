#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The command file of a logger volume: command lines, their files and the
// sensor reading the logger writes back.
class LoggerCommand
{
public:
    // Command lines of the Tak families.
    static constexpr char reset[] = ".FF\r\n";
    static constexpr char stopRecording[] = ".2000\r\n";
    static constexpr char turnOff[] = ".04\r\n";
    static constexpr char prepareUpgrade[] = ".FD\r\n"; // before the firmware is written
    // System command lines of the oTub family: after a configuration ".0C", then ".0B00"; for a
    // firmware upgrade ".0B01" before the firmware is written, ".08" and ".26" after it. The
    // restored configuration of an upgrade is followed by ".0B00" alone.
    static constexpr char oTubConfigured[] = ".0C\r\n";
    static constexpr char oTubUpgradeOff[] = ".0B00\r\n";
    static constexpr char oTubUpgradeOn[] = ".0B01\r\n";
    static constexpr char oTubFirmwareWritten[] = ".08\r\n";
    static constexpr char oTubFirmwareRestart[] = ".26\r\n";

    // "CMD.TXT" beside the data file at dataFilePath.
    static QString CommandFilePath(const QString &dataFilePath);
    // "SYSTEM/CMD.TXT" below the folder of the data file at dataFilePath.
    static QString SystemCommandFilePath(const QString &dataFilePath);

    // Writes text (Latin-1) to the command file beside the data file at path.
    static bool Send(const QString &dataFilePath, const QString &text);
    // Writes "CMD.TXT" followed by text (Latin-1) to the command file itself.
    static bool SendSystem(const QString &commandFilePath, const QString &text);

    // Sets the clock of a Tak-family logger to the wall-clock time of zoneId
    // (the local time when zoneId names none of the system's zones).
    static bool SendClock(const QString &dataFilePath, const QByteArray &zoneId);

    // The set-clock line ".31hhmmsswwddMMyy\r\n" (binary numbers in hexadecimal).
    static QString ClockLine(const QDateTime &time);
    // The wall-clock time of the zone zoneId at instant; the local time of
    // instant when zoneId names none of the system's zones (SystemZones).
    static QDateTime ZoneTime(const QByteArray &zoneId, const QDateTime &instant);

    // A sensor reading parsed from a logger's reply.
    struct Reading
    {
        bool hasTemperature = false;
        double temperature = 0;
        bool hasHumidity = false;
        double humidity = 0;
    };
    // Parses the first 128 bytes of a reply; withHumidity for the families
    // that answer temperature and humidity.
    static Reading ParseSensorReply(const QByteArray &reply, bool withHumidity);
    // Reads and parses the reply in the command file beside dataFilePath.
    static Reading ReadSensorReply(const QString &dataFilePath, bool withHumidity);
};
