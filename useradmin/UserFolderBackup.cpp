#include "useradmin/UserFolderBackup.h"

#include "app/AccessRights.h"
#include "app/ProgramFolders.h"
#include "app/ReadingText.h"
#include "dialogs/DialogTitle.h"
#include "dialogs/QtDialogs.h"
#include "hub/CMainApp.h"
#include "platform/HiddenFolder.h"
#include "tabs/AuditLine.h"
#include "tabs/TabBase.h"
#include "useradmin/BackupFolderWait.h"
#include "useradmin/CUserAdmin.h"
#include "useradmin/CUserAdminPass.h"

#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>

namespace {

ToldText Told(const char *source)
{
    return ToldText("UserFolderBackup", source);
}

// At the login gate nobody is logged in: an administrator of the backup gives their name and
// password, checked against the backup's own user file. Why the restore is refused; empty when
// they are an administrator's. The name goes into the audit line.
ToldText ConfirmBackupAdministrator(const CUserAdmin::BackupFiles &files, QString &auditLine)
{
    CUserAdminPass dialog;
    dialog.SetHeading(UserFolderBackup::tr("Restore: name and password of an administrator of "
                                           "the backup"));
    if (dialog.exec() == QDialog::Rejected) {
        auditLine += " No administrator of the backup given";
        return Told(
            QT_TRANSLATE_NOOP("UserFolderBackup", "No administrator of the backup was given."));
    }
    auditLine += " Administrator of the backup: " + dialog.userName;
    if (CUserAdmin::IsAdministratorOf(files, dialog.userName, dialog.password))
        return ToldText();
    return Told(QT_TRANSLATE_NOOP("UserFolderBackup",
                                  "%1 is not an active administrator of this backup, or the "
                                  "password is wrong.\nOnly an administrator of the backup may "
                                  "restore it here: ask one to give their name and password."))
        .Arg(dialog.userName);
}

} // namespace

UserFolderBackup::UserFolderBackup(CMainApp *hub, CUserAdmin *admin, TabWindow &routes,
                                   AuditLine &audit, QWidget *window, QAction *backup,
                                   QAction *restore)
    : QObject(window), mainApp(hub), userAdmin(admin), tabWindow(routes), auditLine(audit),
      window(window)
{
    connect(backup, &QAction::triggered, this, &UserFolderBackup::Backup);
    connect(restore, &QAction::triggered, this, &UserFolderBackup::Restore);
}

void UserFolderBackup::OfferRestoreForDamagedUserFile()
{
    if (userAdmin->userFolderUnreachable) {
        OfferRetryForUnreachableUserFolder();
        return;
    }
    const QString kept = QDir::toNativeSeparators(userAdmin->damagedUserFile);
    QString text;
    if (userAdmin->copyNotPutBack)
        text = tr("The user file is missing, and its copy could not be put back in its place:\n"
                  "%1\nNobody can log in until it is put back (check that the user folder may be "
                  "written to, then start again) or an administrator restores a backup of the "
                  "user folder.")
                   .arg(kept);
    else if (userAdmin->withoutAdministrator)
        text = tr("The user file holds no administrator who can log in, so nobody could manage "
                  "the users. It has been kept as:\n%1\nNobody can log in until an "
                  "administrator restores a backup of the user folder.")
                   .arg(kept);
    else
        text = tr("The user file cannot be read. It has been kept as:\n%1\nNobody can log in "
                  "until an administrator restores a backup of the user folder.")
                   .arg(kept);
    const QString found = ReadingText::Of(
        userAdmin->damagedAs,
        userAdmin->copyNotPutBack ? kept : QDir::toNativeSeparators(userAdmin->uaFile));
    if (!found.isEmpty())
        text += "\n" + found;
    QMessageBox box(QMessageBox::Warning, DialogTitle(), text);
    const QPushButton *restore = box.addButton(tr("Restore Backup..."), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Close);
    box.exec();
    if (box.clickedButton() != restore)
        std::exit(EXIT_SUCCESS);
    if (RestoreUserFolder(true))
        userAdmin->LoadUserFile();
}

// Where the user folder's path leads to no folder (its link leads nowhere, say, while the folder
// it names is not mounted), nothing is written there, and nobody logs in until it is a folder:
// the user may mend it and try again.
void UserFolderBackup::OfferRetryForUnreachableUserFolder()
{
    QMessageBox box(
        QMessageBox::Warning, DialogTitle(),
        tr("The users cannot be read: %1\nNobody can log in until %2 is the folder "
           "that holds them.")
            .arg(ReadingText::Of(userAdmin->damagedAs, QDir::toNativeSeparators(userAdmin->uaFile)),
                 QDir::toNativeSeparators(userAdmin->uaDir)),
        QMessageBox::Retry | QMessageBox::Close);
    if (box.exec() != QMessageBox::Retry)
        std::exit(EXIT_SUCCESS);
    HiddenFolder::Hide(userAdmin->uaDir);
    userAdmin->LoadUserFile();
}

