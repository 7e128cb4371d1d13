#include "common/UserFiles.h"

#include "common/AsAnyUser.h"
#include "common/Entries.h"
#include "common/TestRegistry.h"
#include "common/Watchdog.h"

#include "app/ReadingText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

// The names a backup lists: its user file, manifest and checksum, and an audit day's copy.
const char *const kListedNames[] = {"ua.bin", "manifest.sha256", "check.txt",
                                    "VorixManagerAudit-200518.txt"};

// Every entry but a path through a file, which no name in a folder is.
const Entries::HostileEntry kEntries[] = {
    Entries::HostileEntry::DanglingLink, Entries::HostileEntry::LinkLoop,
    Entries::HostileEntry::Fifo,         Entries::HostileEntry::Folder,
    Entries::HostileEntry::Device,       Entries::HostileEntry::Unreadable,
    Entries::HostileEntry::Oversized};

// What each entry of a folder is, by name, never followed.
QMap<QString, QString> KindsIn(const QString &folder)
{
    QMap<QString, QString> kinds;
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                      QDir::System | QDir::NoDotAndDotDot))
        kinds.insert(name, Entries::KindAt(folder + "/" + name));
    return kinds;
}

} // namespace

// Backup into a folder holding an earlier backup, and Restore from a backup, with each kind of
// entry a disk can leave at each name a backup lists: each is refused, and the text says what
// stands at that name, never another cause (a full disk, a file missing, no manifest); neither
// folder changes.
class BackupEntriesTest : public QObject
{
    Q_OBJECT

    // A user folder with a user file and two audit days, and its backup.
    static void FillUserFolder(UserStore &admin, const QString &backup)
    {
        admin.users.append(MakeUser("ann", UserRecord::Viewer, QString()));
        QVERIFY(admin.Save(admin.uaFile));
        QVERIFY(WriteAll(admin.uaDir + "/.VorixManagerAudit-200518.txt", "day one\n\n"));
        QVERIFY(admin.AddAudit("today"));
        QVERIFY(admin.Backup(backup));
    }

    static void AddRows()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        for (const char *name : kListedNames) {
            for (const Entries::HostileEntry kind : kEntries)
                QTest::addRow("%s, %s", name, Entries::HostileName(kind)) << name << int(kind);
        }
    }

private slots:
    void init() { RemoveUserFolder(); }

    void restoreTellsWhatStandsThere_data() { AddRows(); }
    void restoreTellsWhatStandsThere()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        const Entries::HostileEntry hostile = Entries::HostileEntry(kind);
        QTemporaryDir backup;
        StartedUserStore admin;
        FillUserFolder(admin, backup.path());
        const QString path = backup.filePath(name);
        const QByteArray bytes = ReadWholeFile(path);
        QVERIFY(Entries::RemoveAt(path) && Entries::PlaceHostile(hostile, path, bytes));
        const QMap<QString, QString> before = KindsIn(backup.path());
        const QByteArray users = ReadWholeFile(admin.uaFile);

        ToldText problem;
        {
            const Watchdog watchdog(QTest::currentDataTag());
            std::optional<AsAnyUser> user;
            if (hostile == Entries::HostileEntry::Unreadable)
                user.emplace();
            UserStore::BackupFiles files;
            problem = admin.ReadBackup(backup.path(), UserStore::ManifestRequired, files);
        }

        const bool copy = name == "ua.bin" || name.startsWith("VorixManagerAudit");
        QCOMPARE(problem.Shown(), copy && hostile == Entries::HostileEntry::Oversized
                                      ? name + " is too large for a backup of the user folder."
                                      : ReadingText::Of(Entries::ReadingOf(hostile), name));
        QCOMPARE(KindsIn(backup.path()), before);
        QCOMPARE(ReadWholeFile(admin.uaFile), users);
    }

    void backupTellsWhatStandsThere_data() { AddRows(); }
    void backupTellsWhatStandsThere()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        const Entries::HostileEntry hostile = Entries::HostileEntry(kind);
        QTemporaryDir backup;
        StartedUserStore admin;
        FillUserFolder(admin, backup.path());
        const QString path = backup.filePath(name);
        const QByteArray bytes = ReadWholeFile(path);
        QVERIFY(Entries::RemoveAt(path) && Entries::PlaceHostile(hostile, path, bytes));
        const QMap<QString, QString> before = KindsIn(backup.path());

        UserStore::BackupWritten written;
        {
            const Watchdog watchdog(QTest::currentDataTag());
            std::optional<AsAnyUser> user;
            if (hostile == Entries::HostileEntry::Unreadable)
                user.emplace();
            written = UserStore::WriteBackup(backup.path(), admin.ReadUserFolder());
        }

        QCOMPARE(int(written.outcome), int(UserStore::BackupOutcome::Refused));
        QCOMPARE(written.problem.Shown(),
                 ReadingText::Of(Entries::ReadingOf(hostile), QDir::toNativeSeparators(path)) +
                     " A backup cannot replace it: move it out of the folder, or choose another "
                     "folder.");
        QCOMPARE(KindsIn(backup.path()), before);
    }

    // A file marked read-only, which a whole-file write never replaces, at a name a backup or a
    // restore replaces: refused before anything is written, the file named and why (in the
    // interface's words and in English for the audit trail), never a full disk; nothing changes.
    void readOnlyFileIsTold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("restore");
        for (const char *name : kListedNames)
            QTest::addRow("backup over %s", name) << name << false;
        QTest::newRow("restore over the user file") << ".ua.bin" << true;
    }
    void readOnlyFileIsTold()
    {
        QFETCH(QString, name);
        QFETCH(bool, restore);
        QTemporaryDir backup;
        StartedUserStore admin;
        FillUserFolder(admin, backup.path());
        const QString folder = restore ? admin.uaDir : backup.path();
        const QString path = folder + "/" + name;
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        const QMap<QString, QString> before = KindsIn(folder);
        const QByteArray bytes = ReadWholeFile(path);

        ToldText problem;
        if (restore) {
            UserStore::BackupFiles files;
            QVERIFY(admin.ReadBackup(backup.path(), UserStore::ManifestRequired, files).IsEmpty());
            problem = admin.RestoreFiles(files);
        } else {
            const UserStore::BackupWritten written =
                UserStore::WriteBackup(backup.path(), admin.ReadUserFolder());
            QCOMPARE(int(written.outcome), int(UserStore::BackupOutcome::Refused));
            problem = written.problem;
        }

        const QString told = QDir::toNativeSeparators(path) +
                             " is marked read-only and is never replaced: make it writable, or "
                             "move it out of the folder.";
        QCOMPARE(problem.Shown(), told);
        QCOMPARE(problem.English(), told);
        QCOMPARE(KindsIn(folder), before);
        QCOMPARE(ReadWholeFile(path), bytes);
    }
};

TALVERIN_TEST(BackupEntriesTest)
#include "BackupEntriesTest.moc"
