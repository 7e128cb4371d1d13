/*
 * Tests FolderChanges through two pairs of calls: Changed(path), which tells whether a folder's
 * list of entries differs from the last look at that path, and See with StillSeen, which take hold
 * of the folder now at a path and later tell whether that same folder is still there. Each
 * data-driven test builds a temporary "volume" folder holding OLD.TXT beside an "outside" folder,
 * looks once to use up the first look, runs one Change lambda on them and checks the answer.
 * Further tests replug a folder many times, and check paths that are missing or are files.
 */
#include "common/TestRegistry.h"

#include "platform/FolderChanges.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sys/stat.h>

namespace {

// Creates or truncates path; true only when the open works and every byte is written, so a short
// write fails the test's setup.
bool MakeFile(const QString &path, const QByteArray &bytes = "x")
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

using Change = std::function<bool(const QString &folder, const QString &outside)>;

// A folder "volume" holding OLD.TXT and a folder "outside" beside it, in a temporary folder.
struct TwoFolders
{
    QTemporaryDir base;
    // Built from base, which is declared first, so the member order must stay: both paths need
    // base to exist before they are computed.
    const QString folder = base.filePath("volume");
    const QString outside = base.filePath("outside");

    // Must succeed before any Change runs; each test wraps it in QVERIFY, so a failed setup fails
    // the row rather than skewing its answer.
    bool Make()
    {
        return QDir().mkpath(folder) && QDir().mkpath(outside) && MakeFile(folder + "/OLD.TXT");
    }
};

} // namespace

// Lets QTest::addColumn<Change> and QFETCH carry the lambdas through the data rows.
Q_DECLARE_METATYPE(Change)

class FolderChangesTest : public QObject
{
    Q_OBJECT

private slots:
    // The first Changed on a path is true; the next two, with nothing done to the folder, are
    // false.
    void firstLookCountsAsChanged()
    {
        QTemporaryDir folder;
        FolderChanges changes;
        QVERIFY(changes.Changed(folder.path()));
        QVERIFY(!changes.Changed(folder.path()));
        QVERIFY(!changes.Changed(folder.path()));
    }

