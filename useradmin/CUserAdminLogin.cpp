#include "CUserAdmin.h"

#include "app/PasswordHash.h"

namespace {

constexpr int kPasswordMinLength = 6;

} // namespace

const char *const CUserAdmin::kPasswordRuleText =
    "Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.";

bool CUserAdmin::IsFirstUse() const
{
    return users.isEmpty() || (users.size() == 1 && users.first().userName == kAdminName &&
                               users.first().password.isEmpty());
}

int CUserAdmin::Login(const QString &name, const QString &password)
{
    if (password.isEmpty()) {
        if (name != kAdminName || !IsFirstUse())
            return -1;
        if (users.isEmpty() && !NewUser(kAdminName))
            return -1;
    }
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < users.size(); ++i) {
        const UserRecord &user = users.at(i);
        if (user.userName != name || !user.Has(UserRecord::Active) || user.passwordExpiry <= now ||
            !PasswordMatches(user.password, password))
            continue;
        UpgradePlainPasswords(i);
        return i;
    }
    return -1;
}

// A password kept in plain text by an older version is replaced by its hash once it has been
// verified; the previous password with it.
void CUserAdmin::UpgradePlainPasswords(int index)
{
    UserRecord &user = users[index];
    bool changed = false;
    for (QString *stored : {&user.password, &user.previousPassword}) {
        if (!stored->isEmpty() && !PasswordHash::IsHash(*stored)) {
            *stored = PasswordHash::Make(*stored);
            changed = true;
        }
    }
    if (changed)
        Save(uaFile);
}

bool CUserAdmin::PasswordMatches(const QString &stored, const QString &typed)
{
    if (stored.isEmpty() || typed.isEmpty())
        return stored.isEmpty() && typed.isEmpty();
    if (PasswordHash::IsHash(stored))
        return PasswordHash::Verify(stored, typed);
    return PasswordHash::ConstantTimeEqual(stored.toUtf8(), typed.toUtf8());
}

bool CUserAdmin::CheckPasswordRule(const QString &password)
{
    if (password.size() < kPasswordMinLength || password.size() > kPasswordMaxLength)
        return false;
    bool digit = false;
    bool capital = false;
    for (const QChar c : password) {
        digit = digit || c.isNumber();
        capital = capital || c.isUpper();
    }
    return digit && capital;
}

bool CUserAdmin::PasswordExpired(const UserRecord &user)
{
    return !user.passwordDate.isValid() || user.passwordDate <= QDate::currentDate();
}

void CUserAdmin::SetPassword(UserRecord &user, const QString &password)
{
    user.previousPassword = user.password;
    user.password = PasswordHash::Make(password);
}
