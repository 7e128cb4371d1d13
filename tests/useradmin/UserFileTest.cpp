/*
 * Exercises the user file behind `CUserAdmin` and `UserStore`. It covers the first start, the
 * bytes `Save` writes, which records a load keeps or drops, the hashing of plain or weak
 * passwords, and recovery from crashes, temporary copies and damaged files. Each test lays bytes
 * down with `PlaceUserFile` or `StoreUsers`, builds the file from `DocumentedFile`, and then
 * constructs `CUserAdmin`, whose constructor does the loading. It then checks the users, the
 * removed users, `Login` results, the audit trail and the bytes left on disk. `init` empties the
 * user folder before every row, so each constructor starts from only what that test placed.
 */
#include "UserAdminSupport.h"

#include "app/PasswordHash.h"
#include "common/DialogAnswerer.h"
#include "common/DiskFaults.h"
#include "common/Journals.h"
#include "common/TestRegistry.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QPasswordDigestor>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

// Registering the record type lets a `QList<UserRecord>` be a `QTest` data column, as the
// administrator rows below need.
Q_DECLARE_METATYPE(UserRecord)

// The user file: its stream layout, what loading keeps and drops, and the upgrade of plain
// passwords written by older versions.
class UserFileTest : public QObject
{
    Q_OBJECT

private:
    // Gives the bytes `QDataStream` writes for a string: a 4-byte length, then the UTF-16
    // characters. For "Plain0x" that is 4 + 14 bytes, and `mid(4)` keeps only the 14 bytes of
    // characters.
    static QByteArray DocumentedString(const QString &text)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << text;
        return bytes;
    }

    // Keeps the order of the list, so a comparison of names also checks the order the users were
    // loaded in.
    static QStringList NamesOf(const QList<UserRecord> &users)
    {
        QStringList names;
        for (const UserRecord &user : users)
            names.append(user.userName);
        return names;
    }

