/*
 * Decides whether a typed name and password log a user in, and holds the password rules. FindLogin
 * walks the list in order and gives the index of the first record whose name matches, which
 * CanLogIn admits at the current time, and whose stored value PasswordMatches accepts.
 * PasswordMatches settles empty passwords itself and passes every other pair to
 * PasswordHash::Verify.
 */
#include "app/UserStore.h"

#include "app/PasswordHash.h"

namespace {

constexpr int kPasswordMinLength = 6;

} // namespace

// With duplicate names, a record that fails does not end the search: the first later record with
// that name that passes is returned.
int UserStore::FindLogin(const QList<UserRecord> &users, const QString &name,
                         const QString &password)
{
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < users.size(); ++i) {
        const UserRecord &user = users.at(i);
        if (user.userName == name && CanLogIn(user, now) &&
            PasswordMatches(user.password, password))
            return i;
    }
    return -1;
}

// Only "admin" may type an empty password, and only while its stored one is still empty: anybody
// else without a stored password cannot log in at all.
bool UserStore::CanLogIn(const UserRecord &user, const QDateTime &now)
{
    return user.Has(UserRecord::Active) && user.passwordExpiry > now &&
           (!user.password.isEmpty() || user.userName == kAdminName);
}

bool UserStore::IsKeptBySave(const UserRecord &user)
{
    // A record is dropped when its name is empty or contains kNewUserName anywhere, not only when
    // the name equals it.
    return !user.userName.isEmpty() && !user.userName.contains(kNewUserName);
}

bool UserStore::IsAdministratorWhoCanLogIn(const UserRecord &user, const QDateTime &now)
{
    return user.Has(UserRecord::Admin) && IsKeptBySave(user) && CanLogIn(user, now);
}

bool UserStore::PasswordMatches(const QString &stored, const QString &typed)
{
    // Empty only matches empty: a stored "" with a typed "" gives true, and a stored hash with a
    // typed "" gives false without calling Verify.
    if (stored.isEmpty() || typed.isEmpty())
        return stored.isEmpty() && typed.isEmpty();
    return PasswordHash::Verify(stored, typed);
}

bool UserStore::CheckPasswordRule(const QString &password)
{
    // The length is counted in QChar units, so "Abcde1" has exactly the minimum of 6.
    if (password.size() < kPasswordMinLength || password.size() > kPasswordMaxLength)
        return false;
    bool digit = false;
    bool capital = false;
    for (const QChar c : password) {
        // isNumber and isUpper accept any Unicode digit or capital, not only ASCII ones.
        digit = digit || c.isNumber();
        capital = capital || c.isUpper();
    }
    return digit && capital;
}

bool UserStore::PasswordExpired(const UserRecord &user)
{
    // An invalid date counts as expired, and so does a date equal to today.
    return !user.passwordDate.isValid() || user.passwordDate <= QDate::currentDate();
}

void UserStore::SetPassword(UserRecord &user, const QString &password)
{
    // previousPassword receives the stored hash, or an empty string, never the typed text.
    user.previousPassword = user.password;
    user.password = PasswordHash::Make(password);
}
