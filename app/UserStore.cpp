/*
 * Keeps the user lists in memory, together with the logged-in user and the automatic logout's
 * count. FindUserName and FindEmployeeNumber count positions through users and then removedUsers.
 * The access checks and the name getters read users[currentUser] only after IsLoggedIn.
 * SetCurrentUser counts logins for Audience. ResetLogoutTimer loads the countdown that
 * CountDownLogout spends one second at a time.
 */
#include "app/UserStore.h"

#include "platform/HiddenFolder.h"

#include <QDateTime>
#include <QDir>
#include <algorithm>

namespace {

// A new account's passwordExpiry lies this many years after its creation.
constexpr int kAccountYears = 10;
// No password-days bits are set, so PasswordDays falls back to its default of 365.
constexpr quint16 kNewAdminFlags =
    UserRecord::Admin | UserRecord::UnlockByAdmin | UserRecord::Active;
constexpr quint16 kNewUserFlags =
    UserRecord::Viewer | UserRecord::UnlockByAdmin | UserRecord::Active;

} // namespace

const char *const UserStore::kAdminName = "admin";
const char *const UserStore::kNewUserName = "New User";

UserStore::UserStore()
{
    uaDir = HiddenFolder::PathFor(QDir::homePath(), ".VorixManagerUA");
    uaFile = uaDir + "/.ua.bin";
    HiddenFolder::Hide(uaDir);
}

bool UserStore::AddUser(const QString &name)
{
    // Active and removed records count together: at 65535 of them, no user is added.
    if (users.size() + removedUsers.size() >= 0xFFFF)
        return false;
    UserRecord user;
    user.passwordExpiry = QDateTime::currentDateTime().addYears(kAccountYears);
    user.userName = name;
    if (name == kAdminName) {
        user.flags = kNewAdminFlags;
        // The loop below starts at 1, so it never hands out 0.
        user.employeeNumber = "0";
    } else {
        user.flags = kNewUserFlags;
        // This value stays when every number from 1 to 99 is taken.
        user.employeeNumber = "-1";
        for (int number = 1; number <= kEmployeeNumbers; ++number) {
            // Removed users are searched too, so their numbers are not reused.
            if (FindEmployeeNumber(number) == -1) {
                user.employeeNumber = QString::number(number);
                break;
            }
        }
    }
    users.append(user);
    return true;
}

bool UserStore::IsUserComplete(int index) const
{
    if (index < 0 || index >= users.size())
        return false;
    const UserRecord &user = users.at(index);
    if (user.userName == kAdminName)
        return true;
    // A user still named "New User" is never complete, whatever else is filled in.
    if (user.userName == kNewUserName)
        return false;
    return !user.firstName.isEmpty() && !user.lastName.isEmpty() &&
           !user.employeeNumber.isEmpty() && !user.password.isEmpty();
}

int UserStore::FindUserName(const QString &name) const
{
    // A position runs on from users into removedUsers: with 3 users, the first removed user is at
    // 3.
    int position = 0;
    for (const QList<UserRecord> *list : {&users, &removedUsers}) {
        for (const UserRecord &user : *list) {
            if (user.userName == name)
                return position;
            ++position;
        }
    }
    return -1;
}

int UserStore::FindEmployeeNumber(int number) const
{
    int position = 0;
    for (const QList<UserRecord> *list : {&users, &removedUsers}) {
        for (const UserRecord &user : *list) {
            if (user.EmployeeNumber() == number)
                return position;
            ++position;
        }
    }
    return -1;
}

bool UserStore::IsLastAdministratorWhoCanLogIn(int index) const
{
    if (index < 0 || index >= users.size())
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    if (!IsAdministratorWhoCanLogIn(users.at(index), now))
        return false;
    // Only active users are compared, all at the same moment; another administrator who can log in
    // makes this false.
    for (int i = 0; i < users.size(); ++i) {
        if (i != index && IsAdministratorWhoCanLogIn(users.at(i), now))
            return false;
    }
    return true;
}

bool UserStore::HasLevel(quint16 level) const
{
    if (!enabled)
        return true;
    if (!IsLoggedIn())
        return false;
    // The Admin bit is always tested, so an administrator passes every check. Flags of Viewer
    // alone fail HasConfigureAccess: 0x0002 & (0x0008 | 0x0001) is 0.
    return (users.at(currentUser).flags & (level | UserRecord::Admin)) != 0;
}

bool UserStore::HasAdminAccess() const
{
    return HasLevel(UserRecord::Admin);
}

bool UserStore::HasConfigureAccess() const
{
    return HasLevel(UserRecord::Configure);
}

bool UserStore::HasDownloadAccess() const
{
    return HasLevel(UserRecord::Download);
}

bool UserStore::HasViewerAccess() const
{
    return HasLevel(UserRecord::Viewer);
}

void UserStore::SetCurrentUser(int index)
{
    // Only a real index that differs from the current one counts as a login; logging out with -1,
    // or setting the same user again, does not.
    if (index >= 0 && index != currentUser)
        ++logins;
    currentUser = index;
}

int UserStore::Audience() const
{
    // With logins at 2 and nobody logged in while administration is on, this gives 3, the number
    // of the next login.
    return enabled && !IsLoggedIn() ? logins + 1 : logins;
}

// "admin" alone without a password is what every first start makes; anything else, or a user
// file that cannot be read, was made by user administration.
bool UserStore::HoldsUsers() const
{
    if (IsUserFileDamaged() || !removedUsers.isEmpty() || users.size() > 1)
        return true;
    return std::any_of(users.cbegin(), users.cend(), [](const UserRecord &user) {
        return user.userName != kAdminName || !user.password.isEmpty();
    });
}

QString UserStore::GetCurrentUserName() const
{
    if (!IsLoggedIn())
        return QString();
    const UserRecord &user = users.at(currentUser);
    if (user.firstName.isEmpty() && user.lastName.isEmpty())
        return user.userName;
    // When only one name is set, the result has a space at its start or end.
    return user.firstName + " " + user.lastName;
}

QString UserStore::GetUserName() const
{
    return IsLoggedIn() ? users.at(currentUser).userName : QString();
}

int UserStore::GetEmployeeNumber() const
{
    return IsLoggedIn() ? users.at(currentUser).EmployeeNumber() : 0;
}

void UserStore::ResetLogoutTimer()
{
    // The count is in seconds: 3 minutes gives 180.
    logoutCountdown = logoutMinutes * 60;
}

void UserStore::CountDownLogout()
{
    // A countdown of 0 means it is stopped, either never loaded or already run out.
    if (!enabled || logoutCountdown == 0 || currentUser == -1)
        return;
    // This fires once on reaching zero; later calls see 0 and return.
    if (--logoutCountdown == 0) {
        logoutRequest = true;
        logoutTimedOut = true;
    }
}
