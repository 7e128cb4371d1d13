#pragma once

#include <QObject>
#include <QStringList>

class AuditTrail;
class CMainApp;
class CProduction;
class CUserAdmin;
class OpenActs;
class QAction;
class QMainWindow;
class TemplateTab;
class UserFolderBackup;
class UsersTab;

// What the gate works with besides the window: the hub and its user store, the users tab a login
// shows, the trail it writes, the restore it offers for a damaged user file, the production and
// the template editing a logout ends, the template panel a login redraws, the acts that close the
// logged-out user's files, and the File menu's Logout.
struct GateParts
{
    CMainApp *hub = nullptr;
    CUserAdmin *admin = nullptr;
    UsersTab *usersTab = nullptr;
    AuditTrail *audit = nullptr;
    UserFolderBackup *backup = nullptr;
    CProduction *production = nullptr;
    TemplateTab *templateTab = nullptr;
    OpenActs *files = nullptr;
    QAction *logout = nullptr;
};

// The login gate of the window while user administration is on: the window stays hidden until
// somebody has logged in (with a due password change first), and hides again at a logout, which
// waits while a sequence writes to a logger and until no dialog is open any more.
class LoginGate : public QObject
{
    Q_OBJECT

public:
    LoginGate(const GateParts &parts, QMainWindow *window);

    // Returns once somebody is logged in; cancelling the login ends the program. The login box
    // shows loginNote until then.
    void Run(const QString &loginNote = QString());
    // Carries out a requested logout once no sequence writes to a logger and no dialog is open
    // any more, then runs the gate again; the window's timer asks at every tick.
    void ServeLogoutRequest();

signals:
    // Somebody has logged in and the window is shown: the window shows itself afresh by their
    // rights, with no production status of the user before, and what the hub told while nobody
    // was logged in is told now.
    void LoggedIn();

private:
    void RequestLogout();
    // The index of the user who logged in, or -1 when the login was refused or dropped.
    int AskLogin(const QString &note);
    bool ChangePasswordAtLogin(int index);
    void LogIn(int index);
    // The running sequence that writes to a logger (firmware upgrade, configuration,
    // production) or reads a backup folder, in the audit trail's words; empty when none runs.
    QString LoggerSequenceRunning() const;
    bool CloseOpenDialogs();
    void ShowLogoutWait(const QString &text);
    void TellMissingUsers();

    // The note of the next login box: what the chains that ended while a logout waited ended
    // with, then what the logout stopped.
    QString LoginNote(const QString &stopped);

    const GateParts parts;
    QMainWindow *const window;
    // The results of the chains that ended while a logout was asked for, in the interface's
    // language; the window that showed them is hidden at once.
    QStringList untoldOutcomes;
};
