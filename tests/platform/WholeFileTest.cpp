#include "Files.h"
#include "common/DiskFaults.h"
#include "common/FakeVolumes.h"
#include "common/FileSizeLimit.h"
#include "common/Journals.h"
#include "common/TestRegistry.h"

#include "platform/WholeFile.h"
#include "platform/WholeFileSets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

mode_t ModeOf(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

bool Place(const QString &path, const QByteArray &bytes, mode_t mode)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
           ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

bool AnyName(const QString &)
{
    return true;
}

// The files of a set written over the earlier ones, stopped dead after stop changes to the
// disk, on a folder that has hard links or none; what Recover then leaves in the folder.
// stopped: whether the stop was reached before the write ended.
Files RecoveredAfterStop(const Files &earlier, const Files &later, bool links, int stop,
                         bool *stopped)
{
    QTemporaryDir folder;
    for (auto file = earlier.cbegin(); file != earlier.cend(); ++file)
        Place(folder.filePath(file.key()), file.value(), 0600);
    QList<WholeFile::Content> set;
    for (auto file = later.cbegin(); file != later.cend(); ++file)
        set.append({folder.filePath(file.key()), file.value()});
    {
        const DiskFaults killed(links, stop);
        WholeFile::WriteAll(set);
        *stopped = killed.Stopped();
    }
    const DiskFaults restarted(links);
    WholeFile::Recover(folder.path(), SmallSets(AnyName), WholeFile::Folder::Outside);
    return FilesIn(folder.path());
}

} // namespace

