// The main window's side of the user administration: audit trail view, login gate, logout,
// backup and restore.
#include "mainwindow/MainWindow.h"

#include "app/CMainApp.h"
#include "dialogs/DialogTitle.h"
#include "mainwindow/AccessRights.h"
#include "ui_MainWindow.h"
#include "useradmin/CUserAdmin.h"
#include "useradmin/CUserAdminNewPass.h"
#include "useradmin/CUserAdminPass.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <cstdlib>

namespace {

constexpr int kStatusSeconds = 10;
// The audit view shows at most the end of a day's file.
constexpr qint64 kAuditViewBytes = 1 << 20;

} // namespace

void MainWindow::AddAudit(const QString &text)
{
    WriteAudit(text);
    ShowAuditTrail(QDate::currentDate());
}

void MainWindow::AuditUserAction(const QString &text)
{
    if (mainApp->userAdmin->IsLoggedIn())
        AddAudit(text);
}

void MainWindow::WriteAudit(const QString &text)
{
    if (!mainApp->userAdmin->AddAudit(text))
        ReportAuditFailure();
}

// One warning at a time, not waited for: a lost audit entry must be seen, but must not stop the
// timers that keep the window going.
void MainWindow::ReportAuditFailure()
{
    const QString path = mainApp->userAdmin->AuditFilePath(QDate::currentDate());
    const QString text =
        tr("The audit trail cannot be written: %1").arg(QDir::toNativeSeparators(path));
    ShowStatus(text, kStatusSeconds);
    if (auditWarning) {
        auditWarning->setText(text);
        return;
    }
    auditWarning =
        new QMessageBox(QMessageBox::Warning, DialogTitle(), text, QMessageBox::Ok, this);
    auditWarning->setAttribute(Qt::WA_DeleteOnClose);
    auditWarning->open();
}

// The date box always names the day shown. Only an administrator reads the trail; anybody else
// is told why the view is empty.
void MainWindow::ShowAuditTrail(const QDate &date)
{
    {
        const QSignalBlocker blocker(ui->m_dateEditUserAdminDate);
        ui->m_dateEditUserAdminDate->setDate(date);
    }
    QPlainTextEdit *view = ui->m_plainTextEditUserAdminAudit;
    const QString refusal = CurrentAccess().Refusal(Right::Administer);
    if (!refusal.isEmpty()) {
        view->setPlainText(refusal);
        return;
    }
    CUserAdmin *admin = mainApp->userAdmin;
    qint64 skipped = 0;
    QString text = admin->ReadAuditTrail(date, kAuditViewBytes, &skipped);
    if (skipped > 0)
        text.prepend(QString("(The first %1 bytes of this day are not shown here; the whole trail "
                             "is in %2)\n\n")
                         .arg(skipped)
                         .arg(QDir::toNativeSeparators(admin->AuditFilePath(date))));
    view->setPlainText(text);
    view->ensureCursorVisible();
    view->setCenterOnScroll(true);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() - 10);
}

// The login gate: returns once somebody is logged in; cancelling the login ends the program.
void MainWindow::UpdateUserAdminUi()
{
    if (!mainApp->userAdmin->enabled)
        return;
    hide();
    while (mainApp->userAdmin->IsUserFileDamaged())
        OfferRestoreForDamagedUserFile();
    int index = -1;
    while (index < 0)
        index = AskLogin();
    LogIn(index);
}

// Nobody can log in with a damaged user file: the choice is to restore a backup or to quit.
void MainWindow::OfferRestoreForDamagedUserFile()
{
    CUserAdmin *admin = mainApp->userAdmin;
    QMessageBox box(QMessageBox::Warning, DialogTitle(),
                    "The user file cannot be read. It has been kept as:\n" +
                        QDir::toNativeSeparators(admin->damagedUserFile) +
                        "\nNobody can log in until an administrator restores a backup of the "
                        "user folder.");
    const QPushButton *restore = box.addButton("Restore Backup...", QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Close);
    box.exec();
    if (box.clickedButton() != restore)
        std::exit(EXIT_SUCCESS);
    if (RestoreUserFolder(false))
        admin->LoadUserFile();
}

// The index of the user who logged in, or -1 when the login was refused or dropped.
int MainWindow::AskLogin()
{
    CUserAdmin *admin = mainApp->userAdmin;
    QString name;
    QString password;
    {
        CUserAdminPass dialog;
        if (dialog.exec() == QDialog::Rejected)
            std::exit(EXIT_SUCCESS);
        name = dialog.userName;
        password = dialog.password;
    }
    const int index = admin->Login(name, password);
    if (index < 0) {
        AddAudit("Login failed: " + name);
        return -1;
    }
    const UserRecord &user = admin->users.at(index);
    if ((user.password.isEmpty() || CUserAdmin::PasswordExpired(user)) &&
        !ChangePasswordAtLogin(index))
        return -1;
    return index;
}

