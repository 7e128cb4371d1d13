#pragma once

#include "useradmin/UserRecord.h"

#include <QList>
#include <QObject>
#include <QString>

class CMainApp;
class QComboBox;

// The user administration: users and their access levels, the logged-in user, the automatic
// logout, the daily audit trail and the backup of the user folder.
class CUserAdmin : public QObject
{
    Q_OBJECT

public:
    explicit CUserAdmin(CMainApp *owner);
    ~CUserAdmin() override;

    static constexpr int kPasswordMaxLength = 32;
    static constexpr int kDefaultLogoutMinutes = 3;
    static const char *const kAdminName;
    static const char *const kNewUserName;
    static const char *const kPasswordRuleText;
    static const char *const kAuditFilePrefix;

    // User file.
    bool Load(const QString &path);
    bool Save(const QString &path);
    bool NewUser(const QString &name);
    bool IsUserComplete(int index) const;
    int FindUserName(const QString &name) const;
    int FindEmployeeNumber(int number) const;
    int FillEmployeeCombo(int index, QComboBox *combo);
    // Whether users[index] is the one active administrator left.
    bool IsLastActiveAdmin(int index) const;

    // Access of the logged-in user; everything passes while user administration is off.
    bool HasAdminAccess() const;
    bool HasConfigureAccess() const;
    bool HasDownloadAccess() const;
    bool HasViewerAccess() const;

    void SetCurrentUser(int index);
    bool IsLoggedIn() const { return currentUser >= 0 && currentUser < users.size(); }
    QString GetCurrentUserName() const;
    QString GetUserName() const;
    int GetEmployeeNumber() const;
    void ResetLogoutTimer();
    // One second of the automatic logout; raises the logout request at 0.
    void CountDownLogout();

    // Login and passwords.
    int Login(const QString &name, const QString &password);
    static bool CheckPasswordRule(const QString &password);
    // Whether typed is the password kept in stored (a hash, or the plain text of an older file).
    static bool PasswordMatches(const QString &stored, const QString &typed);
    static bool PasswordExpired(const UserRecord &user);
    // Stores a new password (hashed); the one in force becomes the previous one.
    static void SetPassword(UserRecord &user, const QString &password);
    // Nobody has been set up yet: the built-in "admin" may log in without a password.
    bool IsFirstUse() const;

    // Audit trail: one file per day in the user folder.
    bool AddAudit(const QString &text);
    QString ReadAuditTrail(const QDate &date) const;
    QString AuditFilePath(const QDate &date) const;

    // Backup and restore of the user folder.
    bool Backup(const QString &destination);
    bool Restore(const QString &source);
    bool CheckRestoreIntegrity(const QString &source) const;
    static int FileChecksum(const QString &path);
    static bool WriteChecksumFile(const QString &path, int value);
    static int ReadChecksumFile(const QString &path);

    CMainApp *mainApp;
    QList<UserRecord> users;
    QList<UserRecord> removedUsers;
    QString uaDir;
    QString uaFile;
    bool enabled = false;
    bool logoutRequest = false;
    bool logoutTimedOut = false;
    int currentUser = -1;
    int logoutMinutes = kDefaultLogoutMinutes;
    int logoutCountdown = 0;

private:
    bool HasLevel(quint16 level) const;
    void UpgradePlainPasswords(int index);
    bool RestoreFile(const QString &name, const QByteArray &bytes);
};
