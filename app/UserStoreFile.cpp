#include "app/UserStore.h"

#include "platform/WholeFile.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

namespace {

// Header of the user file: written on every save, never checked on load.
const char *const kFileApplication = "Talverin Manager";
const char *const kFileVersion = "1.20.10";
const char *const kFileBuildDate = "05/18/2020";

// Older versions wrote and read the file with the stream format of Qt 5.12.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_12;

// A user file that cannot be read is moved to a name with this ending.
const char *const kDamagedSuffix = ".damaged";

void ReadRecord(QDataStream &in, UserRecord &user)
{
    qint16 flags = 0;
    in >> user.userName >> user.firstName >> user.lastName >> user.password >>
        user.previousPassword >> user.employeeNumber >> user.passwordExpiry >> user.passwordDate >>
        flags;
    user.flags = quint16(flags);
    // A time zone unknown here could not be written back: keep its date and time as local time.
    const QDateTime &expiry = user.passwordExpiry;
    if (expiry.timeSpec() == Qt::TimeZone && !expiry.timeZone().isValid())
        user.passwordExpiry = QDateTime(expiry.date(), expiry.time());
}

void WriteRecord(QDataStream &out, const UserRecord &user)
{
    out << user.userName << user.firstName << user.lastName << user.password
        << user.previousPassword << user.employeeNumber << user.passwordExpiry << user.passwordDate
        << qint16(user.flags);
}

} // namespace

// The count of older files includes entries that were never written ("New User"), so the
// records may end early, but only where a record would begin; a record cut short or bytes after
// the last one make the file unreadable.
bool UserStore::ReadUserFile(QIODevice *device, UserFileContent &content)
{
    QDataStream in(device);
    in.setVersion(kStreamVersion);
    QString application, version, buildDate;
    qint16 storedCount = 0;
    in >> application >> version >> buildDate >> storedCount;
    content.counted = quint16(storedCount);
    for (int i = 0; i < content.counted && in.status() == QDataStream::Ok && !in.atEnd(); ++i) {
        UserRecord user;
        ReadRecord(in, user);
        if (in.status() != QDataStream::Ok)
            break;
        ++content.read;
        if (user.userName.isEmpty())
            continue;
        if (user.userName == kAdminName)
            user.flags |= UserRecord::Admin;
        (user.Has(UserRecord::Removed) ? content.removed : content.active).append(user);
    }
    return in.status() == QDataStream::Ok && in.atEnd();
}

bool UserStore::IsReadableUserFile(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    UserFileContent content;
    return buffer.open(QIODevice::ReadOnly) && ReadUserFile(&buffer, content);
}

bool UserStore::Load(const QString &path)
{
    QFile file(path);
    UserFileContent content;
    if (!file.open(QIODevice::ReadOnly) || !ReadUserFile(&file, content))
        return false;
    users = content.active;
    removedUsers.append(content.removed);
    missingUsers = content.counted - content.read;
    return true;
}

bool UserStore::Save(const QString &path)
{
    QList<const UserRecord *> written;
    for (const QList<UserRecord> *list : {&users, &removedUsers}) {
        for (const UserRecord &user : *list) {
            if (!user.userName.isEmpty() && !user.userName.contains(kNewUserName))
                written.append(&user);
        }
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << QString(kFileApplication) << QString(kFileVersion) << QString(kFileBuildDate);
    out << qint16(quint16(written.size()));
    for (const UserRecord *user : written)
        WriteRecord(out, *user);
    return WholeFile::Write(path, bytes, WholeFile::Access::OwnerOnly);
}

// A user file missing beside a temporary copy of one (a save cut short, or an earlier file that
// an older version moved aside) is that copy, the newest if several: never a new "admin".
void UserStore::RecoverUserFolder()
{
    if (WholeFile::CompleteSets(uaDir))
        AddAudit("User folder repaired: files that a crash left half replaced were made whole");
    if (!QFile::exists(uaFile)) {
        for (const QString &copy : WholeFile::Leftovers(uaDir)) {
            QByteArray bytes;
            if (WholeFile::Read(copy, bytes) && IsReadableUserFile(bytes) &&
                QFile::rename(copy, uaFile)) {
                AddAudit("User file missing: put back from " + QFileInfo(copy).fileName());
                break;
            }
        }
    }
    WholeFile::Recover(uaDir);
}

// Copies of unreadable user files kept in the user folder, oldest name first.
QStringList UserStore::DamagedUserFiles() const
{
    const QString pattern = QFileInfo(uaFile).fileName() + kDamagedSuffix + "*";
    const QStringList names =
        QDir(uaDir).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
    QStringList paths;
    for (const QString &name : names)
        paths.append(uaDir + "/" + name);
    return paths;
}

// The unreadable file is renamed, never written over; until a backup is restored nobody logs in.
void UserStore::KeepDamagedUserFile()
{
    if (!QFile::exists(uaFile)) {
        damagedUserFile = DamagedUserFiles().value(0);
        return;
    }
    QString kept = uaFile + kDamagedSuffix;
    for (int copy = 2; QFile::exists(kept); ++copy)
        kept = uaFile + kDamagedSuffix + "-" + QString::number(copy);
    damagedUserFile = QFile::rename(uaFile, kept) ? kept : uaFile;
    AddAudit("User file cannot be read: kept as " + QFileInfo(damagedUserFile).fileName());
}
