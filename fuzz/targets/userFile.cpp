// Fuzz target: the user file of the user administration, as loaded at start.
#include "app/UserStore.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

#include <QFile>

namespace {

void Run(const uint8_t *data, size_t size)
{
    FuzzSupport &support = FuzzSupport::Get();
    UserStore &admin = *FuzzSupport::Get().users;
    admin.removedUsers.clear();
    if (!admin.Load(support.Input(data, size, "ua.bin")))
        return;
    for (int i = 0; i < admin.users.size(); ++i) {
        admin.IsUserComplete(i);
        admin.IsLastActiveAdmin(i);
        admin.FindUserName(admin.users.at(i).userName);
        admin.FindEmployeeNumber(admin.users.at(i).EmployeeNumber());
        UserStore::PasswordExpired(admin.users.at(i));
    }
    admin.SetCurrentUser(admin.users.isEmpty() ? -1 : 0);
    admin.GetCurrentUserName();
    admin.GetEmployeeNumber();
    admin.SetCurrentUser(-1);
    admin.Save(support.Path("saved.bin"));
    admin.Load(support.Path("saved.bin"));
}

QByteArray Saved(const QList<UserRecord> &users, const QList<UserRecord> &removed)
{
    FuzzSupport &support = FuzzSupport::Get();
    UserStore &admin = *FuzzSupport::Get().users;
    admin.users = users;
    admin.removedUsers = removed;
    admin.Save(support.Path("seed.bin"));
    QFile file(support.Path("seed.bin"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first start's file, and one with users of every kind (plain and hashed passwords).
QList<QByteArray> Seeds()
{
    UserRecord admin;
    admin.userName = "admin";
    admin.employeeNumber = "0";
    admin.passwordExpiry = QDateTime(QDate(2030, 5, 18), QTime(10, 0));
    admin.flags = 0xC001;
    UserRecord ann = admin;
    ann.userName = "ann";
    ann.firstName = "Ann";
    ann.lastName = "Lee";
    ann.password = "Plain12";
    ann.previousPassword = "pbkdf2-sha256$20000$c2FsdHNhbHRzYWx0c2FsdA==$"
                           "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
    ann.employeeNumber = "12";
    ann.passwordDate = QDate(2026, 1, 1);
    ann.flags = 0x8016;
    UserRecord gone = ann;
    gone.userName = "gone";
    gone.flags = 0xA002;
    return {Saved({admin}, {}), Saved({admin, ann}, {gone})};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"userFile", Run, Seeds});

} // namespace
