#include "useradmin/CUserAdmin.h"

#include "app/PasswordHash.h"
#include "dialogs/DialogTitle.h"

#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSignalBlocker>

CUserAdmin::CUserAdmin(QWidget *window, QObject *owner) : QObject(owner), window(window)
{
    LoadUserFile();
    logoutCountdown = logoutMinutes * 60;
}

CUserAdmin::~CUserAdmin()
{
    delete saveWarning;
}

int CUserAdmin::FillEmployeeCombo(int index, QComboBox *combo)
{
    // The numbers are listed, not chosen: the window's slot does not hear them.
    const QSignalBlocker blocker(combo);
    const int selected = index >= 0 && index < users.size() ? users.at(index).EmployeeNumber() : 0;
    for (int number = 0; number < kEmployeeNumbers; ++number) {
        combo->addItem(QString::number(number));
        if (number == selected)
            combo->setCurrentIndex(number);
    }
    return 0;
}

bool CUserAdmin::NewUser(const QString &name)
{
    return AddUser(name) && SaveUserFile();
}

// The audit trail says so too: its lines of the change stand before this one.
bool CUserAdmin::SaveUserFile()
{
    if (Save(uaFile)) {
        KeepAsStored();
        return true;
    }
    AddAudit("Not saved: the user file cannot be written and keeps its earlier content");
    BackToStored();
    ReportSaveFailure();
    return false;
}

void CUserAdmin::KeepAsStored()
{
    stored = StoredUsers{users, removedUsers, missingUsers};
}

// Users, removed users and the count of missing ones as stored; the logged-in user is found again
// by name (the one logged in is never removed, and a name changes only while it is "New User").
void CUserAdmin::BackToStored()
{
    if (!stored)
        return;
    const QString current = IsLoggedIn() ? users.at(currentUser).userName : QString();
    users = stored->active;
    removedUsers = stored->removed;
    missingUsers = stored->missing;
    currentUser = -1;
    for (int i = 0; i < users.size() && !current.isEmpty(); ++i)
        if (users.at(i).userName == current)
            currentUser = i;
}

quint16 CUserAdmin::StoredLevels(int index) const
{
    const quint16 levels =
        UserRecord::Admin | UserRecord::Viewer | UserRecord::Download | UserRecord::Configure;
    if (stored && index >= 0 && index < stored->active.size())
        return stored->active.at(index).flags & levels;
    return index >= 0 && index < users.size() ? users.at(index).flags & levels : 0;
}

// One warning at a time, not waited for.
void CUserAdmin::ReportSaveFailure()
{
    const QString text = tr("The user file cannot be written: %1\nIt keeps its earlier content; "
                            "the last change to the users is not saved.")
                             .arg(QDir::toNativeSeparators(uaFile));
    if (saveWarning && saveWarning->isVisible()) {
        saveWarning->setText(text);
        return;
    }
    delete saveWarning;
    saveWarning =
        new QMessageBox(QMessageBox::Warning, DialogTitle(), text, QMessageBox::Ok, window);
    saveWarning->setAttribute(Qt::WA_DeleteOnClose);
    saveWarning->open();
}

// Reads the user file once a crash's leftovers are dealt with: only a missing one (nothing at its
// name in a user folder that is one, no damaged one kept, and no copy of one left in place)
// starts the store with "admin"; anything else at its name (a link, a FIFO, a folder, a file that
// cannot be read, users of whom none is an administrator who can log in) is damaged.
void CUserAdmin::LoadUserFile()
{
    stored.reset();
    users.clear();
    removedUsers.clear();
    damagedUserFile.clear();
    userFolderUnreachable = false;
    damagedAs = WholeFile::Reading::Read;
    withoutAdministrator = false;
    copyNotPutBack = false;
    missingUsers = 0;
    RecoverUserFolder();
    if (copyNotPutBack)
        return;
    WholeFile::Reading found = WholeFile::Reading::Missing;
    if (Load(uaFile, &found)) {
        if (missingUsers > 0)
            AddAudit(QString("User file ends early: %1 of the users it counts are missing")
                         .arg(missingUsers));
        HashPlainPasswords();
    } else if (found != WholeFile::Reading::Missing || !DamagedUserFiles().isEmpty()) {
        KeepDamagedUserFile(found);
    } else {
        NewUser(kAdminName);
    }
    KeepAsStored();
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
// of a second each: they are made on every core while a progress dialog shows how far they are
// and the window's events go on.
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
    QStringList passwords;
    for (const QString *password : plain)
        passwords.append(*password);
    QProgressDialog progress(tr("Securing the stored passwords of the users..."), QString(), 0,
                             passwords.size());
    progress.setWindowTitle(DialogTitle());
    progress.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    QEventLoop waiting;
    QFutureWatcher<QString> hashing;
    connect(&hashing, &QFutureWatcherBase::progressValueChanged, &progress,
            &QProgressDialog::setValue);
    connect(&hashing, &QFutureWatcherBase::finished, &waiting, &QEventLoop::quit);
    hashing.setFuture(PasswordHash::MakeAll(passwords));
    waiting.exec();
    const QList<QString> hashes = hashing.future().results();
    for (int i = 0; i < plain.size(); ++i)
        *plain.at(i) = hashes.at(i);
    SaveUserFile();
}

const char *const CUserAdmin::kPasswordRuleText = QT_TR_NOOP(
    "Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.");

QString CUserAdmin::PasswordRuleText()
{
    return tr(kPasswordRuleText);
}
