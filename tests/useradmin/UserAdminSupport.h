#pragma once

#include "app/PasswordHash.h"
#include "useradmin/CUserAdmin.h"

#include <QDir>
#include <QFile>

// Every test starts from an empty user folder in the test's home folder.
inline void RemoveUserFolder()
{
    QDir(QDir::homePath() + "/.VorixManagerUA").removeRecursively();
}

// An active user with a hashed password, due for a change in 30 days.
inline UserRecord MakeUser(const QString &name, quint16 levels, const QString &password,
                           const QString &employee = "7")
{
    UserRecord user;
    user.userName = name;
    user.firstName = name + "First";
    user.lastName = name + "Last";
    user.password = password.isEmpty() ? QString() : PasswordHash::Make(password);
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
    CUserAdmin admin(nullptr);
    admin.users = users;
    admin.Save(admin.uaFile);
}

inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}