// A due password change; false sends the user back to the login.
bool MainWindow::ChangePasswordAtLogin(int index)
{
    CUserAdmin *admin = mainApp->userAdmin;
    QString newPassword;
    {
        const UserRecord &user = admin->users.at(index);
        CUserAdminNewPass dialog(this, user.userName, user.password);
        if (dialog.exec() == QDialog::Rejected)
            return false;
        newPassword = dialog.newPassword;
    }
    if (newPassword.isEmpty())
        return false;
    UserRecord &user = admin->users[index];
    QString refusal;
    if (!CUserAdmin::CheckPasswordRule(newPassword))
        refusal = CUserAdmin::kPasswordRuleText;
    else if (CUserAdmin::PasswordMatches(user.password, newPassword) ||
             CUserAdmin::PasswordMatches(user.previousPassword, newPassword))
        refusal = tr("The new password must differ from the previous one.");
    if (!refusal.isEmpty()) {
        QMessageBox::information(this, DialogTitle(), refusal, QMessageBox::Ok);
        return false;
    }
    CUserAdmin::SetPassword(user, newPassword);
    user.passwordDate = QDate::currentDate().addDays(user.PasswordDays());
    admin->Save(admin->uaFile);
    AddAudit("User: " + user.userName + " Change password: **** --> ****");
    return true;
}

void MainWindow::LogIn(int index)
{
    CUserAdmin *admin = mainApp->userAdmin;
    admin->SetCurrentUser(index);
    setWindowTitle(tr("%1 %2 User: %3 (#%4)")
                       .arg("Talverin Manager", TALVERIN_VERSION, admin->GetUserName())
                       .arg(admin->GetEmployeeNumber()));
    ui->m_dateEditUserAdminDate->setDateTime(QDateTime::currentDateTime());
    admin->ResetLogoutTimer();
    AddAudit("Login");
    RefreshUi();
    ShowUsersByAccess();
    show();
}

void MainWindow::on_m_actionUserAdminLogout_triggered()
{
    CUserAdmin *admin = mainApp->userAdmin;
    if (!admin->enabled || !admin->IsLoggedIn())
        return;
    WriteAudit("Logout");
    admin->logoutRequest = true;
}

// Carries out a requested logout once no dialog is open any more, then runs the gate again.
void MainWindow::ServeLogoutRequest()
{
    CUserAdmin *admin = mainApp->userAdmin;
    if (mainApp->settings.modeUAEnable == 0 || !admin->logoutRequest || CloseOpenDialogs())
        return;
    if (admin->logoutTimedOut)
        WriteAudit("Auto Logout");
    admin->SetCurrentUser(-1);
    admin->logoutRequest = false;
    admin->logoutTimedOut = false;
    CloseAllFiles();
    for (LoggerRecord &record : mainApp->loggers)
        record.removeFlag = 1;
    UpdateUserAdminUi();
}

// Closes every open dialog; true when one was open. Their own event loops end after this tick.
bool MainWindow::CloseOpenDialogs()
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

void MainWindow::on_m_actionUserAdminBackup_triggered()
{
    CUserAdmin *admin = mainApp->userAdmin;
    if (!admin->enabled || !Permits(Right::Administer))
        return;
    mainApp->MacAddress();
    AddAudit("Backup Audit Trail: (MAC:" + mainApp->macAddress + ")");
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("%1 Backup Destination Path").arg("Talverin Manager"), QString(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    if (admin->Backup(folder))
        QMessageBox::information(this, DialogTitle(), "Backup done.\n" + folder + "\nSuccess",
                                 QMessageBox::Ok);
    else
        QMessageBox::warning(this, DialogTitle(), "Backup Failed.\nError", QMessageBox::Ok);
}

void MainWindow::on_m_actionUserAdminRestore_triggered()
{
    if (!mainApp->userAdmin->enabled || !Permits(Right::Administer))
        return;
    if (RestoreUserFolder(true))
        close();
}

// Asks for a backup folder and restores it; a backup without manifest only after the user
// has accepted that its files cannot be checked. The audit line is written after the copy, so
// a restored trail of today keeps it.
bool MainWindow::RestoreUserFolder(bool restartNeeded)
{
    CUserAdmin *admin = mainApp->userAdmin;
    mainApp->MacAddress();
    const QString line = "Restore Audit Trail: (MAC:" + mainApp->macAddress + ")";
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("%1 Restore Path").arg("Talverin Manager"), QString(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty()) {
        AddAudit(line);
        return false;
    }
    const bool unchecked = !CUserAdmin::HasManifest(folder);
    if (unchecked &&
        QMessageBox::question(
            this, DialogTitle(),
            "This backup has no manifest: its files cannot be checked. Restore anyway?",
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
        AddAudit(line + " Backup without manifest: not restored");
        return false;
    }
    const bool restored = admin->Restore(folder, unchecked ? CUserAdmin::ManifestIfPresent
                                                           : CUserAdmin::ManifestRequired);
    AddAudit(line + (unchecked ? " Backup without manifest: files not checked" : ""));
    if (!restored) {
        QString text = "Restore Failed.\nError";
        if (!CUserAdmin::HasReadableUserFile(folder))
            text += "\nThe user file of this backup (ua.bin) is missing or cannot be read.";
        QMessageBox::warning(this, DialogTitle(), text, QMessageBox::Ok);
        return false;
    }
    QMessageBox::information(this, DialogTitle(),
                             "Restore done.\n" + folder + "\nSuccess" +
                                 (restartNeeded ? "\nRestart the Application..." : ""),
                             QMessageBox::Ok);
    return true;
}
