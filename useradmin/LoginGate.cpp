#include "useradmin/LoginGate.h"

#include "dialogs/CFirmware.h"
#include "dialogs/DialogTitle.h"
#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "production/CProduction.h"
#include "production/TemplateTab.h"
#include "useradmin/AuditTrail.h"
#include "useradmin/BackupFolderWait.h"
#include "useradmin/CUserAdmin.h"
#include "useradmin/CUserAdminNewPass.h"
#include "useradmin/CUserAdminPass.h"
#include "useradmin/UserFolderBackup.h"
#include "useradmin/UsersTab.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <cstdlib>
#include <utility>

namespace {

const char *const kLogoutWaitLabel = "m_labelLogoutWait";

// What a postponed logout waits for, told on the screen; sequence in the audit trail's words.
QString LogoutWaitText(const QString &sequence)
{
    if (sequence == "firmware upgrade")
        return LoginGate::tr("You will be logged out when the firmware upgrade has ended.");
    if (sequence == "configuration")
        return LoginGate::tr("You will be logged out when the logger's configuration has ended.");
    return LoginGate::tr("You will be logged out when the production has finished the logger "
                         "in hand.");
}

} // namespace

LoginGate::LoginGate(const GateParts &parts, QMainWindow *window)
    : QObject(window), parts(parts), window(window)
{
    connect(parts.logout, &QAction::triggered, this, &LoginGate::RequestLogout);
    connect(parts.production, &CProduction::ChainEnded, this, [this](const ChainText &outcome) {
        if (this->parts.admin->logoutRequest)
            untoldOutcomes << outcome.Shown();
    });
}

void LoginGate::Run(const QString &loginNote)
{
    CUserAdmin *admin = parts.admin;
    if (admin->enabled) {
        window->hide();
        while (admin->IsUserFileDamaged())
            parts.backup->OfferRestoreForDamagedUserFile();
        int index = -1;
        while (index < 0)
            index = AskLogin(loginNote);
        LogIn(index);
    }
    TellMissingUsers();
}

// A user file that ended early is told to an administrator once; the save that follows counts
// the users it holds.
void LoginGate::TellMissingUsers()
{
    CUserAdmin *admin = parts.admin;
    if (admin->missingUsers <= 0 || !admin->HasAdminAccess())
        return;
    const int missing = admin->missingUsers;
    admin->missingUsers = 0;
    QMessageBox::warning(window, DialogTitle(),
                         tr("The user file ended early: %1 of the users it counts are missing.\n"
                            "Check the list of users; a backup of the user folder can bring "
                            "missing ones back.")
                             .arg(missing),
                         QMessageBox::Ok);
    admin->SaveUserFile();
}

int LoginGate::AskLogin(const QString &note)
{
    CUserAdmin *admin = parts.admin;
    QString name;
    QString password;
    {
        CUserAdminPass dialog;
        dialog.SetNote(note);
        if (dialog.exec() == QDialog::Rejected)
            std::exit(EXIT_SUCCESS);
        name = dialog.userName;
        password = dialog.password;
    }
    const int index = admin->Login(name, password);
    if (index < 0) {
        parts.audit->Add("Login failed: " + name);
        return -1;
    }
    const UserRecord &user = admin->users.at(index);
    if ((user.password.isEmpty() || CUserAdmin::PasswordExpired(user)) &&
        !ChangePasswordAtLogin(index))
        return -1;
    return index;
}

// A due password change: the dialog asks until the new password is one the rules take; false
// (the dialog cancelled) sends the user back to the login. Nobody can change the list of users
// meanwhile: its only editor, the users tab, is in the hidden window.
bool LoginGate::ChangePasswordAtLogin(int index)
{
    CUserAdmin *admin = parts.admin;
    QString newPassword;
    {
        const UserRecord &user = admin->users.at(index);
        CUserAdminNewPass dialog(window, user.userName, user.password);
        dialog.refusalOf = [&user](const QString &entered) {
            if (entered.isEmpty())
                return tr("Type the old password, then the new one twice, the same both times.");
            if (!CUserAdmin::CheckPasswordRule(entered))
                return CUserAdmin::PasswordRuleText();
            if (CUserAdmin::PasswordMatches(user.password, entered) ||
                CUserAdmin::PasswordMatches(user.previousPassword, entered))
                return tr("The new password must differ from the previous one.");
            return QString();
        };
        if (dialog.exec() == QDialog::Rejected)
            return false;
        newPassword = dialog.newPassword;
    }
    UserRecord &user = admin->users[index];
    CUserAdmin::SetPassword(user, newPassword);
    user.passwordDate = QDate::currentDate().addDays(user.PasswordDays());
    // The user who proved the old password is the one logging in: the change is theirs, and the
    // trail's header names them. The login follows at once.
    admin->SetCurrentUser(index);
    parts.audit->Add("User: " + user.userName + " Change password: **** --> ****");
    admin->SaveUserFile();
    return true;
}

