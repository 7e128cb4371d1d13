#pragma once

#include "app/ToldText.h"
#include "app/UserRecord.h"
#include "platform/WholeFileSets.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <limits>

class QIODevice;

// The store of the user administration: the users and their access levels, the logged-in user,
// the automatic logout's count, the user file, the daily audit trail and the backup of the user
// folder. The user administration of the window is one.
class UserStore
{
    Q_DECLARE_TR_FUNCTIONS(CUserAdmin)

public:
    // The user folder in the home folder, hidden.
    UserStore();

    static constexpr int kPasswordMaxLength = 32;
    // The letters (each with its marks) of a user name, a first and a last name.
    static constexpr int kNameMaxLetters = 16;
    static constexpr int kDefaultLogoutMinutes = 3;
    static constexpr int kEmployeeNumbers = 99;
    static const char *const kAdminName;
    static const char *const kNewUserName;
    static const char *const kAuditFilePrefix;

    // User file. Load is true only for a file read whole that holds an administrator who can log
    // in (IsAdministratorWhoCanLogIn); any other changes nothing. It sets missingUsers and
    // withoutAdministrator; found gets what stood at path (Read for a file read, whatever it held).
    // Save writes the count of the records it writes.
    bool Load(const QString &path, WholeFile::Reading *found = nullptr);
    bool Save(const QString &path);
    // Finishes what a crash cut short in the user folder, before anything there is read (see
    // WholeFile::Recover); a user file missing or unreadable is put back from the newest
    // temporary copy that holds a readable one. Where none does, the newest copy that cannot be
    // read (a file this user may not read, or one that holds no readable user file) is kept as a
    // damaged user file. A copy that can be neither put back nor kept aside stays where it is,
    // as the damaged user file (copyNotPutBack).
    void RecoverUserFolder();
    // What the bytes of a user file are to the program: users it can serve, users of whom none
    // is an administrator who can log in (nobody could ever manage them: it cannot be used
    // either), or no user file it can read.
    enum class UserFileUse
    {
        Usable,
        WithoutAdministrator,
        Unreadable,
    };
    static UserFileUse UseOf(const QByteArray &bytes);
    // Nobody logs in while the user file cannot be read, or the user folder is none.
    bool IsUserFileDamaged() const { return !damagedUserFile.isEmpty(); }
    // Appends a new user of that name ("admin" an administrator), with the first free employee
    // number; false when the file can count no more users.
    bool AddUser(const QString &name);
    bool IsUserComplete(int index) const;
    int FindUserName(const QString &name) const;
    int FindEmployeeNumber(int number) const;
    // Whether users[index] is the one administrator left who can log in: a change that takes
    // them out of it would leave nobody to manage the users.
    bool IsLastAdministratorWhoCanLogIn(int index) const;
    // Whether some password logs the user in now: active, the account not ended, and a password
    // stored, or "admin", who alone may log in without one.
    static bool CanLogIn(const UserRecord &user, const QDateTime &now);
    // Whether Save writes the user: one still named "New User" (or without a name) is not.
    static bool IsKeptBySave(const UserRecord &user);
    // An administrator whom the user file keeps and who can log in now: the one rule of every
    // check that the users can still be managed (the gate's, a backup's, the users tab's).
    static bool IsAdministratorWhoCanLogIn(const UserRecord &user, const QDateTime &now);

    // Access of the logged-in user; everything passes while user administration is off.
    bool HasAdminAccess() const;
    bool HasConfigureAccess() const;
    bool HasDownloadAccess() const;
    bool HasViewerAccess() const;

    void SetCurrentUser(int index);
    bool IsLoggedIn() const { return currentUser >= 0 && currentUser < users.size(); }
    // Who hears what is told now, one number per login: while user administration is on and
    // nobody is logged in, the next login, which what is told waits for; with it off, always the
    // same.
    int Audience() const;
    // Whether the user folder holds users that user administration made: any user besides
    // "admin", a password for "admin", a removed user, or a user file that cannot be read.
    bool HoldsUsers() const;
    // First and last name; the user name when both are empty.
    QString GetCurrentUserName() const;
    QString GetUserName() const;
    int GetEmployeeNumber() const;
    void ResetLogoutTimer();
    // One second of the automatic logout; raises the logout request at 0.
    void CountDownLogout();

    static bool CheckPasswordRule(const QString &password);
    // Whether typed is the password whose hash is stored; an empty one matches only itself.
    static bool PasswordMatches(const QString &stored, const QString &typed);
    static bool PasswordExpired(const UserRecord &user);
    // Stores a new password (hashed); the one in force becomes the previous one.
    static void SetPassword(UserRecord &user, const QString &password);

