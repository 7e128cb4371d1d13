#include "common/TestRegistry.h"
#include "common/UserFiles.h"
#include "common/Watchdog.h"

#include "loggers/LoggerPdfFile.h"
#include "loggers/LoggerVolume.h"
#include "platform/WholeFile.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What a folder holds, entry by entry: the type of each, and the bytes of each regular file
// (of a sparse one only its size).
QMap<QString, QByteArray> Snapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat status = {};
        ::lstat(QFile::encodeName(dir.filePath(name)).constData(), &status);
        QByteArray entry = QByteArray::number(status.st_mode & S_IFMT) + ":";
        if (S_ISREG(status.st_mode) && status.st_size < (1 << 20))
            entry += ReadWholeFile(dir.filePath(name));
        else if (S_ISREG(status.st_mode))
            entry += QByteArray::number(qint64(status.st_size));
        entries.insert(name, entry);
    }
    return entries;
}

QByteArray Digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A journal in the documented layout: a head line, then per file whether its target was there,
// the file written beside it, the target, the SHA-256 of the new file and of the earlier one.
QByteArray Journal(const QByteArray &line)
{
    return "talverin-set\n" + line + "\n";
}

enum class Kind
{
    Fifo,
    Socket,
    DeviceLink,
    LinkOut,
    Directory,
    Sparse,
    JournalRemovingTarget,
    JournalPlantingFile,
    JournalNamingOtherFile,
    ForgedJournal, // digests all correct, naming two files the program writes there
};

// A line of a journal replacing target in folder by a planted file holding bytes, with the
// digests of both as they are.
QByteArray ForgedLine(const QString &folder, const QByteArray &written, const QString &target,
                      const QByteArray &bytes)
{
    if (!WriteAll(folder + "/" + written, bytes))
        return QByteArray();
    const QString path = folder + "/" + target;
    const QByteArray end = QFileInfo::exists(path) ? Digest(ReadWholeFile(path)) : "-";
    return (end == "-" ? "0 " : "1 ") + written + " " + target.toUtf8() + " " + Digest(bytes) +
           " " + end;
}

// Puts an entry of kind under name in folder; target is a file the folder's writer writes there.
bool Plant(const QString &folder, const QString &name, Kind kind, const QString &target)
{
    const QString path = folder + "/" + name;
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case Kind::Fifo:
        return ::mkfifo(native.constData(), 0600) == 0;
    case Kind::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (fd < 0 || size_t(native.size()) >= sizeof address.sun_path)
            return false;
        qstrcpy(address.sun_path, native.constData());
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }
    case Kind::DeviceLink:
        return QFile::link("/dev/zero", path);
    case Kind::LinkOut:
        return QFile::link(QDir::homePath() + "/outside.txt", path);
    case Kind::Directory:
        return QDir().mkpath(path);
    case Kind::Sparse: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(2) << 30);
    }
    case Kind::JournalRemovingTarget:
        return WriteAll(path, Journal("0 .talverin-0000000a " + target.toUtf8()));
    case Kind::JournalPlantingFile:
        return WriteAll(folder + "/.talverin-0000000a", "EVIL0001") &&
               WriteAll(path, Journal("1 .talverin-0000000a " + target.toUtf8() + " " +
                                      Digest("a file the program wrote") + " " +
                                      Digest(ReadWholeFile(folder + "/" + target))));
    case Kind::JournalNamingOtherFile:
        return WriteAll(path, Journal("0 .talverin-0000000a notes.txt " +
                                      Digest(ReadWholeFile(folder + "/notes.txt")) + " -"));
    case Kind::ForgedJournal: {
        const QString second = target == "LOG.VXL" ? "LOG.PDF" : "manifest.sha256";
        const QByteArray first = ForgedLine(folder, ".talverin-0000000a", target, "EVIL0001");
        const QByteArray other = ForgedLine(folder, ".talverin-0000000b", second, "EVIL0002");
        return !first.isEmpty() && !other.isEmpty() &&
               WriteAll(path, Journal(first + "\n" + other));
    }
    }
    return false;
}

