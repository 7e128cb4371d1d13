// Fuzz target: the user file of the user administration, as loaded at start, and behind a link.
#include "app/UserStore.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

#include <QFile>
#include <cstdlib>

namespace {

// The input behind a link at the user file's name, a link that leads nowhere, and a path through
// the input as if it were the user folder: none is read, whatever it holds, and none is missing.
void NeverThroughALink(const QString &input)
{
    FuzzSupport &support = FuzzSupport::Get();
    UserStore &admin = *support.users;
    const QString link = support.Path("link.bin");
    const QList<std::pair<QString, WholeFile::Reading>> cases{
        {input, WholeFile::Reading::Link},
        {support.Path("nowhere.bin"), WholeFile::Reading::Link},
        {QString(), WholeFile::Reading::NoFolder}};
    for (const auto &[target, expected] : cases) {
        QFile::remove(link);
        if (!target.isEmpty() && !QFile::link(target, link))
            continue;
        WholeFile::Reading found = WholeFile::Reading::Read;
        const QString path = target.isEmpty() ? input + "/.ua.bin" : link;
        if (admin.Load(path, &found) || found != expected)
            std::abort();
    }
    QFile::remove(link);
}

void Run(const uint8_t *data, size_t size)
{
    FuzzSupport &support = FuzzSupport::Get();
    UserStore &admin = *FuzzSupport::Get().users;
    admin.removedUsers.clear();
    const QString input = support.Input(data, size, "ua.bin");
    NeverThroughALink(input);
    if (!admin.Load(input))
        return;
    for (int i = 0; i < admin.users.size(); ++i) {
        admin.IsUserComplete(i);
        admin.IsLastAdministratorWhoCanLogIn(i);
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