    // Audit trail: one file per day in the user folder. Every line is written here, in the order
    // asked, with or without a window; a line that cannot be written is told to auditFailed.
    bool AddAudit(const QString &text);
    std::function<void()> auditFailed;
    // The day's trail; of a file longer than maxBytes only its end, skipped saying how many
    // bytes were left out before it.
    QString ReadAuditTrail(const QDate &date, qint64 maxBytes = std::numeric_limits<qint64>::max(),
                           qint64 *skipped = nullptr) const;
    // The same, with what stood at the day's name: a day that is no regular file (a link, a
    // FIFO, a folder) is never opened, and its text is empty.
    struct AuditDay
    {
        QString text;
        qint64 skipped = 0;
        WholeFile::Reading found = WholeFile::Reading::Missing;
    };
    AuditDay ReadAuditDay(const QDate &date, qint64 maxBytes) const;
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
    // A backup as the user folder gives it: its copies by their names in the backup, the entries
    // that are no regular files (never followed or opened, not copied: each path with what it
    // is), and why no backup can be made of it (a file that cannot be read, more than a backup
    // holds). Read on the window's thread, where the audit trail is appended to.
    struct BackupSet
    {
        QMap<QString, QByteArray> copies;
        QList<std::pair<QString, WholeFile::Reading>> notCopied;
        ToldText problem;
    };
    BackupSet ReadUserFolder() const;
    // What became of a backup written into a folder.
    enum class BackupOutcome
    {
        Done,         // written, and read back as Restore reads it, which takes it
        Refused,      // nothing written: the user folder or the folder cannot take it (problem)
        NotWritten,   // nothing written: the folder could not be written (a full disk, no right)
        Cancelled,    // nothing written: stopped before
        Unchecked,    // written, but stopped while it was read back
        Unrestorable, // written, but Restore would refuse it (problem)
    };
    struct BackupWritten
    {
        BackupOutcome outcome = BackupOutcome::Cancelled;
        ToldText problem;
    };
    // Writes set into destination, changing nothing in the user folder, so that it may run off
    // the window's thread; a raised stop ends it before the write, or while it is read back.
    static BackupWritten WriteBackup(const QString &destination, const BackupSet &set,
                                     const std::atomic_bool *stop = nullptr);
    // Reads the backup in source and checks it; why it cannot be restored (which file failed
    // and what to do), empty when it can.
    ToldText ReadBackup(const QString &source, ManifestCheck check, BackupFiles &files);
    // The same, changing nothing in the user folder, so that it may run off the window's thread:
    // what the audit trail is to say of the backup folder comes back in notes, in English
    // (WriteNotes). A reading that another thread stops (stop raised) ends soon after: then it
    // read no files, and only its notes count.
    struct BackupRead
    {
        BackupFiles files;
        ToldText problem;
        QStringList notes;
    };
    static BackupRead ReadBackupFolder(const QString &source, ManifestCheck check,
                                       const std::atomic_bool *stop = nullptr);
    void WriteNotes(const QStringList &notes);
    // Writes the files read from a backup into the user folder, all or none; why they could not
    // be written, empty when they were.
    ToldText RestoreFiles(const BackupFiles &files);
    bool Restore(const QString &source, ManifestCheck check = ManifestRequired);
    bool CheckRestoreIntegrity(const QString &source, ManifestCheck check = ManifestRequired);
    // Whether name and password log in an administrator of the backup's user file (one who can
    // log in, see IsAdministratorWhoCanLogIn).
    static bool IsAdministratorOf(const BackupFiles &files, const QString &name,
                                  const QString &password);
    static bool HasManifest(const QString &source, const std::atomic_bool *stop = nullptr);
    // Whether folder holds a backup of the user folder: its user file with a manifest or a
    // checksum file.
    static bool IsBackup(const QString &folder);
    static int FileChecksum(const QString &path);
    static bool WriteChecksumFile(const QString &path, int value);
    static int ReadChecksumFile(const QString &path);
    // What the program writes in the user folder, and in a backup folder.
    static WholeFile::Targets UserFolderTargets();
    static WholeFile::Targets BackupTargets();
    // Finishes a refresh of a backup that a crash cut short in folder, before it is read or
    // written, changing nothing in the user folder (see ReadBackupFolder); a journal there that
    // this installation did not write, or that one look cannot afford, is left alone, and the
    // notes for the audit trail name it. Raised, stop ends the look soon after (see
    // WholeFile::Look): what it had not decided then is left alone.
    static QStringList BackupFolderRecovered(const QString &folder,
                                             const std::atomic_bool *stop = nullptr);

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
    // Where an unreadable user file was kept (the user folder, when it is none); empty while the
    // user file is sound.
    QString damagedUserFile;
    // The user folder's path leads to no folder (a file, a link that leads nowhere, a loop of
    // links stands there): nothing of the users can be read or kept until it does.
    bool userFolderUnreachable = false;
    // What stood at the user file's name when it could not be read: Read for a file whose
    // content is damaged.
    WholeFile::Reading damagedAs = WholeFile::Reading::Read;
    // The user file was read whole, but none of its users is an administrator who can log in:
    // it is kept as a damaged one (damagedUserFile).
    bool withoutAdministrator = false;
    // The user file is missing, and the copy of it that holds the users (damagedUserFile, what
    // stood there in damagedAs) could neither be put back in its place nor kept aside: a user
    // folder that may not be written, say. It stays where it is, and nobody logs in.
    bool copyNotPutBack = false;
    // Users the loaded file counts but does not hold: 0 for a whole file.
    int missingUsers = 0;

protected:
    struct UserFileContent
    {
        QList<UserRecord> active;
        QList<UserRecord> removed;
        int counted = 0;
        int read = 0;

        bool HoldsAdministratorWhoCanLogIn() const;
    };

    static bool ReadUserFile(QIODevice *device, UserFileContent &content);
    // The index in users of the one that name and password log in; -1 for none.
    static int FindLogin(const QList<UserRecord> &users, const QString &name,
                         const QString &password);
    QStringList DamagedUserFiles() const;
    // The user file that could not be read (found: what stood at its name) kept aside, or the
    // user folder that is none told.
    void KeepDamagedUserFile(WholeFile::Reading found);
    // The user file renamed, never written over, as a damaged one; that path.
    QString MoveAsideDamaged();
    void PutBackCopy();
    // The user file missing, the copy at path (found: what stood there) stays as the damaged
    // user file, told in line.
    void LeaveCopyInPlace(const QString &path, WholeFile::Reading found, const QString &line);

private:
    bool HasLevel(quint16 level) const;

    // Logins since the program started.
    int logins = 0;
    QString RestoredPath(const QString &name, const QByteArray &bytes) const;
};