// Runs what opens the folder's entries; a FIFO or a device that it waited on would end the
// test here (the watchdog ends the process) instead of keeping it for ever.
void Returns(const std::function<void()> &run)
{
    const Watchdog watchdog(QTest::currentDataTag(), 60);
    run();
}

} // namespace

// A logger volume, the user folder, a backup folder and a restore source hold what others put
// there: no entry keeps the program waiting, costs it more memory than the program's own files
// take, or is changed when the program did not write it.
class HostileEntriesTest : public QObject
{
    Q_OBJECT

private:
    enum Role
    {
        Volume,
        UserFolderRole,
        BackupDestination,
        RestoreSource,
    };

private slots:
    void init()
    {
        RemoveUserFolder();
        QVERIFY(WriteAll(QDir::homePath() + "/outside.txt", "a file of the user"));
    }

    void nothingWaitsGrowsOrChanges_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        const QList<std::pair<const char *, Kind>> kinds{{"FIFO", Kind::Fifo},
                                                         {"socket", Kind::Socket},
                                                         {"link to a device", Kind::DeviceLink},
                                                         {"link out of the folder", Kind::LinkOut},
                                                         {"directory", Kind::Directory},
                                                         {"sparse 2 GB", Kind::Sparse}};
        const QList<std::pair<const char *, Role>> roles{{"volume", Volume},
                                                         {"user folder", UserFolderRole},
                                                         {"backup folder", BackupDestination},
                                                         {"restore source", RestoreSource}};
        for (const auto &[roleName, role] : roles) {
            for (const auto &[kindName, kind] : kinds) {
                for (const char *name :
                     {".talverin-0000000c.set", ".talverin-0000000c.undo", ".talverin-0000000a"})
                    QTest::addRow("%s, %s as %s", roleName, kindName, name)
                        << int(role) << int(kind) << QString(name);
            }
            for (const char *name : {".talverin-0badf00d.undo", ".talverin-0badf00d.set"}) {
                QTest::addRow("%s, journal removing a file, %s", roleName, name)
                    << int(role) << int(Kind::JournalRemovingTarget) << QString(name);
                QTest::addRow("%s, journal planting a file, %s", roleName, name)
                    << int(role) << int(Kind::JournalPlantingFile) << QString(name);
                QTest::addRow("%s, journal naming the user's file, %s", roleName, name)
                    << int(role) << int(Kind::JournalNamingOtherFile) << QString(name);
                // The program's own folder follows its journals without their proof.
                if (role != UserFolderRole)
                    QTest::addRow("%s, journal with correct digests, %s", roleName, name)
                        << int(role) << int(Kind::ForgedJournal) << QString(name);
            }
        }
        for (const auto &[kindName, kind] : kinds)
            QTest::addRow("volume, %s as LOG.PDF", kindName)
                << int(Volume) << int(kind) << QString("LOG.PDF");
    }
    void nothingWaitsGrowsOrChanges()
    {
        QFETCH(int, role);
        QFETCH(int, kind);
        QFETCH(QString, name);
        FakeVolumes volumes;
        QTemporaryDir backup;
        StartedUserStore admin;
        admin.users.append(MakeUser("ann", UserRecord::Viewer, QString()));
        QVERIFY(admin.Save(admin.uaFile));
        QVERIFY(WriteAll(admin.uaDir + "/notes.txt", "the user's notes"));
        QVERIFY(WriteAll(backup.filePath("notes.txt"), "the user's notes"));
        const QString data = volumes.Plug("TakLcd", "LOG.VXL", "the logger's data");
        volumes.Plug("TakLcd", "LOG.PDF", "the logger's report");
        volumes.Plug("TakLcd", "notes.txt", "the user's notes");
        if (role == RestoreSource)
            QVERIFY(admin.Backup(backup.path()));
        const QString folder = role == Volume           ? volumes.Root("TakLcd")
                               : role == UserFolderRole ? admin.uaDir
                                                        : backup.path();
        const QString target = role == Volume           ? "LOG.VXL"
                               : role == UserFolderRole ? ".ua.bin"
                                                        : "ua.bin";
        if (!QFileInfo::exists(folder + "/" + target))
            QVERIFY(WriteAll(folder + "/" + target, "a backup's user file"));
        if (name == "LOG.PDF")
            QVERIFY(QFile::remove(folder + "/LOG.PDF"));
        QVERIFY(Plant(folder, name, Kind(kind), target));
        // Whatever its type, an entry with a journal's name keeps the temporary files beside it:
        // one of them may hold the earlier content of a file.
        const bool journal = name.endsWith(".set") || name.endsWith(".undo");
        if (journal)
            QVERIFY(WriteAll(folder + "/.talverin-0000000d", "a new file of a set") &&
                    WriteAll(folder + "/.talverin-0000000d~", "an earlier file of a set"));
        QMap<QString, QByteArray> before = Snapshot(folder);
        const QString journalPath = QDir::cleanPath(folder + "/" + name);

        Returns([&] {
            switch (role) {
            case Volume: {
                const LoggerVolume::Scan scan = LoggerVolume::ScanVolumes(17);
                QCOMPARE(scan.dataFile, data);
                QVERIFY(scan.repaired.isEmpty());
                QCOMPARE(scan.leftAlone.size(), journal ? 1 : 0);
                if (journal)
                    QCOMPARE(QDir::cleanPath(scan.leftAlone.first().journal), journalPath);
                QVERIFY(LoggerVolume::ScanVolumes(17).leftAlone.isEmpty());
                QVERIFY(!LoggerPdfFile::CreatedAt(data, "File Created at:").isValid());
                if (name == "LOG.PDF")
                    QVERIFY(!LoggerPdfFile::SaveCopy(data, QDir::homePath() + "/copy.pdf"));
                break;
            }
            case UserFolderRole: {
                StartedUserStore started;
                QVERIFY(started.FindUserName("ann") >= 0);
                break;
            }
            case BackupDestination:
                // As the window does it: the folder's journals looked at first, then the backup.
                admin.WriteNotes(UserStore::BackupFolderRecovered(backup.path()));
                admin.Backup(backup.path());
                break;
            case RestoreSource: {
                UserStore::BackupFiles files;
                admin.ReadBackup(backup.path(), UserStore::ManifestRequired, files);
                break;
            }
            }
        });

        // Told once, in the audit trail where the user store is concerned.
        if (role != Volume)
            QCOMPARE(admin.ReadAuditTrail(QDate::currentDate())
                         .count((role == UserFolderRole ? "User folder: " : "Backup folder: ") +
                                journalPath + " "),
                     journal ? 1 : 0);
        QMap<QString, QByteArray> after = Snapshot(folder);
        // A regular file bearing a temporary file's name that no journal needs is a leftover.
        if (Kind(kind) == Kind::Sparse && name == ".talverin-0000000a")
            before.remove(name);
        if (role == BackupDestination || role == UserFolderRole) {
            // The program's own files there are rewritten; nothing else is.
            for (const QString &own : after.keys()) {
                if (!before.contains(own) ||
                    (own != name && !own.startsWith(".talverin-") && own != "notes.txt"))
                    after.remove(own);
            }
            for (const QString &own : before.keys()) {
                if (!after.contains(own) && own != name && !own.startsWith(".talverin-") &&
                    own != "notes.txt")
                    after.insert(own, before.value(own));
            }
        }
        QCOMPARE(after, before);
    }
};

TALVERIN_TEST(HostileEntriesTest)
#include "HostileEntriesTest.moc"
