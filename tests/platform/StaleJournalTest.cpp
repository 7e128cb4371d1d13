#include "Files.h"
#include "common/DiskFaults.h"
#include "common/FakeVolumes.h"
#include "common/Journals.h"
#include "common/TestRegistry.h"

#include "platform/WholeFileSets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kUsersNotes = "the user's own notes";

// Who rewrote a target between the cut and the next look of the installation that cut it.
enum class Rewrite
{
    Installation, // another installation wrote a whole set of its own there
    InPlace,      // the file's own writer (the logger, on its volume) rewrote it in place
};

// The files of a folder but the temporary ones and the user's notes.
Files SetFilesIn(const QString &folder)
{
    Files files = FilesIn(folder);
    for (const QString &name : files.keys()) {
        if (name.startsWith(".talverin-") || name == "notes.txt")
            files.remove(name);
    }
    return files;
}

bool HasJournal(const QString &folder)
{
    return !QDir(folder)
                .entryList({".talverin-*.set", ".talverin-*.undo"}, QDir::AllEntries | QDir::Hidden)
                .isEmpty();
}

QList<WholeFile::Content> SetOf(const QString &folder, const Files &files)
{
    QList<WholeFile::Content> set;
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        set.append({folder + "/" + file.key(), file.value()});
    return set;
}

// The set another installation (another computer, another account) writes there: the same
// names, contents of its own.
Files OtherInstallationsSet(const Files &later)
{
    Files others;
    for (auto file = later.cbegin(); file != later.cend(); ++file)
        others.insert(file.key(), "another installation's " + file.key().toUtf8());
    return others;
}

} // namespace

