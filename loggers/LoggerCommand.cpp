/*
 * Builds and writes the command lines a logger reads from its command file, and reads back the
 * sensor reply the logger leaves in that same file. Paths are derived from the data file's folder.
 * Send writes a line as Latin-1, SendSystem prefixes it with the command file's name, and
 * SendClock formats the zone's current wall-clock time with ClockLine. ReadSensorReply reads a
 * bounded amount of the file and hands it to ParseSensorReply.
 */
#include "loggers/LoggerCommand.h"

#include "loggers/LoggerVolume.h"
#include "platform/LocalTime.h"
#include "platform/SystemZones.h"
#include "platform/WholeFile.h"

#include <QStringList>

namespace {

// The command file's name, which also begins every oTub system command.
const char kCommandFile[] = "CMD.TXT";
// A command file holds a line, a logger's reply its first 128 bytes: more is none of theirs.
constexpr qint64 kMostCommandBytes = qint64(64) << 10;
// The command number of the set-clock line.
constexpr int kSetClock = 0x31;

// The degree sign of a sensor reply: the four characters "\260", or the sign itself in
// Latin-1 or UTF-8.
const char kDegreeMarker[] = "\\260";
const char kLatin1Degree[] = "\xB0";
const char kUtf8Degree[] = "\xC2\xB0";

} // namespace

QString LoggerCommand::CommandFilePath(const QString &dataFilePath)
{
    return LoggerVolume::FolderOf(dataFilePath) + kCommandFile;
}

QString LoggerCommand::SystemCommandFilePath(const QString &dataFilePath)
{
    return LoggerVolume::FolderOf(dataFilePath) + "SYSTEM/" + kCommandFile;
}

bool LoggerCommand::Send(const QString &dataFilePath, const QString &text)
{
    return LoggerVolume::WriteFile(CommandFilePath(dataFilePath), text.toLatin1());
}

bool LoggerCommand::SendSystem(const QString &commandFilePath, const QString &text)
{
    return LoggerVolume::WriteFile(commandFilePath, kCommandFile + text.toLatin1());
}

bool LoggerCommand::SendClock(const QString &dataFilePath, const QByteArray &zoneId)
{
    return Send(dataFilePath, ClockLine(ZoneTime(zoneId, QDateTime::currentDateTime())));
}

QString LoggerCommand::ClockLine(const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    // Each number is cut to a byte and written as two hex digits: 14:05:09 on Tuesday 12 March
    // 2024 gives ".310E0509020C0318\r\n".
    const int numbers[] = {kSetClock,        clock.hour(), clock.minute(), clock.second(),
                           date.dayOfWeek(), date.day(),   date.month(),   date.year() - 2000};
    QString line = ".";
    for (int number : numbers)
        line += QString::asprintf("%02X", unsigned(quint8(number)));
    return line + "\r\n";
}

QDateTime LoggerCommand::ZoneTime(const QByteArray &zoneId, const QDateTime &instant)
{
    const QTimeZone zone = SystemZones::Zone(zoneId);
    if (!zone.isValid())
        return LocalTime::Of(instant);
    // The UTC date-time is moved by the zone's offset at instant, daylight saving included, so its
    // date and time fields are the zone's wall clock while its spec stays UTC.
    return instant.toUTC().addSecs(zone.offsetFromUtc(instant));
}

LoggerCommand::Reading LoggerCommand::ParseSensorReply(const QByteArray &reply, bool withHumidity)
{
    Reading reading;
    QByteArray bytes = reply.left(128);
    // Both encodings of the degree sign become the four-character marker, so only one spelling has
    // to be searched for below.
    bytes.replace(kUtf8Degree, kDegreeMarker).replace(kLatin1Degree, kDegreeMarker);
    QString text = QString::fromLatin1(bytes);
    const QString fallback = withHumidity ? "C " : "C  ";
    const QString marker = QLatin1String(kDegreeMarker);
    if (!text.contains(marker) && !text.contains(fallback))
        return reading;
    text.replace(marker + "C", "\t").replace(marker + "F", "\t").replace('C', '\t');
    if (withHumidity)
        text.remove('%');
    const QStringList parts = text.split('\t');
    reading.temperature = parts.first().toDouble(&reading.hasTemperature);
    if (withHumidity && reading.hasTemperature && parts.size() >= 2) {
        // Humidity counts as present once a second part follows a parsed temperature; it stays 0
        // when that part does not parse.
        reading.hasHumidity = true;
        reading.humidity = parts.at(1).toDouble();
    }
    return reading;
}

LoggerCommand::Reading LoggerCommand::ReadSensorReply(const QString &dataFilePath,
                                                      bool withHumidity)
{
    QByteArray reply;
    if (!WholeFile::ReadBounded(CommandFilePath(dataFilePath), kMostCommandBytes, reply))
        return Reading();
    return ParseSensorReply(reply, withHumidity);
}
