#include "CUserAdmin.h"

#include "app/PasswordHash.h"

namespace {

constexpr int kPasswordMinLength = 6;

} // namespace

const char *const CUserAdmin::kPasswordRuleText = QT_TR_NOOP(
    "Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.");

QString CUserAdmin::PasswordRuleText()
{
    return tr(kPasswordRuleText);
}

// Only "admin" may type an empty password, and only while its stored one is still empty; nobody
// logs in while the user file is damaged.
int CUserAdmin::Login(const QString &name, const QString &password)
{
    if (IsUserFileDamaged() || (password.isEmpty() && name != kAdminName))
        return -1;
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < users.size(); ++i) {
        UserRecord &user = users[i];
        if (user.userName != name || !user.Has(UserRecord::Active) || user.passwordExpiry <= now ||
            !PasswordMatches(user.password, password))
            continue;
        if (PasswordHash::NeedsRehash(user.password)) {
            user.password = PasswordHash::Make(password);
            Save(uaFile);
        }
        return i;
    }
    return -1;
}

// Passwords an older version kept in plain text, previous ones included, become hashes as soon
// as the file has been read.
void CUserAdmin::HashPlainPasswords()
{
    bool changed = false;
    for (QList<UserRecord> *list : {&users, &removedUsers}) {
        for (UserRecord &user : *list) {
            for (QString *stored : {&user.password, &user.previousPassword}) {
                if (!stored->isEmpty() && !PasswordHash::IsHash(*stored)) {
                    *stored = PasswordHash::Make(*stored);
                    changed = true;
                }
            }
        }
    }
    if (changed)
        Save(uaFile);
}

bool CUserAdmin::PasswordMatches(const QString &stored, const QString &typed)
{
    if (stored.isEmpty() || typed.isEmpty())
        return stored.isEmpty() && typed.isEmpty();
    return PasswordHash::Verify(stored, typed);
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
