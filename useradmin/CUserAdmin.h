#pragma once

#include "useradmin/UserRecord.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <limits>

class CMainApp;
class QComboBox;
class QIODevice;
class QMessageBox;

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
    // The password rule in the interface language.
    static QString PasswordRuleText();
    static const char *const kAuditFilePrefix;

    // User file. Load is true only for a file read whole; a damaged one changes nothing. It sets
    // missingUsers. Save writes the count of the records it writes.
    bool Load(const QString &path);
    bool Save(const QString &path);
    // Saves uaFile; a failure is shown in a warning box.
    bool SaveUserFile();
    static bool IsReadableUserFile(const QByteArray &bytes);
    // Loads the user file at start (again after a restore); see damagedUserFile and
    // missingUsers. Plain passwords of an older file become hashes at once.
    void LoadUserFile();
    bool IsUserFileDamaged() const { return !damagedUserFile.isEmpty(); }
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
    // First and last name; the user name when both are empty.
    QString GetCurrentUserName() const;
    QString GetUserName() const;
    int GetEmployeeNumber() const;
    void ResetLogoutTimer();
    // One second of the automatic logout; raises the logout request at 0.
    void CountDownLogout();

    // Login and passwords.
    int Login(const QString &name, const QString &password);
    static bool CheckPasswordRule(const QString &password);
    // Whether typed is the password whose hash is stored; an empty one matches only itself.
    static bool PasswordMatches(const QString &stored, const QString &typed);
    static bool PasswordExpired(const UserRecord &user);
    // Stores a new password (hashed); the one in force becomes the previous one.
    static void SetPassword(UserRecord &user, const QString &password);

    // Audit trail: one file per day in the user folder.
    bool AddAudit(const QString &text);
    // The day's trail; of a file longer than maxBytes only its end, skipped saying how many
    // bytes were left out before it.
    QString ReadAuditTrail(const QDate &date, qint64 maxBytes = std::numeric_limits<qint64>::max(),
                           qint64 *skipped = nullptr) const;
    QString AuditFilePath(const QDate &date) const;

    // Backup and restore of the user folder.
    enum ManifestCheck
    {
        ManifestRequired,
        ManifestIfPresent, // accepted by the user for a backup of an older version
    };
    // The files of a backup by their names there.
    using BackupFiles = QMap<QString, QByteArray>;
    bool Backup(const QString &destination);
    // Reads the backup in source and checks it; why it cannot be restored (which file failed
    // and what to do), empty when it can.
    QString ReadBackup(const QString &source, ManifestCheck check, BackupFiles &files) const;
    // Writes the files read from a backup into the user folder, all or none; why they could not
    // be written, empty when they were.
    QString RestoreFiles(const BackupFiles &files);
    bool Restore(const QString &source, ManifestCheck check = ManifestRequired);
    bool CheckRestoreIntegrity(const QString &source, ManifestCheck check = ManifestRequired) const;
    // Whether name and password log in an active administrator of the backup's user file.
    static bool IsAdministratorOf(const BackupFiles &files, const QString &name,
                                  const QString &password);
    static bool HasManifest(const QString &source);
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
    // The requested logout waits for a sequence that writes to a logger; its audit line is written.
    bool logoutPostponed = false;
    int currentUser = -1;
    int logoutMinutes = kDefaultLogoutMinutes;
    int logoutCountdown = 0;
    // Where an unreadable user file was kept; empty while the user file is sound.
    QString damagedUserFile;
    // Users the loaded file counts but does not hold: 0 for a whole file.
    int missingUsers = 0;

private:
    struct UserFileContent
    {
        QList<UserRecord> active;
        QList<UserRecord> removed;
        int counted = 0;
        int read = 0;
    };

    bool HasLevel(quint16 level) const;
    static bool ReadUserFile(QIODevice *device, UserFileContent &content);
    // The index in users of the one that name and password log in; -1 for none.
    static int FindLogin(const QList<UserRecord> &users, const QString &name,
                         const QString &password);
    QStringList DamagedUserFiles() const;
    void KeepDamagedUserFile();
    void HashPlainPasswords();
    QString RestoredPath(const QString &name, const QByteArray &bytes) const;
    void ReportSaveFailure();

    QPointer<QMessageBox> saveWarning;
};