void LoginGate::LogIn(int index)
{
    CUserAdmin *admin = parts.admin;
    admin->SetCurrentUser(index);
    window->setWindowTitle(tr("%1 %2 User: %3 (#%4)")
                               .arg("Talverin Manager", TALVERIN_VERSION, admin->GetUserName())
                               .arg(admin->GetEmployeeNumber()));
    parts.usersTab->ShowToday();
    admin->ResetLogoutTimer();
    parts.audit->Add("Login");
    parts.usersTab->ShowUsersByAccess();
    // The panel speaks to the user now logged in: a button this user may not press says so.
    parts.templateTab->UpdateTemplateButtons(parts.hub->currentTemplateButton);
    window->show();
    emit LoggedIn();
}

// The "Logout" line is written when the logout comes.
void LoginGate::RequestLogout()
{
    CUserAdmin *admin = parts.admin;
    if (!admin->enabled || !admin->IsLoggedIn())
        return;
    admin->logoutRequest = true;
}

// The logged-out user's window is hidden at once; what the logout stopped is told in the login
// box, which nothing holds back.
void LoginGate::ServeLogoutRequest()
{
    CUserAdmin *admin = parts.admin;
    if (parts.hub->settings.modeUAEnable == 0 || !admin->logoutRequest)
        return;
    const QString sequence = LoggerSequenceRunning();
    if (!sequence.isEmpty()) {
        if (!admin->logoutPostponed)
            parts.audit->Write(QString(admin->logoutTimedOut ? "Auto Logout" : "Logout") +
                               " postponed until the end of the " + sequence);
        admin->logoutPostponed = true;
        ShowLogoutWait(LogoutWaitText(sequence));
        return;
    }
    if (CloseOpenDialogs())
        return;
    ShowLogoutWait(QString());
    window->hide();
    const bool automatic = admin->logoutTimedOut;
    // A production stops with the user who ran it: the chain it ends writes its row and its
    // audit line while that user is still logged in.
    const QString stopped = parts.production->Stop(
        automatic ? CProduction::StopCause::AutomaticLogout : CProduction::StopCause::Logout);
    parts.audit->Write(automatic ? "Auto Logout" : "Logout");
    admin->SetCurrentUser(-1);
    admin->logoutRequest = false;
    admin->logoutTimedOut = false;
    admin->logoutPostponed = false;
    parts.files->CloseAllFiles();
    for (LoggerRecord &record : parts.hub->loggers)
        record.removeFlag = 1;
    // The template editing ends with the user who started it.
    parts.templateTab->LeaveAdministration();
    Run(LoginNote(stopped));
}

QString LoginGate::LoginNote(const QString &stopped)
{
    QStringList note = std::exchange(untoldOutcomes, QStringList());
    if (!stopped.isEmpty())
        note << stopped;
    return note.join('\n');
}

QString LoginGate::LoggerSequenceRunning() const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        const auto *firmware = qobject_cast<CFirmware *>(widget);
        if (firmware != nullptr && firmware->state != CFirmware::Step::Idle)
            return "firmware upgrade";
    }
    if (parts.hub->configuringLogger)
        return "configuration";
    // A chain waiting for somebody to answer its box writes nothing meanwhile.
    if (parts.production->ActsOnLogger())
        return "production";
    if (BackupFolderWait::Shown())
        return "reading of the backup folder";
    return QString();
}

// Closes every open dialog; true when one was open. Their own event loops end after this tick.
bool LoginGate::CloseOpenDialogs()
{
    bool found = false;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (dialog == nullptr || !dialog->isVisible())
            continue;
        found = true;
        dialog->reject();
        if (dialog->isVisible())
            dialog->hide();
    }
    return found;
}

// The wait of a postponed logout, in the status bar until the logout comes; an empty text
// takes it away.
void LoginGate::ShowLogoutWait(const QString &text)
{
    QStatusBar *bar = window->statusBar();
    auto *label = bar->findChild<QLabel *>(kLogoutWaitLabel);
    if (label == nullptr && text.isEmpty())
        return;
    if (label == nullptr) {
        label = new QLabel(bar);
        label->setObjectName(kLogoutWaitLabel);
        label->setStyleSheet("color: rgb(200, 0, 0);");
        bar->addPermanentWidget(label);
    }
    label->setText(text);
    label->setVisible(!text.isEmpty());
}