// The one writer of whole files: a file replaced only once all of it is on the disk, the mode
// a file keeps or gets, and sets of files that replace their earlier ones together.
class WholeFileTest : public QObject
{
    Q_OBJECT

private slots:
    void modeOfTheWrittenFile_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("ownerOnly");
        QTest::addColumn<int>("mode");
        QTest::newRow("replaced, kept") << true << false << 0640;
        QTest::newRow("replaced, owner only") << true << true << 0600;
        QTest::newRow("new, owner only") << false << true << 0600;
    }
    void modeOfTheWrittenFile()
    {
        QFETCH(bool, existing);
        QFETCH(bool, ownerOnly);
        QFETCH(int, mode);
        QTemporaryDir folder;
        const QString path = folder.filePath("file");
        if (existing)
            QVERIFY(Place(path, "earlier", 0640));
        QVERIFY(WholeFile::Write(
            path, "later", ownerOnly ? WholeFile::Access::OwnerOnly : WholeFile::Access::Kept));
        QCOMPARE(ReadAll(path), QByteArray("later"));
        QCOMPARE(int(ModeOf(path)), mode);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList("file"));
    }

    // The last bytes of a short write wait in a buffer until the file is flushed.
    void fullDiskKeepsTheEarlierFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("file");
        QVERIFY(Place(path, QByteArray(916, 'e'), 0600));
        {
            const FileSizeLimit full(458);
            QVERIFY(full.active);
            QVERIFY(!WholeFile::Write(path, QByteArray(916, 'l'), WholeFile::Access::OwnerOnly));
        }
        QCOMPARE(ReadAll(path), QByteArray(916, 'e'));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList("file"));
    }

    void setIsWrittenTogetherOrNotAtAll()
    {
        QTemporaryDir folder;
        const QString first = folder.filePath("first");
        const QString second = folder.filePath("second");
        QVERIFY(Place(first, "earlier first", 0600));
        QVERIFY(Place(second, "earlier second", 0600));
        {
            const FileSizeLimit full(64);
            QVERIFY(full.active);
            QVERIFY(!WholeFile::WriteAll({{first, "later first"}, {second, QByteArray(65, 's')}}));
        }
        QCOMPARE(ReadAll(first), QByteArray("earlier first"));
        QCOMPARE(ReadAll(second), QByteArray("earlier second"));
        QVERIFY(!WholeFile::WriteAll(
            {{first, "later first"}, {folder.filePath("missing/second"), "later second"}}));
        QCOMPARE(ReadAll(first), QByteArray("earlier first"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"first", "second"}));

        QVERIFY(WholeFile::WriteAll({{first, "later first"}, {second, "later second"}}));
        QCOMPARE(ReadAll(first), QByteArray("later first"));
        QCOMPARE(ReadAll(second), QByteArray("later second"));
    }

    // A kill after any change a replacement makes (a temporary file created or written, an
    // earlier file set aside, a file renamed or removed), on a folder with hard links and on one
    // without (FAT): once recovered, the set is all old or all new, nothing is missing and no
    // temporary file is left.
    void setIsOldOrNewAfterACrashAtAnyPoint_data()
    {
        QTest::addColumn<bool>("links");
        QTest::addColumn<Files>("earlier");
        QTest::addColumn<Files>("later");
        const Files userFile{{".ua.bin", "earlier users"}};
        const Files newUserFile{{".ua.bin", "later users"}};
        const auto [volume, newVolume] = VolumeSet();
        const auto [backup, newBackup] = BackupSet();
        for (const bool links : {true, false}) {
            const char *folder = links ? "hard links" : "no hard links";
            QTest::addRow("user file, %s", folder) << links << userFile << newUserFile;
            QTest::addRow("first user file, %s", folder) << links << Files() << newUserFile;
            QTest::addRow("logger volume, %s", folder) << links << volume << newVolume;
            QTest::addRow("backup, %s", folder) << links << backup << newBackup;
        }
    }
    void setIsOldOrNewAfterACrashAtAnyPoint()
    {
        QFETCH(bool, links);
        QFETCH(Files, earlier);
        QFETCH(Files, later);
        bool stopped = true;
        for (int stop = 1; stopped; ++stop) {
            const Files recovered = RecoveredAfterStop(earlier, later, links, stop, &stopped);
            QVERIFY2(recovered == earlier || recovered == later,
                     AfterStop(stop, recovered).constData());
            if (!stopped)
                QCOMPARE(recovered, later);
        }
    }

    // The second earlier file cannot be set aside (a folder took its second name): the first
    // file gets its earlier content back, also when the program is killed while it does so.
    void replacementThatFailsHalfwayIsUndoneAfterACrashToo_data()
    {
        QTest::addColumn<bool>("links");
        QTest::newRow("hard links") << true;
        QTest::newRow("no hard links") << false;
    }
    void replacementThatFailsHalfwayIsUndoneAfterACrashToo()
    {
        QFETCH(bool, links);
        const Files earlier{{"LOG.PDF", "earlier report"}, {"LOG.VXL", "earlier image"}};
        const Files later{{"LOG.PDF", "later report"}, {"LOG.VXL", "later image"}};
        bool stopped = true;
        bool undone = false;
        for (int stop = 1; stopped; ++stop) {
            QTemporaryDir folder;
            QList<WholeFile::Placement> placements;
            for (const char *name : {"LOG.VXL", "LOG.PDF"}) {
                QVERIFY(Place(folder.filePath(name), earlier.value(name), 0600));
                const QString written =
                    WholeFile::WriteBeside(folder.filePath(name), later.value(name));
                QVERIFY(!written.isEmpty());
                placements.append({written, folder.filePath(name)});
            }
            QVERIFY(QDir().mkpath(placements.last().first + "~/taken"));
            {
                const DiskFaults killed(links, stop);
                QVERIFY(!WholeFile::ReplaceAll(placements));
                stopped = killed.Stopped();
            }
            const DiskFaults restarted(links);
            WholeFile::Recover(folder.path(), SmallSets(AnyName), WholeFile::Folder::Outside);
            QVERIFY(QDir(placements.last().first + "~").removeRecursively());
            const Files recovered = FilesIn(folder.path());
            QVERIFY2(recovered == earlier || recovered == later,
                     AfterStop(stop, recovered).constData());
            undone = undone || (stopped && recovered == earlier);
            if (!stopped)
                QCOMPARE(recovered, earlier);
        }
        QVERIFY(undone);
    }

    // A set cut short in a folder that others fill too is completed only when its journal holds
    // this installation's proof of its lines; in the program's own folder it is completed
    // whatever its proof, even with the key lost.
    // A journal of this version records the sizes of the files; one of an earlier version, which
    // recorded none, is followed alike.
    void journalIsFollowedOnlyWithItsProof_data()
    {
        QTest::addColumn<QString>("proof");
        QTest::addColumn<int>("folder");
        QTest::addColumn<bool>("followed");
        QTest::addColumn<int>("layout");
        const QList<std::pair<const char *, WholeFile::Folder>> folders{
            {"outside folder", WholeFile::Folder::Outside}, {"own folder", WholeFile::Folder::Own}};
        const QList<std::pair<const char *, JournalLayout>> layouts{
            {"sizes", JournalLayout::WithSizes}, {"no sizes", JournalLayout::WithoutSizes}};
        for (const auto &[layoutName, layout] : layouts) {
            for (const auto &[folderName, whose] : folders) {
                const bool own = whose == WholeFile::Folder::Own;
                const int kept = int(layout);
                QTest::addRow("%s, %s, this installation's proof", layoutName, folderName)
                    << "installation" << int(whose) << true << kept;
                QTest::addRow("%s, %s, no proof", layoutName, folderName)
                    << "none" << int(whose) << own << kept;
                QTest::addRow("%s, %s, proof under another key", layoutName, folderName)
                    << "other key" << int(whose) << own << kept;
                QTest::addRow("%s, %s, a line changed after its proof", layoutName, folderName)
                    << "changed line" << int(whose) << own << kept;
                QTest::addRow("%s, %s, key file lost", layoutName, folderName)
                    << "key lost" << int(whose) << own << kept;
            }
        }
    }
    void journalIsFollowedOnlyWithItsProof()
    {
        QFETCH(QString, proof);
        QFETCH(int, folder);
        QFETCH(bool, followed);
        QFETCH(int, layout);
        QTemporaryDir volume;
        const Files earlier{{"LOG.PDF", "earlier report"}, {"LOG.VXL", "earlier image"}};
        const Files later{{"LOG.PDF", "later report"}, {"LOG.VXL", "later image"}};
        const QByteArray key = JournalKey::Random();
        QVERIFY(QDir().mkpath(QFileInfo(JournalKey::File()).path()));
        QVERIFY(Place(JournalKey::File(), key, 0600));
        char written = 'a';
        for (auto file = later.cbegin(); file != later.cend(); ++file, ++written) {
            QVERIFY(Place(volume.filePath(file.key()), earlier.value(file.key()), 0600));
            QVERIFY(Place(volume.filePath(".talverin-0000000" + QString(QChar(written))),
                          file.value(), 0600));
        }
        QByteArray journal = DocumentedJournal(earlier, later,
                                               proof == "none"        ? QByteArray()
                                               : proof == "other key" ? JournalKey::Random()
                                                                      : key,
                                               JournalLayout(layout));
        if (proof == "changed line") {
            QList<QByteArray> lines = journal.split('\n');
            lines.swapItemsAt(1, 2);
            journal = lines.join('\n');
        }
        if (proof == "key lost")
            QVERIFY(QFile::remove(JournalKey::File()));
        const QString journalPath = volume.filePath(".talverin-0000000c.set");
        QVERIFY(Place(journalPath, journal, 0600));
        const Files before = FilesIn(volume.path());

        QList<WholeFile::LeftAlone> leftAlone;
        QCOMPARE(WholeFile::Recover(volume.path(), SmallSets(AnyName), WholeFile::Folder(folder),
                                    &leftAlone),
                 followed);

        if (followed) {
            QCOMPARE(FilesIn(volume.path()), later);
            QVERIFY(leftAlone.isEmpty());
        } else {
            QCOMPARE(FilesIn(volume.path()), before);
            QCOMPARE(leftAlone.size(), 1);
            QCOMPARE(leftAlone.first().journal, journalPath);
        }
    }

    // The key is made at the first set written, readable by its owner only, and kept: the
    // journals of later sets carry proofs under the same key.
    void keyIsMadeOnceAndKeptPrivate()
    {
        QFile::remove(JournalKey::File());
        QTemporaryDir folder;
        const QList<WholeFile::Content> set{{folder.filePath("LOG.VXL"), "image"},
                                            {folder.filePath("LOG.PDF"), "report"}};
        QVERIFY(WholeFile::WriteAll(set));
        const QByteArray key = ReadAll(JournalKey::File());
        QCOMPARE(key.size(), 32);
        QCOMPARE(ModeOf(JournalKey::File()), mode_t(0600));
        QVERIFY(WholeFile::WriteAll(set));
        QCOMPARE(ReadAll(JournalKey::File()), key);
    }

    // Files of ours beside the temporary ones are never taken for them.
    void recoveryRemovesOnlyTemporaryFilesNoSetNeeds()
    {
        QTemporaryDir folder;
        const Files kept{{".talverin-notes", "mine"},
                         {".talverin-0123abcd.txt", "mine too"},
                         {"LOG.VXL", "image"}};
        for (auto file = kept.cbegin(); file != kept.cend(); ++file)
            QVERIFY(Place(folder.filePath(file.key()), file.value(), 0600));
        QVERIFY(Place(folder.filePath(".talverin-0123abcd"), "left by a crash", 0600));
        QVERIFY(!WholeFile::Recover(folder.path(), SmallSets(AnyName), WholeFile::Folder::Outside));
        QCOMPARE(FilesIn(folder.path()), kept);
    }

    void linksAndReadOnlyFilesAreNotReplaced()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath("target");
        const QString link = folder.filePath("link");
        const QString locked = folder.filePath("locked");
        QVERIFY(Place(target, "target", 0600));
        QVERIFY(QFile::link(target, link));
        QVERIFY(Place(locked, "locked", 0400));
        QVERIFY(!WholeFile::Write(link, "through the link"));
        QVERIFY(!WholeFile::Write(locked, "over a read-only file"));
        QCOMPARE(ReadAll(target), QByteArray("target"));
        QCOMPARE(ReadAll(locked), QByteArray("locked"));
        QVERIFY(QFileInfo(link).isSymLink());
    }
};

TALVERIN_TEST(WholeFileTest)

#include "WholeFileTest.moc"