    // Rewriting the bytes of an existing entry leaves the entries as they were, so it is not
    // noticed. Making, removing or renaming an entry of any kind, moving one in or out, or
    // replacing the folder itself is noticed.
    void everyChangeOfTheEntriesIsNoticed_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("noticed");
        QTest::newRow("nothing") << Change([](const QString &, const QString &) { return true; })
                                 << false;
        QTest::newRow("bytes of an entry rewritten")
            << Change([](const QString &folder, const QString &) {
                   return MakeFile(folder + "/OLD.TXT", "other bytes");
               })
            << false;
        QTest::newRow("file made") << Change([](const QString &folder, const QString &) {
            return MakeFile(folder + "/LOG.VXL");
        }) << true;
        QTest::newRow("file removed") << Change([](const QString &folder, const QString &) {
            return QFile::remove(folder + "/OLD.TXT");
        }) << true;
        QTest::newRow("file renamed inside") << Change([](const QString &folder, const QString &) {
            return QFile::rename(folder + "/OLD.TXT", folder + "/LOG.VXL");
        }) << true;
        QTest::newRow("file moved in") << Change([](const QString &folder, const QString &outside) {
            return MakeFile(outside + "/LOG.VXL") &&
                   QFile::rename(outside + "/LOG.VXL", folder + "/LOG.VXL");
        }) << true;
        QTest::newRow("file moved out")
            << Change([](const QString &folder, const QString &outside) {
                   return QFile::rename(folder + "/OLD.TXT", outside + "/OLD.TXT");
               })
            << true;
        QTest::newRow("folder made") << Change([](const QString &folder, const QString &) {
            return QDir(folder).mkdir("SYSTEM");
        }) << true;
        QTest::newRow("FIFO made") << Change([](const QString &folder, const QString &) {
            return ::mkfifo(QFile::encodeName(folder + "/PIPE").constData(), 0600) == 0;
        }) << true;
        QTest::newRow("link made") << Change([](const QString &folder, const QString &) {
            return QFile::link(folder + "/OLD.TXT", folder + "/LOG.VXL");
        }) << true;
        QTest::newRow("folder put in its place")
            << Change([](const QString &folder, const QString &outside) {
                   return QDir(folder).removeRecursively() && QDir().mkpath(folder) &&
                          MakeFile(outside + "/unrelated");
               })
            << true;
        // The renamed folder takes its entries away with it, and the empty one moved in is a
        // different folder at the same path.
        QTest::newRow("folder moved away, another moved in") << Change([](const QString &folder,
                                                                          const QString &outside) {
            return QDir().rename(folder, outside + "/away") && QDir().mkpath(outside + "/other") &&
                   QDir().rename(outside + "/other", folder);
        }) << true;
    }
    void everyChangeOfTheEntriesIsNoticed()
    {
        QFETCH(Change, change);
        QFETCH(bool, noticed);
        TwoFolders folders;
        QVERIFY(folders.Make());
        const QString &folder = folders.folder;
        const QString &outside = folders.outside;
        FolderChanges changes;
        // Watching outside as well means the rows that write there check that a change in one
        // watched folder is not reported for the other.
        QVERIFY(changes.Changed(folder));
        QVERIFY(changes.Changed(outside));
        QVERIFY(change(folder, outside));
        QCOMPARE(changes.Changed(folder), noticed);
        // A change is reported once: the next call, with nothing done in between, is false.
        QVERIFY(!changes.Changed(folder));
    }

    // A folder seen once is still the one at its path until it is removed, moved or unmounted,
    // or another is put in its place; what is made or written inside it changes nothing of that.
    void aFolderSeenIsToldFromOnePutInItsPlace_data()
    {
        // The removed rows leave no folder, or a new one, at the path; in the "removed" row the
        // closing See branch is skipped because nothing exists there.
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("still");
        QTest::newRow("nothing") << Change([](const QString &, const QString &) { return true; })
                                 << true;
        QTest::newRow("files made and written inside")
            << Change([](const QString &folder, const QString &) {
                   return MakeFile(folder + "/LOG.VXL") && MakeFile(folder + "/OLD.TXT", "new") &&
                          QDir(folder).mkdir("SYSTEM");
               })
            << true;
        QTest::newRow("removed") << Change([](const QString &folder, const QString &) {
            return QDir(folder).removeRecursively();
        }) << false;
        QTest::newRow("removed and made again")
            << Change([](const QString &folder, const QString &) {
                   return QDir(folder).removeRecursively() && QDir().mkpath(folder) &&
                          MakeFile(folder + "/OLD.TXT");
               })
            << false;
        QTest::newRow("moved away, another moved in") << Change([](const QString &folder,
                                                                   const QString &outside) {
            return QDir().rename(folder, outside + "/away") && QDir().mkpath(outside + "/other") &&
                   QDir().rename(outside + "/other", folder);
        }) << false;
        // Even when the very same folder comes back to its path, StillSeen is false, so losing the
        // path for a moment ends what was seen.
        QTest::newRow("moved away and back")
            << Change([](const QString &folder, const QString &outside) {
                   return QDir().rename(folder, outside + "/away") &&
                          QDir().rename(outside + "/away", folder);
               })
            << false;
    }
    void aFolderSeenIsToldFromOnePutInItsPlace()
    {
        QFETCH(Change, change);
        QFETCH(bool, still);
        TwoFolders folders;
        QVERIFY(folders.Make());
        const QString &folder = folders.folder;
        FolderChanges changes;
        QVERIFY(changes.Changed(folder));
        // See takes the folder at the path now; StillSeen must hold right away, before anything is
        // changed.
        const SeenFolder seen = changes.See(folder);
        QVERIFY(changes.StillSeen(seen));

        QVERIFY(change(folder, folders.outside));

        // Asked twice so that a false answer cannot come back true on a later call.
        QCOMPARE(changes.StillSeen(seen), still);
        QCOMPARE(changes.StillSeen(seen), still);
        // The folder at the path now, seen afresh, is the one seen from then on.
        if (QFileInfo::exists(folder))
            QVERIFY(changes.StillSeen(changes.See(folder)));
    }

    // A volume plugged and pulled again and again, more often than ended watches are remembered:
    // each one pulled is told gone and the one plugged after it is a new folder, although the
    // system may give it the inode of the one before.
    void aVolumeRepluggedOftenIsToldEachTime()
    {
        QTemporaryDir base;
        const QString folder = base.filePath("TakLcd");
        FolderChanges changes;
        // Each plug makes the folder, uses up its first look, sees it, and removes it. It then
        // makes the folder again at the same path, and the old SeenFolder must still be false,
        // even if the new folder gets the old inode.
        for (int plug = 0; plug < 1200; ++plug) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(changes.Changed(folder));
            QVERIFY(!changes.Changed(folder));
            const SeenFolder seen = changes.See(folder);
            QVERIFY(changes.StillSeen(seen));
            QVERIFY(QDir(folder).removeRecursively());
            QVERIFY(!changes.StillSeen(seen));
            QVERIFY(QDir().mkpath(folder));
            // The plug number is printed on failure, showing after how many replugs a new folder
            // was taken for the old one.
            QVERIFY2(!changes.StillSeen(seen), qPrintable(QString::number(plug)));
            QVERIFY(QDir(folder).removeRecursively());
        }
    }

    void aFolderThatCannotBeSeenIsNeverStillSeen()
    {
        QTemporaryDir base;
        FolderChanges changes;
        // A See of a missing path gives a SeenFolder that no later folder at that path can match.
        const SeenFolder missing = changes.See(base.filePath("missing"));
        QVERIFY(!changes.StillSeen(missing));
        QVERIFY(QDir().mkpath(base.filePath("missing")));
        QVERIFY(!changes.StillSeen(missing));
    }

    // Neither a missing path nor a plain file can be watched as a folder, so each call reports a
    // change and none is ever used up.
    void aFolderThatCannotBeWatchedIsAlwaysChanged()
    {
        QTemporaryDir base;
        FolderChanges changes;
        const QString missing = base.filePath("missing");
        QVERIFY(changes.Changed(missing));
        QVERIFY(changes.Changed(missing));
        QVERIFY(MakeFile(base.filePath("file")));
        QVERIFY(changes.Changed(base.filePath("file")));
        QVERIFY(changes.Changed(base.filePath("file")));
    }
};

TALVERIN_TEST(FolderChangesTest)
#include "FolderChangesTest.moc"
