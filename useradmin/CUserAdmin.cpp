#include "CUserAdmin.h"

#include "app/PasswordHash.h"
#include "dialogs/DialogTitle.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"

#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QThread>
#include <memory>

CUserAdmin::CUserAdmin(CMainApp *owner) : QObject(owner), mainApp(owner)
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
    auto *window = qobject_cast<MainWindow *>(mainApp ? mainApp->window : nullptr);
    if (window)
        window->flagUpdating = 1;
    const int selected = index >= 0 && index < users.size() ? users.at(index).EmployeeNumber() : 0;
    for (int number = 0; number < kEmployeeNumbers; ++number) {
        combo->addItem(QString::number(number));
        if (number == selected)
            combo->setCurrentIndex(number);
    }
    if (window)
        window->flagUpdating = 0;
    return 0;
}

bool CUserAdmin::NewUser(const QString &name)
{
    return AddUser(name) && SaveUserFile();
}

bool CUserAdmin::SaveUserFile()
{
    if (Save(uaFile))
        return true;
    ReportSaveFailure();
    return false;
}

// One warning at a time, not waited for: the change stays in memory and goes with the next save
// that can be written.
void CUserAdmin::ReportSaveFailure()
{
    const QString text = tr("The user file cannot be written: %1\nIt keeps its earlier content; "
                            "the last change to the users is not saved.")
                             .arg(QDir::toNativeSeparators(uaFile));
    if (saveWarning) {
        saveWarning->setText(text);
        return;
    }
    QWidget *window = mainApp ? mainApp->window : nullptr;
    saveWarning =
        new QMessageBox(QMessageBox::Warning, DialogTitle(), text, QMessageBox::Ok, window);
    saveWarning->setAttribute(Qt::WA_DeleteOnClose);
    saveWarning->open();
}

// Reads the user file: a missing one (and no damaged one kept) starts the store with "admin".
void CUserAdmin::LoadUserFile()
{
    users.clear();
    removedUsers.clear();
    damagedUserFile.clear();
    missingUsers = 0;
    if (Load(uaFile)) {
        if (missingUsers > 0)
            AddAudit(QString("User file ends early: %1 of the users it counts are missing")
                         .arg(missingUsers));
        HashPlainPasswords();
    } else if (QFile::exists(uaFile) || !DamagedUserFiles().isEmpty())
        KeepDamagedUserFile();
    else
        NewUser(kAdminName);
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

const char *const CUserAdmin::kPasswordRuleText = QT_TR_NOOP(
    "Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.");

QString CUserAdmin::PasswordRuleText()
{
    return tr(kPasswordRuleText);
}