// The audit line tells how the backup ended, written once it has, as Restore's line is.
void UserFolderBackup::Backup()
{
    CUserAdmin *admin = userAdmin;
    if (!admin->enabled || !tabWindow.Permits(Right::Administer))
        return;
    mainApp->MacAddress();
    const QString line = "Backup Audit Trail: (MAC:" + mainApp->macAddress + ")";
    const QString folder = QtDialogs::Folder(
        window, tr("%1 Backup Destination Path").arg("Talverin Manager"), QString());
    if (folder.isEmpty()) {
        auditLine.Add(line + " No folder chosen: not backed up");
        return;
    }
    if (const ToldText refusal = ProgramFolders::BackupRefusal(folder, admin->uaDir);
        !refusal.IsEmpty()) {
        auditLine.Add(line + " Into " + folder + "\nNot backed up: " + refusal.English());
        QMessageBox::warning(window, DialogTitle(),
                             tr("Backup Failed.\nError") + "\n" + refusal.Shown(), QMessageBox::Ok);
        return;
    }
    // The user folder is read here, where the audit trail is appended to. The backup folder is
    // read and written off the window's thread: a refresh cut short there first (the backup then
    // finds it finished, or left alone), then the backup, which replaces the earlier one and is
    // read back as Restore reads it. A backup the user cancelled before its write leaves the
    // folder as it was.
    const CUserAdmin::BackupSet set = admin->ReadUserFolder();
    QStringList notes;
    CUserAdmin::BackupWritten written;
    // A stop that came once the backup was written leaves it written: the outcome says so.
    static_cast<void>(BackupFolderWait::Run(
        window, [folder, &set, &notes, &written](const std::atomic_bool &stop) {
            notes = CUserAdmin::BackupFolderRecovered(folder, &stop);
            if (!stop)
                written = CUserAdmin::WriteBackup(folder, set, &stop);
        }));
    admin->WriteNotes(notes);
    TellBackup(line, folder, set, written);
}

// What the audit line says of the backup's outcome, after "Backup Audit Trail: (MAC:...)".
QString UserFolderBackup::AuditedOutcome(const QString &folder,
                                         const CUserAdmin::BackupWritten &written)
{
    using Outcome = CUserAdmin::BackupOutcome;
    switch (written.outcome) {
    case Outcome::Done:
        return " Backed up into " + folder;
    case Outcome::Refused:
        return " Into " + folder + "\nNot backed up: " + written.problem.English();
    case Outcome::NotWritten:
        return " Into " + folder +
               "\nNot backed up: the folder could not be written (no right, or the disk is "
               "full); it keeps its earlier files";
    case Outcome::Cancelled:
        return " Backup cancelled while the backup folder was read: no backup written";
    case Outcome::Unchecked:
        return " Backup written into " + folder +
               ", its reading back cancelled: not known to be restorable";
    case Outcome::Unrestorable:
        return " Backup written into " + folder + "\nNot restorable: " + written.problem.English();
    }
    return QString();
}

