// The main window's side of the user administration: audit trail view, login gate, logout,
// backup and restore.
#include "mainwindow/MainWindow.h"

#include "app/AccessRights.h"
#include "app/ProgramFolders.h"
#include "dialogs/CFirmware.h"
#include "dialogs/DialogTitle.h"
#include "hub/CMainApp.h"
#include "production/CProduction.h"
#include "production/TemplateTab.h"
#include "ui_MainWindow.h"
#include "useradmin/BackupFolderWait.h"
#include "useradmin/CUserAdmin.h"
#include "useradmin/CUserAdminNewPass.h"
#include "useradmin/CUserAdminPass.h"
#include "useradmin/UsersTab.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <cstdlib>

namespace {

constexpr int kStatusSeconds = 10;
const char *const kLogoutWaitLabel = "m_labelLogoutWait";

// What a postponed logout waits for, told on the screen; sequence in the audit trail's words.
QString LogoutWaitText(const QString &sequence)
{
    if (sequence == "firmware upgrade")
        return MainWindow::tr("You will be logged out when the firmware upgrade has ended.");
    if (sequence == "configuration")
        return MainWindow::tr("You will be logged out when the logger's configuration has ended.");
    return MainWindow::tr("You will be logged out when the production has finished the logger "
                          "in hand.");
}

// The wait of a postponed logout, in the status bar until the logout comes; an empty text
// takes it away.
void ShowLogoutWait(QStatusBar *bar, const QString &text)
{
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

// At the login gate nobody is logged in: an administrator of the backup gives their name and
// password, checked against the backup's own user file. Why the restore is refused; empty when
// they are an administrator's. The name goes into the audit line.
QString ConfirmBackupAdministrator(const CUserAdmin::BackupFiles &files, QString &auditLine)
{
    CUserAdminPass dialog;
    dialog.SetHeading(MainWindow::tr("Restore: name and password of an administrator of the "
                                     "backup"));
    if (dialog.exec() == QDialog::Rejected) {
        auditLine += " No administrator of the backup given";
        return MainWindow::tr("No administrator of the backup was given.");
    }
    auditLine += " Administrator of the backup: " + dialog.userName;
    if (CUserAdmin::IsAdministratorOf(files, dialog.userName, dialog.password))
        return QString();
    return MainWindow::tr("%1 is not an active administrator of this backup, or the password is "
                          "wrong.\nOnly an administrator of the backup may restore it here: ask "
                          "one to give their name and password.")
        .arg(dialog.userName);
}

// A user file that ended early is told to an administrator once; the save that follows counts
// the users it holds.
void TellMissingUsers(QWidget *window, CUserAdmin *admin)
{
    if (admin->missingUsers <= 0 || !admin->HasAdminAccess())
        return;
    const int missing = admin->missingUsers;
    admin->missingUsers = 0;
    QMessageBox::warning(window, DialogTitle(),
                         MainWindow::tr("The user file ended early: %1 of the users it counts "
                                        "are missing.\nCheck the list of users; a backup of the "
                                        "user folder can bring missing ones back.")
                             .arg(missing),
                         QMessageBox::Ok);
    admin->SaveUserFile();
}

} // namespace

void MainWindow::AddAudit(const QString &text)
{
    WriteAudit(text);
    usersTab->ShowAuditTrail(QDate::currentDate());
}

void MainWindow::AuditUserAction(const QString &text)
{
    if (userAdmin->IsLoggedIn())
        AddAudit(text);
}

void MainWindow::WriteAudit(const QString &text)
{
    userAdmin->AddAudit(text);
}

// One warning at a time, not waited for: a lost audit entry must be seen, but must not stop the
// timers that keep the window going.
void MainWindow::ReportAuditFailure()
{
    const QString path = userAdmin->AuditFilePath(QDate::currentDate());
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

// The login gate: returns once somebody is logged in; cancelling the login ends the program.
// The login box shows loginNote until then.
void MainWindow::UpdateUserAdminUi(const QString &loginNote)
{
    CUserAdmin *admin = userAdmin;
    if (admin->enabled) {
        hide();
        while (admin->IsUserFileDamaged())
            OfferRestoreForDamagedUserFile();
        int index = -1;
        while (index < 0)
            index = AskLogin(loginNote);
        LogIn(index);
    }
    TellMissingUsers(this, admin);
}

// Nobody can log in with a damaged user file: the choice is to restore a backup or to quit.
void MainWindow::OfferRestoreForDamagedUserFile()
{
    CUserAdmin *admin = userAdmin;
    QMessageBox box(QMessageBox::Warning, DialogTitle(),
                    tr("The user file cannot be read. It has been kept as:\n%1\nNobody can log "
                       "in until an administrator restores a backup of the user folder.")
                        .arg(QDir::toNativeSeparators(admin->damagedUserFile)));
    const QPushButton *restore = box.addButton(tr("Restore Backup..."), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Close);
    box.exec();
    if (box.clickedButton() != restore)
        std::exit(EXIT_SUCCESS);
    if (RestoreUserFolder(true))
        admin->LoadUserFile();
}

// The index of the user who logged in, or -1 when the login was refused or dropped.
int MainWindow::AskLogin(const QString &note)
{
    CUserAdmin *admin = userAdmin;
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
        AddAudit("Login failed: " + name);
        return -1;
    }
    const UserRecord &user = admin->users.at(index);
    if ((user.password.isEmpty() || CUserAdmin::PasswordExpired(user)) &&
        !ChangePasswordAtLogin(index))
        return -1;
    return index;
}

// A due password change: the dialog asks until the new password is one the rules take; false
// (the dialog cancelled) sends the user back to the login.
bool MainWindow::ChangePasswordAtLogin(int index)
{
    CUserAdmin *admin = userAdmin;
    QString newPassword;
    {
        const UserRecord &user = admin->users.at(index);
        CUserAdminNewPass dialog(this, user.userName, user.password);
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
    AddAudit("User: " + user.userName + " Change password: **** --> ****");
    admin->SaveUserFile();
    return true;
}

void MainWindow::LogIn(int index)
{
    CUserAdmin *admin = userAdmin;
    admin->SetCurrentUser(index);
    setWindowTitle(tr("%1 %2 User: %3 (#%4)")
                       .arg("Talverin Manager", TALVERIN_VERSION, admin->GetUserName())
                       .arg(admin->GetEmployeeNumber()));
    usersTab->ShowToday();
    admin->ResetLogoutTimer();
    AddAudit("Login");
    RefreshUi();
    usersTab->ShowUsersByAccess();
    // The panel speaks to the user now logged in: what production said to the last one is
    // theirs, and a button this user may not press says so.
    UpdateTemplateButtons(mainApp->currentTemplateButton);
    ShowProdStatus(QString(), ProdStatusTone::Plain);
    show();
    heldNotices.Release();
}

// The "Logout" line is written when the logout comes.
void MainWindow::on_m_actionUserAdminLogout_triggered()
{
    CUserAdmin *admin = userAdmin;
    if (!admin->enabled || !admin->IsLoggedIn())
        return;
    admin->logoutRequest = true;
}

// Carries out a requested logout once no sequence writes to a logger and no dialog is open any
// more, then runs the gate again. The logged-out user's window is hidden at once; what the logout
// stopped is told in the login box, which nothing holds back.
void MainWindow::ServeLogoutRequest()
{
    CUserAdmin *admin = userAdmin;
    if (mainApp->settings.modeUAEnable == 0 || !admin->logoutRequest)
        return;
    const QString sequence = LoggerSequenceRunning();
    if (!sequence.isEmpty()) {
        if (!admin->logoutPostponed)
            WriteAudit(QString(admin->logoutTimedOut ? "Auto Logout" : "Logout") +
                       " postponed until the end of the " + sequence);
        admin->logoutPostponed = true;
        ShowLogoutWait(ui->statusBar, LogoutWaitText(sequence));
        return;
    }
    if (CloseOpenDialogs())
        return;
    ShowLogoutWait(ui->statusBar, QString());
    hide();
    const bool automatic = admin->logoutTimedOut;
    WriteAudit(automatic ? "Auto Logout" : "Logout");
    admin->SetCurrentUser(-1);
    admin->logoutRequest = false;
    admin->logoutTimedOut = false;
    admin->logoutPostponed = false;
    CloseAllFiles();
    for (LoggerRecord &record : mainApp->loggers)
        record.removeFlag = 1;
    // The template editing ends with the user who started it, and so does a production.
    templateTab->LeaveAdministration();
    UpdateUserAdminUi(production->Stop(automatic ? CProduction::StopCause::AutomaticLogout
                                                 : CProduction::StopCause::Logout));
}

QString MainWindow::LoggerSequenceRunning() const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        const auto *firmware = qobject_cast<CFirmware *>(widget);
        if (firmware != nullptr && firmware->state != CFirmware::Step::Idle)
            return "firmware upgrade";
    }
    if (mainApp->configuringLogger)
        return "configuration";
    // A chain waiting for somebody to answer its box writes nothing meanwhile.
    if (production->ActsOnLogger())
        return "production";
    if (BackupFolderWait::Shown())
        return "reading of the backup folder";
    return QString();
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
    CUserAdmin *admin = userAdmin;
    if (!admin->enabled || !Permits(Right::Administer))
        return;
    mainApp->MacAddress();
    AddAudit("Backup Audit Trail: (MAC:" + mainApp->macAddress + ")");
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("%1 Backup Destination Path").arg("Talverin Manager"), QString(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    if (const QString refusal = ProgramFolders::BackupRefusal(folder, admin->uaDir);
        !refusal.isEmpty()) {
        QMessageBox::warning(this, DialogTitle(), tr("Backup Failed.\nError") + "\n" + refusal,
                             QMessageBox::Ok);
        return;
    }
    // A refresh cut short there is looked at off the window's thread first: the backup then finds
    // it finished, or left alone. A look the user cancelled leaves the folder without a backup.
    QStringList notes;
    const bool cancelled =
        BackupFolderWait::Run(this, [folder, &notes](const std::atomic_bool &stop) {
            notes = CUserAdmin::BackupFolderRecovered(folder, &stop);
        });
    admin->WriteNotes(notes);
    if (cancelled) {
        AddAudit("Backup cancelled while the backup folder was read: no backup written");
        QMessageBox::information(this, DialogTitle(),
                                 tr("Backup cancelled.\nNo backup was written into %1.")
                                     .arg(QDir::toNativeSeparators(folder)),
                                 QMessageBox::Ok);
        return;
    }
    if (admin->Backup(folder))
        QMessageBox::information(this, DialogTitle(), tr("Backup done.\n%1\nSuccess").arg(folder),
                                 QMessageBox::Ok);
    else
        QMessageBox::warning(this, DialogTitle(),
                             tr("Backup Failed.\nError") + "\n" +
                                 tr("The folder keeps its earlier files. Check that it may be "
                                    "written to and that the disk is not full."),
                             QMessageBox::Ok);
}

void MainWindow::on_m_actionUserAdminRestore_triggered()
{
    if (!userAdmin->enabled || !Permits(Right::Administer))
        return;
    if (RestoreUserFolder(false))
        close();
}

// Asks for a backup folder and restores it; a backup without manifest only after the user
// has accepted that its files cannot be checked. The folder is read off the window's thread.
// Nothing is replaced unless every file passed its check (and, at the gate, an administrator of
// the backup confirmed it). The audit line is written after the copy, so a restored trail of
// today keeps it.
bool MainWindow::RestoreUserFolder(bool atGate)
{
    CUserAdmin *admin = userAdmin;
    mainApp->MacAddress();
    QString line = "Restore Audit Trail: (MAC:" + mainApp->macAddress + ")";
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("%1 Restore Path").arg("Talverin Manager"), QString(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty()) {
        AddAudit(line);
        return false;
    }
    bool unchecked = false;
    CUserAdmin::BackupRead read;
    const bool stopped =
        BackupFolderWait::Run(this, [folder, &unchecked, &read](const std::atomic_bool &stop) {
            unchecked = !CUserAdmin::HasManifest(folder, &stop);
            read = CUserAdmin::ReadBackupFolder(
                folder, unchecked ? CUserAdmin::ManifestIfPresent : CUserAdmin::ManifestRequired,
                &stop);
        });
    admin->WriteNotes(read.notes);
    if (stopped) {
        AddAudit(line + " Reading of the backup folder cancelled: not restored");
        QMessageBox::information(this, DialogTitle(),
                                 tr("Restore cancelled.\nNothing was restored."), QMessageBox::Ok);
        return false;
    }
    if (unchecked &&
        QMessageBox::question(
            this, DialogTitle(),
            tr("This backup has no manifest: its files cannot be checked. Restore anyway?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
        AddAudit(line + " Backup without manifest: not restored");
        return false;
    }
    if (unchecked)
        line += " Backup without manifest: files not checked";
    const CUserAdmin::BackupFiles &files = read.files;
    QString problem = read.problem;
    if (!problem.isEmpty())
        problem += "\n" + tr("Choose another backup: a folder this program wrote, with its files "
                             "as they were written.");
    else if (atGate)
        problem = ConfirmBackupAdministrator(files, line);
    if (problem.isEmpty())
        problem = admin->RestoreFiles(files);
    AddAudit(problem.isEmpty() ? line : line + "\nNot restored: " + problem);
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, DialogTitle(), tr("Restore Failed.") + "\n" + problem,
                             QMessageBox::Ok);
        return false;
    }
    QMessageBox::information(this, DialogTitle(),
                             tr("Restore done.\n%1\nSuccess").arg(folder) +
                                 (atGate ? "" : "\n" + tr("Restart the Application...")),
                             QMessageBox::Ok);
    return true;
}
