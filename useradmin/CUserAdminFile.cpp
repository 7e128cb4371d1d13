/*
 * Reads and writes the user file as a Qt data stream: three header strings, a 16-bit user count,
 * then each record with its fields in the one order that ReadRecord and WriteRecord share. Load
 * sorts the records it reads into users and removedUsers by the Removed flag. Save writes the
 * active users, then the removed ones, through a save file that replaces the old one only on
 * commit, and leaves it readable and writable by its owner alone.
 */
#include "CUserAdmin.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QTimeZone>

namespace {

// Header of the user file: written on every save, never checked on load.
const char *const kFileApplication = "Talverin Manager";
const char *const kFileVersion = "1.20.10";
const char *const kFileBuildDate = "05/18/2020";

// Older versions wrote and read the file with the stream format of Qt 5.12.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_12;

void ReadRecord(QDataStream &in, UserRecord &user)
{
    qint16 flags = 0;
    in >> user.userName >> user.firstName >> user.lastName >> user.password >>
        user.previousPassword >> user.employeeNumber >> user.passwordExpiry >> user.passwordDate >>
        flags;
    // The flags are stored signed; the cast keeps all 16 bits, so -32768 on disk becomes 0x8000.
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

bool CUserAdmin::Load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in.setVersion(kStreamVersion);
    QString application, version, buildDate;
    in >> application >> version >> buildDate;
    users.clear();
    qint16 storedCount = 0;
    in >> storedCount;
    // Read as unsigned, so a stored -1 counts 65535; a stream that runs out sets a non-Ok status,
    // which ends the loop early.
    const int count = quint16(storedCount);
    for (int i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        UserRecord user;
        ReadRecord(in, user);
        // A record with an empty name is dropped, and the next one is still read.
        if (in.status() != QDataStream::Ok || user.userName.isEmpty())
            continue;
        if (user.userName == kAdminName)
            user.flags |= UserRecord::Admin;
        (user.Has(UserRecord::Removed) ? removedUsers : users).append(user);
    }
    return true;
}

bool CUserAdmin::Save(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(kStreamVersion);
    out << QString(kFileApplication) << QString(kFileVersion) << QString(kFileBuildDate);
    out << qint16(quint16(users.size() + removedUsers.size()));
    for (const QList<UserRecord> *list : {&users, &removedUsers}) {
        for (const UserRecord &user : *list) {
            if (user.userName.isEmpty() || user.userName.contains(kNewUserName))
                continue;
            WriteRecord(out, user);
        }
    }
    // Until commit the file at path keeps its earlier content, so a failed write leaves it as it
    // was.
    if (!file.commit())
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}
