/*
 * Places a damaged entry, calls DamagedEntry::SetAside, then checks what stands at the entry's
 * name, at its set-aside name and outside the folder. The first test puts many kinds of leftover
 * at the set-aside name, among them a tree of closed folders and a link out. It expects each to
 * make room, except in a folder that may not be written. The second test checks the mode of what
 * is moved, and that a moved link's target is left untouched.
 */
#include "common/AsAnyUser.h"
#include "common/Entries.h"
#include "common/FakeVolumes.h"
#include "common/TestRegistry.h"

#include "platform/DamagedEntry.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Entries;

// An entry of ours that holds nothing sound is moved aside whatever an earlier set-aside or
// anything else left at the set-aside name, and nothing there is followed as a link.
class DamagedEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void setAsideMakesRoom_data()
    {
        QTest::addColumn<QString>("standing");
        QTest::addColumn<bool>("moved");
        QTest::newRow("nothing") << "nothing" << true;
        QTest::newRow("a read-only file") << "read-only file" << true;
        QTest::newRow("a FIFO") << "FIFO" << true;
        QTest::newRow("a directory set aside before, owner-only") << "owner-only directory" << true;
        QTest::newRow("a tree with closed folders and a link out") << "tree" << true;
        QTest::newRow("a link to a folder elsewhere") << "link to a folder" << true;
        QTest::newRow("a dangling link") << "dangling link" << true;
        QTest::newRow("a folder that may not be written") << "read-only folder" << false;
    }
    void setAsideMakesRoom()
    {
        QFETCH(QString, standing);
        QFETCH(bool, moved);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath("kept");
        QVERIFY(PlaceFile(outside, "kept\n", 0644));
        const QString entry = folder.filePath("Talverin Manager.conf");
        const QString aside = entry + ".damaged";
        // The damaged entry is a directory, so a successful move carries its content to the
        // set-aside name.
        QVERIFY(PlaceDirectory(entry));
        if (standing == "read-only file") {
            QVERIFY(PlaceFile(aside, "earlier\n", 0400));
        } else if (standing == "FIFO") {
            QVERIFY(PlaceFifo(aside));
        } else if (standing == "owner-only directory") {
            QVERIFY(PlaceDirectory(aside));
            // A directory without the search bit, so what it holds cannot be reached until its
            // mode changes.
            QCOMPARE(::chmod(Native(aside).constData(), 0600), 0);
        } else if (standing == "tree") {
            QVERIFY(PlaceDirectory(aside + "/a/b"));
            QVERIFY(PlaceFile(aside + "/a/b/read-only", "x", 0400));
            QVERIFY(PlaceFifo(aside + "/a/fifo"));
            // A link out of the tree to the other folder. The checks at the end prove that nothing
            // was followed through it.
            QVERIFY(PlaceLink(elsewhere.path(), aside + "/a/out"));
            QCOMPARE(::chmod(Native(aside + "/a/b").constData(), 0500), 0);
            // The tree is closed from the inside out: a/b becomes read-only, then a gets no
            // permissions at all. Clearing it therefore means opening the modes again first.
            QCOMPARE(::chmod(Native(aside + "/a").constData(), 0), 0);
        } else if (standing == "link to a folder") {
            QVERIFY(PlaceLink(elsewhere.path(), aside));
        } else if (standing == "dangling link") {
            QVERIFY(PlaceLink(elsewhere.filePath("missing"), aside));
        } else if (standing == "read-only folder") {
            QVERIFY(PlaceFile(aside, "earlier\n"));
            // With the parent folder read-only, nothing can be renamed inside it, so this is the
            // one row expected to fail.
            QCOMPARE(::chmod(Native(folder.path()).constData(), 0500), 0);
        }

        QString result;
        {
            // Only SetAside runs while this user object is in scope. The folder's mode is restored
            // after it, so the checks and the temporary folder's removal can reach inside.
            const AsAnyUser user;
            result = DamagedEntry::SetAside(entry);
        }
        ::chmod(Native(folder.path()).constData(), 0700);

        QCOMPARE(result, moved ? aside : QString());
        QCOMPARE(KindAt(entry), QString(moved ? "none" : "directory"));
        // The entry's content is read back from wherever it now stands: the set-aside name when
        // moved, its own name when not.
        QCOMPARE(ReadWholeFile(entry + (moved ? ".damaged" : "") + "/inside"),
                 QByteArray("inside\n"));
        if (moved)
            QCOMPARE(ModeAt(aside), mode_t(0700));
        else
            QCOMPARE(ReadWholeFile(aside), QByteArray("earlier\n"));
        // Neither the file outside nor the folder holding it has changed, though several rows
        // pointed links at them.
        QCOMPARE(ReadWholeFile(outside), QByteArray("kept\n"));
        QCOMPARE(ModeAt(elsewhere.path()), mode_t(0700));
    }

    // What is moved aside is kept for its owner only, and a link is moved itself: its target
    // keeps its mode and bytes.
    void setAsideKeepsWhatItMovesForItsOwner_data()
    {
        QTest::addColumn<QString>("kind");
        // The mode expected at the set-aside name after the move. For the link row it is the
        // link's own mode, while its target must keep 0644.
        QTest::addColumn<int>("mode");
        QTest::newRow("a file readable by all") << "file" << 0600;
        QTest::newRow("a FIFO") << "FIFO" << 0600;
        QTest::newRow("a link to a file elsewhere") << "link" << 0777;
    }
    void setAsideKeepsWhatItMovesForItsOwner()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("store");
        QVERIFY(PlaceFile(target, "[Settings]\n", 0644));
        const QString entry = folder.filePath("Talverin Manager.key");
        if (kind == "file")
            QVERIFY(PlaceFile(entry, "short", 0644));
        else if (kind == "FIFO")
            QVERIFY(PlaceFifo(entry));
        else
            QVERIFY(PlaceLink(target, entry));
        QCOMPARE(DamagedEntry::SetAside(entry), entry + ".damaged");
        QCOMPARE(KindAt(entry + ".damaged"), kind);
        QCOMPARE(ModeAt(entry + ".damaged"), mode_t(mode));
        QCOMPARE(ModeAt(target), mode_t(0644));
        QCOMPARE(ReadWholeFile(target), QByteArray("[Settings]\n"));
    }
};

TALVERIN_TEST(DamagedEntryTest)
#include "DamagedEntryTest.moc"