// What became of the backup, in the audit trail after line, and in a box.
void UserFolderBackup::TellBackup(const QString &line, const QString &folder,
                                  const CUserAdmin::BackupSet &set,
                                  const CUserAdmin::BackupWritten &written)
{
    using Outcome = CUserAdmin::BackupOutcome;
    QStringList notCopied;
    for (const auto &[path, found] : set.notCopied)
        notCopied.append(ReadingText::English(found, path));
    if (written.outcome == Outcome::Done && !notCopied.isEmpty())
        auditLine.Add("Backup: not copied:\n" + notCopied.join("\n"));
    auditLine.Add(line + AuditedOutcome(folder, written));
    const QString shown = QDir::toNativeSeparators(folder);
    const QString failed = tr("Backup Failed.\nError") + "\n";
    switch (written.outcome) {
    case Outcome::Done: {
        QString text = tr("Backup done.\n%1\nSuccess").arg(folder);
        for (const auto &[path, found] : set.notCopied)
            text += "\n" + ReadingText::Of(found, QDir::toNativeSeparators(path));
        QMessageBox::information(window, DialogTitle(), text, QMessageBox::Ok);
        return;
    }
    case Outcome::Refused:
        QMessageBox::warning(window, DialogTitle(), failed + written.problem.Shown(),
                             QMessageBox::Ok);
        return;
    case Outcome::NotWritten:
        QMessageBox::warning(window, DialogTitle(),
                             failed + tr("The folder keeps its earlier files. Check that it may be "
                                         "written to and that the disk is not full."),
                             QMessageBox::Ok);
        return;
    case Outcome::Cancelled:
        QMessageBox::information(window, DialogTitle(),
                                 tr("Backup cancelled.\nNo backup was written into %1.").arg(shown),
                                 QMessageBox::Ok);
        return;
    case Outcome::Unchecked:
        QMessageBox::information(window, DialogTitle(),
                                 tr("The backup was written into %1, but its check was "
                                    "cancelled: whether Restore takes it is not known.")
                                     .arg(shown),
                                 QMessageBox::Ok);
        return;
    case Outcome::Unrestorable:
        QMessageBox::warning(window, DialogTitle(),
                             failed + tr("The backup was written into %1, but Restore would "
                                         "refuse it: %2")
                                          .arg(shown, written.problem.Shown()),
                             QMessageBox::Ok);
        return;
    }
}

void UserFolderBackup::Restore()
{
    if (!userAdmin->enabled || !tabWindow.Permits(Right::Administer))
        return;
    if (RestoreUserFolder(false))
        window->close();
}

// Asks for a backup folder and restores it. The folder is read off the window's thread and
// checked whole first: a folder that is no backup, or one that fails a check, is told at once.
// Only a backup that passed every check but lacks its manifest then asks whether to restore it
// with its files unchecked. Nothing is replaced unless every file passed its check (and, at the
// gate, an administrator of the backup confirmed it). The audit line is written after the copy,
// so a restored trail of today keeps it.
bool UserFolderBackup::RestoreUserFolder(bool atGate)
{
    CUserAdmin *admin = userAdmin;
    mainApp->MacAddress();
    QString line = "Restore Audit Trail: (MAC:" + mainApp->macAddress + ")";
    const QString folder =
        QtDialogs::Folder(window, tr("%1 Restore Path").arg("Talverin Manager"), QString());
    if (folder.isEmpty()) {
        auditLine.Add(line);
        return false;
    }
    bool unchecked = false;
    CUserAdmin::BackupRead read;
    const bool stopped =
        BackupFolderWait::Run(window, [folder, &unchecked, &read](const std::atomic_bool &stop) {
            unchecked = !CUserAdmin::HasManifest(folder, &stop);
            read = CUserAdmin::ReadBackupFolder(
                folder, unchecked ? CUserAdmin::ManifestIfPresent : CUserAdmin::ManifestRequired,
                &stop);
        });
    admin->WriteNotes(read.notes);
    if (stopped) {
        auditLine.Add(line + " Reading of the backup folder cancelled: not restored");
        QMessageBox::information(window, DialogTitle(),
                                 tr("Restore cancelled.\nNothing was restored."), QMessageBox::Ok);
        return false;
    }
    if (!read.problem.IsEmpty())
        return RefuseRestore(
            line, read.problem + ToldText::Plain("\n") +
                      Told(QT_TR_NOOP("Choose another backup: a folder this program wrote, with "
                                      "its files as they were written.")));
    if (unchecked &&
        QMessageBox::question(
            window, DialogTitle(),
            tr("This backup has no manifest: its files cannot be checked. Restore anyway?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
        auditLine.Add(line + " Backup without manifest: not restored");
        return false;
    }
    if (unchecked)
        line += " Backup without manifest: files not checked";
    ToldText problem = atGate ? ConfirmBackupAdministrator(read.files, line) : ToldText();
    if (problem.IsEmpty())
        problem = admin->RestoreFiles(read.files);
    if (!problem.IsEmpty())
        return RefuseRestore(line, problem);
    auditLine.Add(line);
    QMessageBox::information(window, DialogTitle(),
                             tr("Restore done.\n%1\nSuccess").arg(folder) +
                                 (atGate ? "" : "\n" + tr("Restart the Application...")),
                             QMessageBox::Ok);
    return true;
}

// A restore that did not happen: the audit line with why, and the box.
bool UserFolderBackup::RefuseRestore(const QString &line, const ToldText &problem)
{
    auditLine.Add(line + "\nNot restored: " + problem.English());
    QMessageBox::warning(window, DialogTitle(), tr("Restore Failed.") + "\n" + problem.Shown(),
                         QMessageBox::Ok);
    return false;
}
