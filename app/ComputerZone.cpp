#include "app/ComputerZone.h"

#include "platform/SystemZones.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace ComputerZone {

namespace {

// Links followed from a zone file's path before it is taken to name no zone.
constexpr int kMaxLinks = 16;
// The file that names the system's zone holds one short line.
constexpr qint64 kMaxNameFile = 256;
// Folders of the database that hold its zones again under other rules (leap seconds counted or
// not): the zone is the same.
const char *const kRuleFolders[] = {"posix/", "right/"};

// What the C library makes of a TZ whose zone file it cannot read.
const QByteArray kUnreadZone = QByteArrayLiteral("UTC");

SystemFiles &Files()
{
    static SystemFiles files;
    return files;
}

// The name when it is one of the system's zones; empty otherwise.
QString KnownZone(QString name)
{
    for (const char *folder : kRuleFolders) {
        if (name.startsWith(QLatin1String(folder))) {
            name.remove(0, int(qstrlen(folder)));
            break;
        }
    }
    return SystemZones::Zone(name.toUtf8()).isValid() ? name : QString();
}

// A path inside the database names the zone of its place there.
QString ZoneUnderDatabase(const QString &path)
{
    const QString database = QDir::cleanPath(Files().database);
    for (const QString &root : {database, QFileInfo(database).canonicalFilePath()}) {
        if (!root.isEmpty() && path.startsWith(root + '/'))
            return KnownZone(path.mid(root.size() + 1));
    }
    return QString();
}

// The zone a zone file's path names: the path itself, or a link on the way to the file.
QString ZoneOfPath(const QString &path)
{
    QString step = QDir::cleanPath(path);
    for (int links = 0; links <= kMaxLinks; ++links) {
        const QString zone = ZoneUnderDatabase(step);
        if (!zone.isEmpty())
            return zone;
        const QFileInfo info(step);
        if (!info.isSymLink())
            break;
        step = QDir::cleanPath(info.symLinkTarget());
    }
    return QString();
}

// The system's setting: its link into the database, else the first line of its name file.
QString SystemZone()
{
    const QString linked = ZoneOfPath(Files().link);
    if (!linked.isEmpty())
        return linked;
    QByteArray text;
    if (!WholeFile::ReadBounded(Files().nameFile, kMaxNameFile, text))
        return QString();
    return KnownZone(QString::fromLatin1(text.split('\n').constFirst().trimmed()));
}

// The TZ the program was started with, where KeepReadableZone replaced it.
std::optional<Naming> &Replaced()
{
    static std::optional<Naming> started;
    return started;
}

} // namespace

void SetSystemFiles(const SystemFiles &files)
{
    Files() = files;
}

Naming OfComputer()
{
    const Naming now{qEnvironmentVariableIsSet("TZ"), qgetenv("TZ")};
    const std::optional<Naming> &started = Replaced();
    return started && now.tzSet && now.tz == kUnreadZone ? *started : now;
}

// The C library reads a value starting with '/' as a file's path, any other first inside the zone
// folder, where ".." would step out of it.
Naming Readable(const Naming &naming)
{
    if (!naming.tzSet)
        return naming;
    const QByteArray value = naming.tz.startsWith(':') ? naming.tz.mid(1) : naming.tz;
    if (!value.startsWith('/'))
        return value.split('/').contains("..") ? Naming{true, kUnreadZone} : naming;
    const QString path = QString::fromLocal8Bit(value);
    if (QDir::cleanPath(path) == QDir::cleanPath(Files().link) || !ZoneOfPath(path).isEmpty())
        return naming;
    return {true, kUnreadZone};
}

void KeepReadableZone()
{
    Replaced().reset();
    const Naming started = OfComputer();
    const Naming readable = Readable(started);
    if (readable.tz != started.tz) {
        Replaced() = started;
        qputenv("TZ", readable.tz);
    }
    qunsetenv("TZDIR");
}

// An empty TZ is UTC to the C library; a ':' alone, or the path of the system's link, leaves the
// zone to the system's setting.
QString Named(const Naming &naming)
{
    if (!naming.tzSet)
        return SystemZone();
    if (naming.tz.isEmpty())
        return QStringLiteral("UTC");
    const QString text =
        QString::fromLocal8Bit(naming.tz.startsWith(':') ? naming.tz.mid(1) : naming.tz);
    if (text.isEmpty() || QDir::cleanPath(text) == QDir::cleanPath(Files().link))
        return SystemZone();
    return QDir::isAbsolutePath(text) ? ZoneOfPath(text) : KnownZone(text);
}

} // namespace ComputerZone