// Sticks that change hands: this installation's write of a set is cut short at any point, then,
// before it reads the folder again, another installation writes a whole set of its own there, or
// the logger rewrites its data file in place (on a folder with hard links, and without as on
// FAT). The set is no longer this installation's: no file of it is renamed over what the others
// wrote, no target is left missing, and the user is told once which file was changed and where
// the interrupted write's copy of it is. The same holds in the program's own folder, where
// journals are followed without their proof.
class StaleJournalTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(JournalKey::Store(JournalKey::Random())); }

    void rewrittenTargetIsLeftAsItIs_data()
    {
        QTest::addColumn<bool>("links");
        QTest::addColumn<int>("folder");
        QTest::addColumn<int>("rewrite");
        QTest::addColumn<QString>("rewritten"); // the target rewritten in place
        QTest::addColumn<Files>("earlier");
        QTest::addColumn<Files>("later");
        const auto [volume, newVolume] = VolumeSet();
        const auto [backup, newBackup] = BackupSet();
        const Files users{{".ua.bin", "earlier users"},
                          {".VorixManagerAudit-200518.txt", "earlier day"}};
        const Files newUsers{{".ua.bin", "later users"},
                             {".VorixManagerAudit-200518.txt", "later day"}};
        const int outside = int(WholeFile::Folder::Outside);
        const int own = int(WholeFile::Folder::Own);
        for (const bool links : {true, false}) {
            const char *kind = links ? "hard links" : "no hard links";
            QTest::addRow("logger volume, another installation, %s", kind)
                << links << outside << int(Rewrite::Installation) << QString() << volume
                << newVolume;
            QTest::addRow("logger volume, the logger's recording, %s", kind)
                << links << outside << int(Rewrite::InPlace) << "LOG.VXL" << volume << newVolume;
            QTest::addRow("backup folder, another installation, %s", kind)
                << links << outside << int(Rewrite::Installation) << QString() << backup
                << newBackup;
            QTest::addRow("user folder, rewritten in place, %s", kind)
                << links << own << int(Rewrite::InPlace) << ".ua.bin" << users << newUsers;
        }
    }
    void rewrittenTargetIsLeftAsItIs()
    {
        QFETCH(bool, links);
        QFETCH(int, folder);
        QFETCH(int, rewrite);
        QFETCH(QString, rewritten);
        QFETCH(Files, earlier);
        QFETCH(Files, later);
        const WholeFile::Folder whose = WholeFile::Folder(folder);
        const auto isTarget = [&](const QString &name) {
            return earlier.contains(name) || later.contains(name);
        };
        const QByteArray ownKey = ReadWholeFile(JournalKey::File());
        bool stopped = true;
        bool toldCopy = false;
        bool leftJournal = false;
        for (int stop = 1; stopped; ++stop) {
            QTemporaryDir dir;
            const QString path = dir.path();
            for (auto file = earlier.cbegin(); file != earlier.cend(); ++file)
                QVERIFY(!WriteFileIn(dir, file.key(), file.value()).isEmpty());
            QVERIFY(!WriteFileIn(dir, "notes.txt", kUsersNotes).isEmpty());
            {
                const DiskFaults killed(links, stop);
                WholeFile::WriteAll(SetOf(path, later));
                stopped = killed.Stopped();
            }
            const DiskFaults restarted(links);
            const bool journal = HasJournal(path);
            Files others;
            if (Rewrite(rewrite) == Rewrite::Installation) {
                others = OtherInstallationsSet(later);
                QVERIFY(JournalKey::Store(JournalKey::Random()));
                QVERIFY(WholeFile::WriteAll(SetOf(path, others)));
                QVERIFY(JournalKey::Store(ownKey));
            } else {
                others.insert(rewritten, "rewritten by its own writer");
                QVERIFY(RewriteInPlace(dir.filePath(rewritten), others.value(rewritten)));
            }
            const Files before = FilesIn(path);
            const QByteArray after = AfterStop(stop, before);

            QList<WholeFile::LeftAlone> leftAlone;
            QVERIFY2(!WholeFile::Recover(path, SmallSets(isTarget), whose, &leftAlone), after);

            const Files found = SetFilesIn(path);
            QCOMPARE(ReadWholeFile(dir.filePath("notes.txt")), kUsersNotes);
            for (const QString &name : later.keys()) {
                if (others.contains(name))
                    QVERIFY2(found.value(name) == others.value(name), after);
                else
                    QVERIFY2(found.value(name) == later.value(name) ||
                                 found.value(name) == earlier.value(name),
                             after);
            }
            if (!journal) {
                QVERIFY2(leftAlone.isEmpty(), after);
                continue;
            }
            leftJournal = true;
            QVERIFY2(leftAlone.size() == 1, after);
            const WholeFile::LeftAlone &told = leftAlone.first();
            QVERIFY2(told.kind == WholeFile::LeftAlone::Kind::Changed, after);
            QStringList changed;
            for (const WholeFile::SetCopy &copy : told.changed) {
                changed.append(QFileInfo(copy.target).fileName());
                toldCopy = toldCopy || !copy.path.isEmpty();
                if (!copy.path.isEmpty())
                    QVERIFY2(ReadWholeFile(copy.path) == later.value(changed.last()), after);
            }
            QVERIFY2(QStringList(others.keys()) == changed, after);
            for (auto file = before.cbegin(); file != before.cend(); ++file) {
                if (!found.contains(file.key()) || !isTarget(file.key()))
                    QVERIFY2(ReadWholeFile(dir.filePath(file.key())) == file.value() ||
                                 !QFile::exists(dir.filePath(file.key())),
                             after);
            }

            // Told once: the next look changes nothing and says nothing.
            const Files all = FilesIn(path);
            QList<WholeFile::LeftAlone> again;
            WholeFile::Recover(path, SmallSets(isTarget), whose, &again);
            QVERIFY2(again.isEmpty(), after);
            QVERIFY2(FilesIn(path) == all, after);
        }
        QVERIFY(leftJournal);
        QVERIFY(toldCopy);
    }
};

TALVERIN_TEST(StaleJournalTest)
#include "StaleJournalTest.moc"
