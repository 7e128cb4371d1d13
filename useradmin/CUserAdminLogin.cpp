#include "CUserAdmin.h"

#include "app/PasswordHash.h"
#include "dialogs/DialogTitle.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <memory>

namespace {

constexpr int kPasswordMinLength = 6;

} // namespace

const char *const CUserAdmin::kPasswordRuleText = QT_TR_NOOP(
    "Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.");

QString CUserAdmin::PasswordRuleText()
{
    return tr(kPasswordRuleText);
}

// Only "admin" may type an empty password, and only while its stored one is still empty.
int CUserAdmin::FindLogin(const QList<UserRecord> &users, const QString &name,
                          const QString &password)
{
    if (password.isEmpty() && name != kAdminName)
        return -1;
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < users.size(); ++i) {
        const UserRecord &user = users.at(i);
        if (user.userName == name && user.Has(UserRecord::Active) && user.passwordExpiry > now &&
            PasswordMatches(user.password, password))
            return i;
    }
    return -1;
}

// Nobody logs in while the user file is damaged.
int CUserAdmin::Login(const QString &name, const QString &password)
{
    if (IsUserFileDamaged())
        return -1;
    const int index = FindLogin(users, name, password);
    if (index >= 0 && PasswordHash::NeedsRehash(users.at(index).password)) {
        users[index].password = PasswordHash::Make(password);
        SaveUserFile();
    }
    return index;
}

// Passwords an older version kept in plain text, previous ones included, become hashes as soon
// as the file has been read, all of them before the file is saved. The hashes take a good part
// of a second each: they are made on a thread of their own while a progress dialog shows how
// far they are and the window's events go on.
void CUserAdmin::HashPlainPasswords()
{
    QList<QString *> plain;
    for (QList<UserRecord> *list : {&users, &removedUsers}) {
        for (UserRecord &user : *list) {
            for (QString *stored : {&user.password, &user.previousPassword}) {
                if (!stored->isEmpty() && !PasswordHash::IsHash(*stored))
                    plain.append(stored);
            }
        }
    }
    if (plain.isEmpty())
        return;
    QStringList hashes;
    for (const QString *password : plain)
        hashes.append(*password);
    QProgressDialog progress(tr("Securing the stored passwords of the users..."), QString(), 0,
                             hashes.size());
    progress.setWindowTitle(DialogTitle());
    progress.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    QEventLoop waiting;
    const std::unique_ptr<QThread> worker(QThread::create([&hashes, &progress] {
        for (int i = 0; i < hashes.size(); ++i) {
            hashes[i] = PasswordHash::Make(hashes.at(i));
            QMetaObject::invokeMethod(&progress, "setValue", Qt::QueuedConnection,
                                      Q_ARG(int, i + 1));
        }
    }));
    connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    worker->start();
    waiting.exec();
    worker->wait();
    for (int i = 0; i < plain.size(); ++i)
        *plain.at(i) = hashes.at(i);
    SaveUserFile();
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
