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
#include <optional>

// A set of files cut short at any point of its replacement, then tidied by hand (one target
// deleted, or one changed by another program), then read again by the installation that wrote
// it, by another one and by one that lost its key: the recovery decides for the whole set before
// anything moves. The set ends all earlier or all new, or it is left as it was found and the user
// is told; the recovery never makes a pair of two writes, and never removes the last copy of
// either version unless the set is then whole in the other.
class CutSetTest : public QObject
{
    Q_OBJECT

    // What a target holds, by the set's two versions.
    enum class Holds
    {
        Earlier, // its earlier content, or nothing where it had none
        New,
        Missing, // nothing, where it had an earlier content
        Other,   // anything else: changed since
    };

    // How the user tidied the folder after the cut.
    struct Meddling
    {
        QString target; // empty: nothing was done
        bool deleted = false;
        bool journalRemoved = false; // the set's journal deleted, as by a user tidying the stick
    };

    static constexpr const char *kNotes = "the user's notes";
    static constexpr const char *kChanged = "written since by another program";

    // The folders of the many cases lie in memory where the system has such a folder: their
    // syncs to the disk then cost nothing.
    static QString Scratch()
    {
        const QString memory = "/dev/shm";
        return (QFileInfo(memory).isDir() && QFileInfo(memory).isWritable() ? memory
                                                                            : QDir::tempPath()) +
               "/cut-set-XXXXXX";
    }

    static bool Place(const QString &folder, const Files &files)
    {
        for (auto file = files.cbegin(); file != files.cend(); ++file) {
            QFile out(folder + "/" + file.key());
            if (!out.open(QIODevice::WriteOnly) || out.write(file.value()) != file.value().size())
                return false;
        }
        return true;
    }

    static Holds HeldBy(const Files &found, const QString &name, const Files &earlier,
                        const Files &later)
    {
        if (!found.contains(name))
            return earlier.contains(name) ? Holds::Missing : Holds::Earlier;
        if (found.value(name) == later.value(name))
            return Holds::New;
        return earlier.value(name) == found.value(name) ? Holds::Earlier : Holds::Other;
    }

    // Whether the targets that hold a content of the set hold both versions: a pair of two
    // writes.
    static bool Mixed(const QList<Holds> &held)
    {
        return held.contains(Holds::New) &&
               (held.contains(Holds::Earlier) || held.contains(Holds::Missing));
    }

    // Whether every file of a version is held by some file of the folder, temporary ones
    // included: that version can still be made whole.
    static bool Kept(const Files &all, const Files &version)
    {
        const QList<QByteArray> contents = all.values();
        for (const QByteArray &content : version)
            if (!contents.contains(content))
                return false;
        return true;
    }

    static QList<Holds> TargetsHeld(const Files &all, const Files &earlier, const Files &later,
                                    const QString &changed)
    {
        QList<Holds> held;
        for (const QString &name : (earlier.keys() + later.keys()))
            if (name != changed)
                held.append(HeldBy(all, name, earlier, later));
        return held;
    }

    static bool IsJournalName(const QString &name)
    {
        return name.endsWith(".set") || name.endsWith(".undo");
    }

    static bool HasJournal(const Files &files)
    {
        for (const QString &name : files.keys())
            if (IsJournalName(name))
                return true;
        return false;
    }

    // Whether an earlier file kept aside (".talverin-xxxxxxxx~") and a new file
    // (".talverin-xxxxxxxx") are among files.
    static bool HasBothCopies(const Files &files)
    {
        bool earlierCopy = false;
        bool newCopy = false;
        for (const QString &name : files.keys()) {
            if (!name.startsWith(".talverin-") || IsJournalName(name))
                continue;
            (name.endsWith('~') ? earlierCopy : newCopy) = true;
        }
        return earlierCopy && newCopy;
    }

    static bool Whole(const QList<Holds> &held, Holds version)
    {
        for (const Holds holds : held)
            if (holds != version)
                return false;
        return true;
    }

    // The key file as the test found it, put back at its end for the classes after it.
    std::optional<QByteArray> keyFound;

private slots:
    void initTestCase()
    {
        if (QFileInfo::exists(JournalKey::File()))
            keyFound = ReadWholeFile(JournalKey::File());
        QVERIFY(JournalKey::Store(JournalKey::Random()));
    }
    void cleanupTestCase()
    {
        QVERIFY(keyFound ? JournalKey::Store(*keyFound)
                         : JournalKey::Meet(JournalKey::Fate::Deleted));
    }

