#pragma once

#include "useradmin/CUserAdmin.h"

#include <QObject>

class AuditLine;
class CMainApp;
class QAction;
class TabWindow;

// Backup and Restore of the user folder, the administrator's acts of the File menu, and the
// restore the login gate offers for a user file that cannot be read. A backup folder is read off
// the window's thread (BackupFolderWait); nothing of the user folder is replaced unless every
// file of the backup passed its check.
class UserFolderBackup : public QObject
{
    Q_OBJECT

public:
    // The acts are offered on backup and restore; window is the one the dialogs belong to, closed
    // after a restore.
    UserFolderBackup(CMainApp *hub, CUserAdmin *admin, TabWindow &routes, AuditLine &audit,
                     QWidget *window, QAction *backup, QAction *restore);

    // Nobody can log in with a damaged user file: the choice is to restore a backup or to quit.
    void OfferRestoreForDamagedUserFile();

public slots:
    void Backup();
    // The restored user folder takes effect at the next start: the window closes.
    void Restore();

private:
    bool RestoreUserFolder(bool atGate);
    bool RefuseRestore(const QString &line, const ToldText &problem);
    void OfferRetryForUnreachableUserFolder();
    static QString AuditedOutcome(const QString &folder, const CUserAdmin::BackupWritten &written);
    // What became of the backup: the audit trail's line, line followed by the outcome, and a box.
    void TellBackup(const QString &line, const QString &folder, const CUserAdmin::BackupSet &set,
                    const CUserAdmin::BackupWritten &written);

    CMainApp *const mainApp;
    CUserAdmin *const userAdmin;
    TabWindow &tabWindow;
    AuditLine &auditLine;
    QWidget *const window;
};