private slots:
    // Runs before every test function and every data row, so no row sees a folder left by the
    // previous one.
    void init() { RemoveUserFolder(); }

    // With no user folder at all, the constructor must create the one built-in record with an
    // empty password and write it to disk at once.
    void firstStartWritesTheBuiltInAdministrator()
    {
        CUserAdmin admin(nullptr);
        QCOMPARE(admin.users.size(), 1);
        const UserRecord &user = admin.users.first();
        QCOMPARE(user.userName, QString("admin"));
        QCOMPARE(user.employeeNumber, QString("0"));
        QCOMPARE(user.flags, quint16(0xC001));
        QVERIFY(user.password.isEmpty());
        QVERIFY(QFile::exists(admin.uaFile));
        QCOMPARE(QFileInfo(admin.uaDir).fileName(), QString(".VorixManagerUA"));
        // Every group and other bit: masking the permissions with it must leave nothing, so only
        // the owner may touch the file and the folder.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFileInfo(admin.uaFile).permissions() & others, QFile::Permissions());
        QCOMPARE(QFileInfo(admin.uaDir).permissions() & others, QFile::Permissions());
    }

    // The removed user follows the active ones in the written file, in the same record layout.
    void saveWritesTheDocumentedLayout()
    {
        UserRecord ann = MakeUser("ann", UserRecord::Viewer | UserRecord::Download, "Secret1");
        ann.previousPassword = "old";
        UserRecord gone = MakeUser("gone", UserRecord::Viewer | UserRecord::Removed, "Gone12");
        CUserAdmin admin(nullptr);
        admin.users = {ann, MakeUser("New User", UserRecord::Viewer, QString())};
        admin.removedUsers = {gone};
        QVERIFY(admin.Save(admin.uaFile));
        // The count is that of the records written: the unsaved "New User" is not counted.
        QCOMPARE(ReadWholeFile(admin.uaFile), DocumentedFile(2, {ann, gone}));
    }

    // The file claims 6 records but holds 4. The record with no name is dropped and the removed
    // one goes to `removedUsers`. "admin" is listed first even though "gone" precedes it in the
    // file.
    void loadKeepsActiveAndRemovedUsersAndDropsTheRest()
    {
        UserRecord admin = MakeUser("admin", UserRecord::Viewer, "Admin12", "0");
        UserRecord ann = MakeUser("ann", UserRecord::Configure, "Secret1");
        UserRecord gone = MakeUser("gone", UserRecord::Viewer | UserRecord::Removed, "Gone12");
        UserRecord nameless = MakeUser(QString(), UserRecord::Viewer, "Blank12");
        QVERIFY(PlaceUserFile(DocumentedFile(6, {gone, admin, nameless, ann})));
        CUserAdmin loaded(nullptr);
        QCOMPARE(loaded.users.size(), 2);
        QCOMPARE(loaded.users.at(0).userName, QString("admin"));
        // "admin" was stored with the Viewer flags, but loading gives it this value, so its flags
        // are set by the load rather than copied from the record.
        QCOMPARE(loaded.users.at(0).flags, quint16(0x8000 | 0x0002 | 0x0001));
        QCOMPARE(loaded.users.at(1).userName, QString("ann"));
        QCOMPARE(loaded.users.at(1).flags, ann.flags);
        QCOMPARE(loaded.users.at(1).passwordExpiry, ann.passwordExpiry);
        QCOMPARE(loaded.users.at(1).passwordDate, ann.passwordDate);
        QCOMPARE(loaded.users.at(1).password, ann.password);
        QCOMPARE(loaded.removedUsers.size(), 1);
        QCOMPARE(loaded.removedUsers.first().userName, QString("gone"));
        // A removed user is found at index 2, one past the two active users, so lookups number
        // removed users after the active ones. Yet logging in as that user still fails.
        QCOMPARE(loaded.FindUserName("gone"), 2);
        QCOMPARE(loaded.Login("gone", "Gone12"), -1);
    }

    // Older versions counted the unsaved "New User" entries too, so a file may hold fewer
    // records than its count: it is read, and what is missing goes to the audit trail.
    void fileThatEndsEarlyIsReadAndAudited_data()
    {
        // `count` is what the header claims and `records` is how many are really written. The
        // difference is what the load must report as missing.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("records");
        QTest::newRow("whole") << 2 << 2;
        QTest::newRow("count 3, one record") << 3 << 1;
        QTest::newRow("count 2, one record") << 2 << 1;
    }
    // For "count 3, one record", `missingUsers` is 2 and the trail names 2. For "whole", it is 0
    // and no such line is written.
    void fileThatEndsEarlyIsReadAndAudited()
    {
        QFETCH(int, count);
        QFETCH(int, records);
        const QList<UserRecord> stored = {MakeUser("admin", UserRecord::Admin, QString(), "0"),
                                          MakeUser("ann", UserRecord::Viewer, "Secret1")};
        // `mid(0, records)` writes only the first `records` users, so the file ends before its
        // count is reached.
        QVERIFY(PlaceUserFile(DocumentedFile(quint16(count), stored.mid(0, records))));
        CUserAdmin admin(nullptr);
        QCOMPARE(admin.users.size(), records);
        QCOMPARE(admin.missingUsers, count - records);
        const QString trail = admin.ReadAuditTrail(QDate::currentDate());
        const QString line = QString("User file ends early: %1 of the users it counts are missing")
                                 .arg(count - records);
        // The audit line appears only when something is missing.
        QCOMPARE(trail.contains(line), count > records);
        QVERIFY(admin.Save(admin.uaFile));
        // A save writes the count of the users actually held: 1 for both short rows, not the 3 or
        // 2 the old header claimed.
        QCOMPARE(ReadWholeFile(admin.uaFile), DocumentedFile(quint16(records), admin.users));
    }

    // The hashes are made off the window's thread, with a progress dialog over all of them.
    void plainPasswordsAreHashedWhileEventsGoOn()
    {
        // Three users whose password field holds plain text, as the files of older versions did.
        QList<UserRecord> plain;
        for (int i = 0; i < 3; ++i) {
            plain.append(MakeUser(QString("user%1").arg(i),
                                  i == 0 ? UserRecord::Admin : UserRecord::Viewer, QString()));
            plain.last().password = QString("Plain%1x").arg(i);
        }
        QVERIFY(PlaceUserFile(DocumentedFile(3, plain)));
        DialogAnswerer answerer;
        int steps = 0;
        // Records the maximum of the next progress dialog shown, which is the number of steps the
        // hashing reports.
        answerer.Next<QProgressDialog>(
            [&steps](QProgressDialog *progress) { steps = progress->maximum(); });
        bool loaded = false;
        bool servedDuringLoad = false;
        QObject waiting;
        // A zero-delay timer fires only when the event loop runs. If it fires while `loaded` is
        // still false, the constructor kept serving events during the hashing.
        QTimer::singleShot(0, &waiting, [&] { servedDuringLoad = !loaded; });
        CUserAdmin admin(nullptr);
        loaded = true;
        QVERIFY(servedDuringLoad);
        // No answer is left over, so the progress dialog really appeared.
        QCOMPARE(answerer.Pending(), 0);
        // One step per plain password: 3 users give a maximum of 3.
        QCOMPARE(steps, 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(CUserAdmin::PasswordMatches(admin.users.at(i).password,
                                                QString("Plain%1x").arg(i)));
        // The characters of a plain password, without their length, must not appear anywhere in
        // the rewritten file.
        QVERIFY(!ReadWholeFile(admin.uaFile).contains(DocumentedString("Plain0x").mid(4)));
    }

    // A kill after any change to the disk while the users are saved, or restored from a backup,
    // on a folder with hard links and on one without (FAT), whatever became of the key that
    // proves the program's journals: the next start finds every earlier user or every later
    // one, no temporary copy is left, and no "admin" without a password is made.
    void usersOutliveACrashAtAnyPoint_data()
    {
        // Each row is one combination of hard links or none, a save or a restore, and the fate of
        // the journal key.
        QTest::addColumn<bool>("links");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<int>("fate");
        // The user folder is the program's own: its journals are followed whatever became of
        // the key, here another installation's.
        const QList<std::tuple<bool, bool, JournalKey::Fate>> rows{
            {true, false, JournalKey::Fate::Kept},
            {false, false, JournalKey::Fate::Kept},
            {true, true, JournalKey::Fate::Kept},
            {false, true, JournalKey::Fate::Kept},
            {false, true, JournalKey::Fate::Replaced}};
        // The row name is built from the three choices, for example "restore, no hard links,
        // Replaced".
        for (const auto &[links, restore, fate] : rows)
            QTest::addRow("%s, %s, %s", restore ? "restore" : "save",
                          links ? "hard links" : "no hard links", JournalKey::Name(fate))
                << links << restore << int(fate);
    }
    // Kills the save or the restore after disk change 1, then 2, and so on, each time starting
    // again from the earlier users. The loop ends with the first run that finishes before its stop
    // is reached, and that run must leave the later users.
    void usersOutliveACrashAtAnyPoint()
    {
        QFETCH(bool, links);
        QFETCH(bool, restore);
        QFETCH(int, fate);
        const QList<UserRecord> earlier = {MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                                           MakeUser("ann", UserRecord::Viewer, "Secret1", "1")};
        const QList<UserRecord> later =
            earlier + QList<UserRecord>{MakeUser("bob", UserRecord::Viewer, "Secret1", "2")};
        // For a restore, the backup is made from the later users, so both kinds of run aim at the
        // same final list.
        QTemporaryDir backup;
        if (restore) {
            StoreUsers(later);
            QVERIFY(CUserAdmin(nullptr).Backup(backup.path()));
        }
        bool stopped = true;
        // `stopped` starts true only so that the first round runs.
        for (int stop = 1; stopped; ++stop) {
            StoreUsers(earlier);
            {
                CUserAdmin admin(nullptr);
                admin.users = later;
                const DiskFaults killed(links, stop);
                if (restore)
                    admin.Restore(backup.path());
                else
                    admin.Save(admin.uaFile);
                // This is read before the scope closes, since `killed` is gone afterwards.
                stopped = killed.Stopped();
            }
            QVERIFY(JournalKey::Meet(JournalKey::Fate(fate)));
            const DiskFaults restarted(links);
            CUserAdmin admin(nullptr);
            const QStringList names = NamesOf(admin.users);
            const QString after = QString("stopped after change %1: ").arg(stop);
            // Anything between the two lists, such as half of a save, fails here, and the message
            // names the disk change it stopped after.
            QVERIFY2(names == NamesOf(earlier) || names == NamesOf(later),
                     qPrintable(after + names.join(", ")));
            // An empty password must never open "admin", whatever the crash left behind.
            QCOMPARE(admin.Login("admin", ""), -1);
            QCOMPARE(admin.Login("admin", "Admin12"), 0);
            // Every temporary copy is put back or removed by the next start.
            QCOMPARE(TemporaryFilesIn(admin.uaDir), QStringList());
            // Once nothing was stopped, the operation ran to the end and only the later users are
            // acceptable.
            if (!stopped)
                QCOMPARE(names, NamesOf(later));
        }
    }

    // An earlier version moved the user file aside before putting its replacement in place: a
    // crash in between left the users in a temporary copy alone. The next start puts them back.
    void userFileLeftInATemporaryCopyIsPutBack()
    {
        // There is no user file, only two temporary copies: one whole and one cut short.
        const QList<UserRecord> stored = {MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                                          MakeUser("ann", UserRecord::Viewer, "Secret1", "1")};
        QVERIFY(QDir().mkpath(UserFolder()));
        QVERIFY(WriteAll(UserFolder() + "/.talverin-0a1b2c3d", DocumentedFile(2, stored)));
        // The cut-short copy must not be chosen, and it must not be left behind either.
        QVERIFY(WriteAll(UserFolder() + "/.talverin-0a1b2c3e", "a copy cut short"));
        CUserAdmin admin(nullptr);
        QCOMPARE(NamesOf(admin.users), NamesOf(stored));
        QCOMPARE(admin.Login("admin", ""), -1);
        // The whole copy becomes the user file byte for byte, and the trail names which copy was
        // used.
        QCOMPARE(ReadWholeFile(admin.uaFile), DocumentedFile(2, stored));
        QCOMPARE(TemporaryFilesIn(admin.uaDir), QStringList());
        QVERIFY(admin.ReadAuditTrail(QDate::currentDate())
                    .contains("User file missing: put back from .talverin-0a1b2c3d"));
    }

    // A zone that is none of the system's is read as UTC, its date and time kept.
    void expiryInAZoneUnknownHereKeepsItsDateAndTime()
    {
        // The expiry is stored with a named zone, so the stream carries the zone's id.
        UserRecord ann = MakeUser("ann", UserRecord::Admin, "Secret1");
        ann.passwordExpiry =
            QDateTime(QDate(2030, 5, 18), QTime(10, 0), QTimeZone("Europe/Berlin"));
        QByteArray file = DocumentedFile(1, {ann});
        // The zone is stored by its id, a stream string of the same length in both.
        const QByteArray known = DocumentedString("Europe/Berlin");
        const QByteArray unknown = DocumentedString("Europe/Narnia");
        QVERIFY(file.contains(known));
        file.replace(known, unknown);
        QVERIFY(PlaceUserFile(file));
        CUserAdmin loaded(nullptr);
        QCOMPARE(loaded.users.size(), 1);
        // The same date and wall-clock time, now read as UTC, with no shift from the Berlin
        // offset.
        const QDateTime expected(QDate(2030, 5, 18), QTime(10, 0), Qt::UTC);
        QCOMPARE(loaded.users.first().passwordExpiry, expected);
        QCOMPARE(loaded.users.first().passwordExpiry.timeSpec(), Qt::UTC);
        // After a save and a reload, the expiry stays in UTC and the password is untouched.
        QVERIFY(loaded.Save(loaded.uaFile));
        CUserAdmin again(nullptr);
        QCOMPARE(again.users.size(), 1);
        QCOMPARE(again.users.first().passwordExpiry, expected);
        QCOMPARE(again.users.first().password, ann.password);
    }

    // A file is readable only when every counted record is complete and no bytes follow the last
    // one. Fewer records than counted is still accepted.
    void unreadableFileIsKeptAsideAndNobodyLogsIn_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        UserRecord admin = MakeUser("admin", UserRecord::Admin, QString(), "0");
        UserRecord ann = MakeUser("ann", UserRecord::Viewer, "Secret1");
        const QByteArray whole = DocumentedFile(2, {admin, ann});
        QTest::newRow("whole") << whole << true;
        // Entries named "New User" are counted but not written.
        QTest::newRow("fewer records than counted") << DocumentedFile(3, {admin, ann}) << true;
        // Dropping the final byte leaves the last record incomplete.
        QTest::newRow("last record cut") << whole.left(whole.size() - 1) << false;
        QTest::newRow("cut in the middle") << whole.left(whole.size() / 2) << false;
        QTest::newRow("header cut") << whole.left(5) << false;
        QTest::newRow("empty") << QByteArray() << false;
        // A single extra byte after the records makes the whole file unreadable.
        QTest::newRow("bytes after the records") << whole + "x" << false;
        // Two records where the header counts one is rejected, unlike the opposite case.
        QTest::newRow("more records than counted") << DocumentedFile(1, {admin, ann}) << false;
    }
    // Two starts in turn: the second must still find the damaged file kept aside, not a fresh
    // built-in administrator.
    void unreadableFileIsKeptAsideAndNobodyLogsIn()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        QVERIFY(PlaceUserFile(bytes));
        const QString kept = UserFolder() + "/.ua.bin.damaged";
        for (int start = 0; start < 2; ++start) {
            CUserAdmin admin(nullptr);
            // 0 and 1 are the positions of "admin" and "ann" in the file. -1 means no login at
            // all.
            QCOMPARE(admin.Login("admin", ""), readable ? 0 : -1);
            QCOMPARE(admin.Login("ann", "Secret1"), readable ? 1 : -1);
            QCOMPARE(QFile::exists(admin.uaFile), readable);
            QCOMPARE(QFile::exists(kept), !readable);
            QCOMPARE(ReadWholeFile(readable ? admin.uaFile : kept), bytes);
        }
        // Exactly one file remains: either the user file or its kept-aside copy, never both, and
        // no second damaged copy.
        QCOMPARE(QDir(UserFolder()).entryList({".ua.bin*"}, QDir::Files | QDir::Hidden).size(), 1);
        if (!readable) {
            // The audit entry is read through a fresh instance, after both starts have run.
            CUserAdmin reader(nullptr);
            QVERIFY(reader.ReadAuditTrail(QDate::currentDate())
                        .contains("User file cannot be read: kept as .ua.bin.damaged"));
        }
    }

    // A damaged file that is already kept aside is not overwritten. The next damaged one gets the
    // suffix "-2" beside it.
    void secondDamagedFileIsKeptBesideTheFirst()
    {
        QVERIFY(PlaceUserFile("first"));
        {
            // This scope makes the first start finish, keeping "first" aside, before the second
            // file is written.
            CUserAdmin admin(nullptr);
        }
        QVERIFY(WriteAll(UserFolder() + "/.ua.bin", "second"));
        CUserAdmin admin(nullptr);
        QCOMPARE(admin.Login("admin", ""), -1);
        QCOMPARE(ReadWholeFile(UserFolder() + "/.ua.bin.damaged"), QByteArray("first"));
        QCOMPARE(ReadWholeFile(UserFolder() + "/.ua.bin.damaged-2"), QByteArray("second"));
    }

    // Plain text in the current password, the previous password and a removed user's password must
    // all be hashed on load and saved straight away.
    void plainPasswordsOfAnOlderFileAreHashedWhenLoaded()
    {
        UserRecord ann = MakeUser("ann", UserRecord::Admin, QString());
        ann.password = "Plain12";
        ann.previousPassword = "Older12";
        UserRecord gone = MakeUser("gone", UserRecord::Viewer | UserRecord::Removed, QString());
        gone.password = "Gone123";
        QVERIFY(PlaceUserFile(DocumentedFile(2, {ann, gone})));
        CUserAdmin admin(nullptr);
        const QByteArray file = ReadWholeFile(admin.uaFile);
        for (const char *plain : {"Plain12", "Older12", "Gone123"}) {
            // Without the length in front: the characters alone.
            QVERIFY2(!file.contains(DocumentedString(plain).mid(4)), qPrintable(plain));
        }
        CUserAdmin reloaded(nullptr);
        const UserRecord &stored = reloaded.users.first();
        QVERIFY(CUserAdmin::PasswordMatches(stored.password, "Plain12"));
        QVERIFY(CUserAdmin::PasswordMatches(stored.previousPassword, "Older12"));
        QVERIFY(CUserAdmin::PasswordMatches(reloaded.removedUsers.first().password, "Gone123"));
        // Passwords are case sensitive, even after hashing.
        QCOMPARE(reloaded.Login("ann", "plain12"), -1);
        QCOMPARE(reloaded.Login("ann", "Plain12"), 0);
    }

    // A hash is stored as "pbkdf2-sha256$<iterations>$<salt>$<hash>".
    void weakerHashIsMadeAnewAtTheNextLogin()
    {
        // Sets the iteration count for new hashes to `kIterations`. The guard restores the test's
        // own count when the function returns, even through a failed `QCOMPARE`.
        const int testIterations = PasswordHash::IterationsOfNewHashes();
        PasswordHash::SetIterationsOfNewHashes(PasswordHash::kIterations);
        const auto restore = qScopeGuard(
            [testIterations] { PasswordHash::SetIterationsOfNewHashes(testIterations); });
        const QByteArray salt = "0123456789abcdef";
        // Builds a stored hash by hand with 20000 iterations and a 32-byte key, in the format
        // described above.
        const QByteArray derived = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                                                      "Secret1", salt, 20000, 32);
        UserRecord ann = MakeUser("ann", UserRecord::Admin, QString());
        ann.password = "pbkdf2-sha256$20000$" + QString::fromLatin1(salt.toBase64()) + "$" +
                       QString::fromLatin1(derived.toBase64());
        QVERIFY(PlaceUserFile(DocumentedFile(1, {ann})));
        // Reads the field between the first and second '$': 20000 for the hash built above.
        const auto iterations = [](const QString &stored) {
            return stored.section('$', 1, 1).toInt();
        };
        {
            CUserAdmin admin(nullptr);
            // A failed login must leave the weaker hash as it was.
            QCOMPARE(admin.Login("ann", "Wrong12"), -1);
            QCOMPARE(admin.users.first().password, ann.password);
            // A successful login knows the plain password, so it can replace the weaker hash and
            // save it.
            QCOMPARE(admin.Login("ann", "Secret1"), 0);
        }
        CUserAdmin reloaded(nullptr);
        const QString stored = reloaded.users.first().password;
        QVERIFY2(iterations(stored) >= 210000, qPrintable(stored));
        QVERIFY(stored.startsWith("pbkdf2-sha256$"));
        QCOMPARE(reloaded.Login("ann", "Secret1"), 0);
        // A hash that is already strong enough is not replaced again at the next login.
        QCOMPARE(reloaded.users.first().password, stored);
    }

    // With numbers 1 and 3 taken, the new user gets 2.
    void newUsersTakeTheFirstFreeEmployeeNumberAndViewerOnly()
    {
        CUserAdmin admin(nullptr);
        admin.users.append(MakeUser("one", UserRecord::Viewer, QString(), "1"));
        admin.users.append(MakeUser("three", UserRecord::Viewer, QString(), "3"));
        QVERIFY(admin.NewUser("New User"));
        const UserRecord &created = admin.users.last();
        QCOMPARE(created.employeeNumber, QString("2"));
        QCOMPARE(created.flags, quint16(0xC002));
        QVERIFY(!created.passwordDate.isValid());
        // Fills every number from 1 to 99 as well. With none free, the next new user gets "-1".
        for (int number = 1; number <= 99; ++number)
            admin.users.append(
                MakeUser(QString("u%1").arg(number), 0, QString(), QString::number(number)));
        QVERIFY(admin.NewUser("New User"));
        QCOMPARE(admin.users.last().employeeNumber, QString("-1"));
    }

    // The argument is an index into `users`. Adding another administrator who can log in removes
    // the first one's "last" status, and making that other one inactive gives it back.
    void lastActiveAdministratorIsKnown()
    {
        CUserAdmin admin(nullptr);
        admin.users = {MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                       MakeUser("ann", UserRecord::Viewer, "Secret1")};
        QVERIFY(admin.IsLastAdministratorWhoCanLogIn(0));
        QVERIFY(!admin.IsLastAdministratorWhoCanLogIn(1));
        admin.users.append(MakeUser("boss", UserRecord::Admin, "Boss123"));
        QVERIFY(!admin.IsLastAdministratorWhoCanLogIn(0));
        admin.users.last().flags &= ~UserRecord::Active;
        QVERIFY(admin.IsLastAdministratorWhoCanLogIn(0));
    }

    // One rule tells whether users can still be managed: an administrator the file keeps who can
    // log in (active, the account not ended, a password or the name "admin"). The gate's load,
    // the backup's read-back (as Restore reads it) and the users tab's count all follow it.
    void administratorWhoCanLogInKeepsTheStoreUsable_data()
    {
        // Each row is a user file and whether it holds an administrator who can log in.
        QTest::addColumn<QList<UserRecord>>("users");
        QTest::addColumn<bool>("usable");
        const UserRecord admin = MakeUser("admin", UserRecord::Admin, "Admin12", "0");
        const UserRecord ann = MakeUser("ann", UserRecord::Viewer, "Secret1", "1");
        UserRecord ended = admin;
        // An expiry of yesterday means the account has ended.
        ended.passwordExpiry = QDateTime::currentDateTime().addDays(-1);
        UserRecord endless = admin;
        // An expiry that is not set counts against the administrator, as the row below expects.
        endless.passwordExpiry = QDateTime();
        UserRecord inactive = admin;
        inactive.flags &= ~UserRecord::Active;
        const UserRecord boss = MakeUser("boss", UserRecord::Admin, "Boss1234", "2");
        const UserRecord bossWithoutPassword = MakeUser("boss", UserRecord::Admin, QString(), "2");
        const UserRecord unsaved = MakeUser("Boss New User", UserRecord::Admin, "Boss1234", "2");
        QTest::newRow("sound") << QList<UserRecord>{admin, ann} << true;
        // The name "admin" lets an administrator with no password count.
        QTest::newRow("admin alone without a password")
            << QList<UserRecord>{MakeUser("admin", UserRecord::Admin, QString(), "0")} << true;
        QTest::newRow("account ended") << QList<UserRecord>{ended, ann} << false;
        QTest::newRow("account without an end") << QList<UserRecord>{endless, ann} << false;
        QTest::newRow("inactive") << QList<UserRecord>{inactive, ann} << false;
        QTest::newRow("only one without a password")
            << QList<UserRecord>{inactive, bossWithoutPassword, ann} << false;
        // "Boss New User" is an administrator a save drops, so it does not keep the store usable.
        QTest::newRow("only one a save drops")
            << QList<UserRecord>{inactive, unsaved, ann} << false;
        QTest::newRow("ended beside a sound one") << QList<UserRecord>{ended, boss, ann} << true;
        QTest::newRow("without a password beside a sound one")
            << QList<UserRecord>{bossWithoutPassword, admin, ann} << true;
    }
    // The same file must give the same answer three times: from `Load`, from the backup check, and
    // from the users tab's count.
    void administratorWhoCanLogInKeepsTheStoreUsable()
    {
        QFETCH(QList<UserRecord>, users);
        QFETCH(bool, usable);
        // The count always matches the records, so a short file never plays a part here.
        QVERIFY(PlaceUserFile(DocumentedFile(quint16(users.size()), users)));
        UserStore store;
        QCOMPARE(store.Load(store.uaFile), usable);
        QCOMPARE(store.withoutAdministrator, !usable);

        QTemporaryDir backup;
        // The backup's outcome and its English problem text must agree with the load's result.
        const UserStore::BackupWritten written =
            UserStore::WriteBackup(backup.path(), store.ReadUserFolder());
        QCOMPARE(written.outcome,
                 usable ? UserStore::BackupOutcome::Done : UserStore::BackupOutcome::Unrestorable);
        QCOMPARE(written.problem.English(),
                 usable ? QString()
                        : QString("The user file of this backup (ua.bin) holds no administrator "
                                  "who can log in."));

        // The users tab counts the same: the sound administrator added last is the only one
        // left who can log in exactly where the file held none before.
        store.users = users;
        store.users.append(MakeUser("zoe", UserRecord::Admin, "Zoe12345", "9"));
        // "zoe", appended last, is the last administrator who can log in exactly when the file
        // held none.
        QCOMPARE(store.IsLastAdministratorWhoCanLogIn(store.users.size() - 1), !usable);
    }
};

TALVERIN_TEST(UserFileTest)

#include "UserFileTest.moc"