    // Each set is read again by this installation too.
    void setIsWholeOrLeftAndTold_data() { AddSetsReadWithoutTheKey(); }
    void setIsWholeOrLeftAndTold()
    {
        QFETCH(bool, links);
        QFETCH(Files, earlier);
        QFETCH(Files, later);
        QFETCH(int, fate);
        const JournalKey::Fate lost = JournalKey::Fate(fate);
        const QByteArray ownKey = JournalKey::Random();
        const auto isTarget = [&](const QString &name) {
            return earlier.contains(name) || later.contains(name);
        };
        QList<Meddling> meddlings{{}, {QString(), false, true}};
        for (const QString &name : later.keys())
            meddlings << Meddling{name, true} << Meddling{name, false};
        int undone = 0;
        int leftAndTold = 0;
        int keptAndTold = 0;
        bool stopped = true;
        for (int stop = 1; stopped; ++stop) {
            QVERIFY(JournalKey::Store(ownKey));
            QTemporaryDir cut(Scratch());
            QVERIFY(Place(cut.path(), earlier) && Place(cut.path(), {{"notes.txt", kNotes}}));
            stopped = WriteSetKilled(cut.path(), later, links, stop);
            const Files left = FilesIn(cut.path());
            for (const Meddling &meddling : std::as_const(meddlings)) {
                for (const JournalKey::Fate reader : {JournalKey::Fate::Kept, lost}) {
                    QTemporaryDir folder(Scratch());
                    Files before = left;
                    if (meddling.deleted)
                        before.remove(meddling.target);
                    else if (!meddling.target.isEmpty())
                        before.insert(meddling.target, kChanged);
                    for (const QString &name : before.keys())
                        if (meddling.journalRemoved && IsJournalName(name))
                            before.remove(name);
                    QVERIFY(Place(folder.path(), before));
                    QVERIFY(JournalKey::Store(ownKey) && JournalKey::Meet(reader));
                    const DiskFaults restarted(links);
                    QList<WholeFile::LeftAlone> told;
                    WholeFile::Recover(folder.path(), SmallSets(isTarget),
                                       WholeFile::Folder::Outside, &told);

                    const Files after = FilesIn(folder.path());
                    const QByteArray what =
                        AfterStop(stop, after) + ", " +
                        (meddling.journalRemoved ? QByteArray("journal removed")
                         : meddling.target.isEmpty()
                             ? QByteArray("untouched")
                             : (meddling.target + (meddling.deleted ? " deleted" : " changed"))
                                   .toUtf8()) +
                        ", " + JournalKey::Name(reader);
                    QCOMPARE(after.value("notes.txt"), QByteArray(kNotes));
                    const QString changed = meddling.deleted ? QString() : meddling.target;
                    const QList<Holds> was = TargetsHeld(before, earlier, later, changed);
                    const QList<Holds> is = TargetsHeld(after, earlier, later, changed);
                    const bool whole = Whole(is, Holds::Earlier) || Whole(is, Holds::New);
                    // Never a pair of two writes that the cut had not left already, and what
                    // a journal names that is not whole is told.
                    QVERIFY2(!Mixed(is) || Mixed(was), what);
                    QVERIFY2(whole || !told.isEmpty() || !HasJournal(before), what);
                    if (told.isEmpty() && changed.isEmpty())
                        QVERIFY2(TemporaryFilesIn(folder.path()).isEmpty(), what);
                    // Once the set began to replace its files (its journal is there), the last
                    // copy of a version goes only where the other one is whole.
                    for (const bool version : {true, false}) {
                        if (!HasJournal(before))
                            break;
                        const Files &files = version ? earlier : later;
                        QVERIFY2(!Kept(before, files) || Kept(after, files) ||
                                     Whole(is, version ? Holds::New : Holds::Earlier),
                                 what);
                    }
                    // A missing target left missing is named, with its new content's copy.
                    for (const WholeFile::LeftAlone &journal : std::as_const(told))
                        for (const WholeFile::SetCopy &copy : journal.missing)
                            QVERIFY2(!QFileInfo::exists(copy.target) &&
                                         (copy.path.isEmpty() ||
                                          ReadWholeFile(copy.path) ==
                                              later.value(QFileInfo(copy.target).fileName())),
                                     what);
                    // An earlier file kept aside and a new file that no journal names may be the
                    // last copies of the two versions: nothing of the folder goes, and the user
                    // is told once. (The copies went, and a pair of two writes stayed, before.)
                    if (meddling.journalRemoved && HasBothCopies(before)) {
                        QVERIFY2(after == before, what);
                        QVERIFY2(told.size() == 1 &&
                                     told.first().kind == WholeFile::LeftAlone::Kind::Orphaned,
                                 what);
                        QList<WholeFile::LeftAlone> toldAgain;
                        WholeFile::Recover(folder.path(), SmallSets(isTarget),
                                           WholeFile::Folder::Outside, &toldAgain);
                        QVERIFY2(toldAgain.isEmpty() && FilesIn(folder.path()) == before, what);
                        keptAndTold += 1;
                    }
                    undone += Whole(is, Holds::Earlier) && !Whole(was, Holds::Earlier) &&
                              HasJournal(before);
                    leftAndTold += !whole && !told.isEmpty();
                }
            }
        }
        // Some sets went back whole from a pair of two writes, some could only be told.
        QVERIFY(undone > 0);
        QVERIFY(leftAndTold > 0);
        QVERIFY(keptAndTold > 0);
    }
};

TALVERIN_TEST(CutSetTest)
#include "CutSetTest.moc"
