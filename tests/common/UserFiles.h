#pragma once

#include "common/FakeVolumes.h"
#include "common/StartedState.h"

#include "app/PasswordHash.h"
#include "app/UserStore.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QHash>

// One hash per password for the whole run, as making one takes a good part of a second.
inline QString HashOf(const QString &password)
{
    static QHash<QString, QString> hashes;
    auto found = hashes.find(password);
    if (found == hashes.end())
        found = hashes.insert(password, PasswordHash::Make(password));
    return *found;
}

// An active user with a hashed password, due for a change in 30 days.
inline UserRecord MakeUser(const QString &name, quint16 levels, const QString &password,
                           const QString &employee = "7")
{
    UserRecord user;
    user.userName = name;
    user.firstName = name + "First";
    user.lastName = name + "Last";
    user.password = password.isEmpty() ? QString() : HashOf(password);
    user.employeeNumber = employee;
    user.passwordExpiry = QDateTime::currentDateTime().addYears(1);
    user.passwordDate = QDate::currentDate().addDays(30);
    user.flags = quint16(levels | UserRecord::Active);
    return user;
}

// Replaces the stored users by these.
inline void StoreUsers(const QList<UserRecord> &users)
{
    RemoveUserFolder();
    StartedUserStore admin;
    admin.users = users;
    admin.Save(admin.uaFile);
}

inline bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A user file written field by field as documented, with the stream format of Qt 5.12.
inline QByteArray DocumentedFile(quint16 count, const QList<UserRecord> &records)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_12);
    out << QString("Talverin Manager") << QString("1.20.10") << QString("05/18/2020")
        << qint16(count);
    for (const UserRecord &user : records)
        out << user.userName << user.firstName << user.lastName << user.password
            << user.previousPassword << user.employeeNumber << user.passwordExpiry
            << user.passwordDate << qint16(user.flags);
    return bytes;
}

// Writes the user file as an older version or a damaged disk left it.
inline bool PlaceUserFile(const QByteArray &bytes)
{
    return QDir().mkpath(UserFolder()) && WriteAll(UserFolder() + "/.ua.bin", bytes);
}

// Permission bits for anybody but the owner.
inline QFile::Permissions OthersPermissions(const QString &path)
{
    return QFile::permissions(path) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

// Writes "manifest.sha256" (when asked) and "check.txt" anew for the copies in a backup folder,
// as documented: a SHA-256 line per copy, and the inverted sum of the copies' signed bytes.
inline bool Seal(const QString &folder, bool manifest)
{
    QByteArray lines;
    quint32 sum = 0;
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        if (name == "check.txt" || name == "manifest.sha256")
            continue;
        const QByteArray bytes = ReadWholeFile(folder + "/" + name);
        lines += QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + "  " +
                 name.toUtf8() + "\n";
        for (const char byte : bytes)
            sum += quint32(qint32(qint8(byte)));
    }
    QFile::remove(folder + "/manifest.sha256");
    return (!manifest || WriteAll(folder + "/manifest.sha256", lines)) &&
           WriteAll(folder + "/check.txt", QByteArray::number(~sum, 16).toUpper());
}

// The texts of today's audit entries, without their header lines, oldest first.
inline QStringList AuditTexts(const UserStore *admin)
{
    QStringList texts;
    for (const QString &entry : admin->ReadAuditTrail(QDate::currentDate()).split("\n\n")) {
        const int header = entry.indexOf('\n');
        if (header > 0)
            texts.append(entry.mid(header + 1));
    }
    return texts;
}
