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
#include <sys/stat.h>

namespace {

const QByteArray kNotes = "the user's notes";

bool PlaceAll(const QTemporaryDir &folder, const Files &files)
{
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        if (WriteFileIn(folder, file.key(), file.value()).isEmpty())
            return false;
    }
    return true;
}

// The files of a folder other than the temporary ones.
Files NamedFilesIn(const QString &folder)
{
    Files files = FilesIn(folder);
    for (const QString &name : files.keys()) {
        if (name.startsWith(".talverin-"))
            files.remove(name);
    }
    return files;
}

// What the user was told holds the earlier content of the file name: the bytes of the copy
// named, or "(not told)".
QByteArray EarlierToldFor(const QList<WholeFile::LeftAlone> &leftAlone, const QString &name)
{
    for (const WholeFile::LeftAlone &journal : leftAlone) {
        for (const WholeFile::SetCopy &copy : journal.earlier) {
            if (QFileInfo(copy.target).fileName() == name && copy.earlier)
                return ReadWholeFile(copy.path);
        }
    }
    return "(not told)";
}

// Whether one version of a set that the folder's journals record reads as files.
bool SomeVersionReads(const QString &folder, const std::function<bool(const QString &)> &targets,
                      const Files &files)
{
    for (const WholeFile::SetVersion &version :
         WholeFile::SetVersions(folder, SmallSets(targets))) {
        Files read = NamedFilesIn(folder);
        read.remove("notes.txt");
        for (auto file = version.files.cbegin(); file != version.files.cend(); ++file) {
            if (file.value().isEmpty())
                read.remove(file.key());
            else
                read.insert(file.key(), ReadWholeFile(folder + "/" + file.value()));
        }
        if (read == files)
            return true;
    }
    return false;
}

} // namespace

// A set of files cut short in a folder that others fill too (a logger volume, a backup folder),
// found once the journal's proof cannot hold: its key deleted, or the folder read by another
// installation. Such a journal is not followed; it only puts back what is missing, from a copy
// with the digest it records, and the user learns where the earlier content is.
class JournalWithoutProofTest : public QObject
{
    Q_OBJECT

private slots:
    // A kill after any change a replacement makes, on a folder with hard links and one without,
    // the key then deleted or replaced: after the recovery no file of the set is missing, each
    // holds its earlier or its new content, a file holding its new content has its earlier one
    // in a copy the user is told of, the set can still be read whole, old or new, from the
    // files its journal names, and the user's own file is untouched.
    // The key kept: see WholeFileTest.
    void crashAtAnyPointWithTheKeyLost_data() { AddSetsReadWithoutTheKey(); }
    void crashAtAnyPointWithTheKeyLost()
    {
        QFETCH(bool, links);
        QFETCH(int, fate);
        QFETCH(Files, earlier);
        QFETCH(Files, later);
        const auto isTarget = [&](const QString &name) {
            return earlier.contains(name) || later.contains(name);
        };
        bool stopped = true;
        bool putBack = false;
        bool leftMixed = false;
        for (int stop = 1; stopped; ++stop) {
            QTemporaryDir folder;
            QVERIFY(PlaceAll(folder, earlier) && PlaceAll(folder, {{"notes.txt", kNotes}}));
            stopped = WriteSetKilled(folder.path(), later, links, stop);
            QVERIFY(JournalKey::Meet(JournalKey::Fate(fate)));
            const DiskFaults restarted(links);
            QList<WholeFile::LeftAlone> leftAlone;
            WholeFile::Recover(folder.path(), SmallSets(isTarget), WholeFile::Folder::Outside,
                               &leftAlone);

            const QByteArray after = AfterStop(stop, FilesIn(folder.path()));
            Files found = NamedFilesIn(folder.path());
            QCOMPARE(found.take("notes.txt"), kNotes);
            for (const QString &name : (earlier.keys() + later.keys())) {
                const bool holdsEarlier = earlier.contains(name)
                                              ? found.value(name) == earlier.value(name)
                                              : !found.contains(name);
                QVERIFY2(holdsEarlier || found.value(name) == later.value(name), after);
                if (!leftAlone.isEmpty() && !holdsEarlier && earlier.contains(name))
                    QVERIFY2(EarlierToldFor(leftAlone, name) == earlier.value(name), after);
            }
            QVERIFY2(found == earlier || found == later ||
                         SomeVersionReads(folder.path(), isTarget, earlier) ||
                         SomeVersionReads(folder.path(), isTarget, later),
                     after);
            if (leftAlone.isEmpty()) {
                QVERIFY2(found == earlier || found == later, after);
                QVERIFY2(TemporaryFilesIn(folder.path()).isEmpty(), after);
            }
            if (!stopped)
                QCOMPARE(found, later);
            for (const WholeFile::LeftAlone &journal : std::as_const(leftAlone))
                putBack = putBack || !journal.putBack.isEmpty();
            leftMixed = leftMixed || (found != earlier && found != later);

            // Told once: the next look changes nothing and says nothing.
            const Files all = FilesIn(folder.path());
            QList<WholeFile::LeftAlone> again;
            WholeFile::Recover(folder.path(), SmallSets(isTarget), WholeFile::Folder::Outside,
                               &again);
            QVERIFY(again.isEmpty());
            QCOMPARE(FilesIn(folder.path()), all);
        }
        // A folder without hard links loses a target for a moment, which is then put back; the
        // recovery without the proof leaves some sets half replaced.
        QCOMPARE(putBack, !links);
        QVERIFY(leftMixed);
    }

    // Which copy takes a missing target's place: the one that agrees with the other files of the
    // set, else the one the journal was heading for; only a regular file with the digest the
    // journal records for it, and nothing else is changed. A missing target whose only copy
    // disagrees with the other files stays missing, told with where its copies are: put back, it
    // would make a pair of two writes.
    void missingTargetIsPutBackFromTheAgreeingCopy_data()
    {
        QTest::addColumn<QString>("journal");
        QTest::addColumn<QByteArray>("report"); // what LOG.PDF holds
        QTest::addColumn<QString>("copies");    // which copies of LOG.VXL are there, and how
        QTest::addColumn<QByteArray>("image");  // what LOG.VXL then holds; empty: missing
        QTest::newRow("report earlier")
            << ".set" << QByteArray("earlier report") << "both" << QByteArray("earlier image");
        QTest::newRow("report new")
            << ".undo" << QByteArray("later report") << "both" << QByteArray("later image");
        QTest::newRow("report changed, completing")
            << ".set" << QByteArray("another report") << "both" << QByteArray("later image");
        QTest::newRow("report changed, undoing")
            << ".undo" << QByteArray("another report") << "both" << QByteArray("earlier image");
        QTest::newRow("earlier copy only, report new")
            << ".set" << QByteArray("later report") << "earlier" << QByteArray();
        QTest::newRow("new file only, report earlier")
            << ".set" << QByteArray("earlier report") << "new" << QByteArray();
        QTest::newRow("earlier copy only, report earlier")
            << ".set" << QByteArray("earlier report") << "earlier" << QByteArray("earlier image");
        QTest::newRow("new file only, report new")
            << ".undo" << QByteArray("later report") << "new" << QByteArray("later image");
        QTest::newRow("copies changed")
            << ".set" << QByteArray("earlier report") << "changed" << QByteArray();
        QTest::newRow("copies are links")
            << ".set" << QByteArray("earlier report") << "links" << QByteArray();
    }
    void missingTargetIsPutBackFromTheAgreeingCopy()
    {
        QFETCH(QString, journal);
        QFETCH(QByteArray, report);
        QFETCH(QString, copies);
        QFETCH(QByteArray, image);
        const auto [earlier, later] = VolumeSet();
        QTemporaryDir volume;
        QTemporaryDir elsewhere;
        // LOG.PDF is the journal's first file (".talverin-0000000a"), LOG.VXL its second.
        Files planted{{"LOG.PDF", report}, {"notes.txt", kNotes}};
        if (copies == "both" || copies == "earlier")
            planted.insert(".talverin-0000000b~", earlier.value("LOG.VXL"));
        if (copies == "both" || copies == "new")
            planted.insert(".talverin-0000000b", later.value("LOG.VXL"));
        if (copies == "changed")
            planted.insert(".talverin-0000000b", "another image");
        QVERIFY(PlaceAll(volume, planted));
        if (copies == "links") {
            QVERIFY(!WriteFileIn(elsewhere, "image", later.value("LOG.VXL")).isEmpty());
            QVERIFY(
                QFile::link(elsewhere.filePath("image"), volume.filePath(".talverin-0000000b")));
        }
        const QString journalPath = volume.filePath(".talverin-0000000c" + journal);
        QVERIFY(!WriteFileIn(volume, QFileInfo(journalPath).fileName(),
                             DocumentedJournal(earlier, later, JournalKey::Random()))
                     .isEmpty());
        const Files before = FilesIn(volume.path());

        QList<WholeFile::LeftAlone> leftAlone;
        QVERIFY(!WholeFile::Recover(
            volume.path(), SmallSets([](const QString &name) { return name.startsWith("LOG."); }),
            WholeFile::Folder::Outside, &leftAlone));

        Files expected = before;
        QCOMPARE(leftAlone.size(), 1);
        QCOMPARE(leftAlone.first().journal, journalPath);
        QCOMPARE(leftAlone.first().kind, WholeFile::LeftAlone::Kind::Unproven);
        if (!image.isEmpty()) {
            const bool fromEarlier = image == earlier.value("LOG.VXL");
            const QString copy = fromEarlier ? ".talverin-0000000b~" : ".talverin-0000000b";
            expected.remove(copy);
            expected.insert("LOG.VXL", image);
            QCOMPARE(leftAlone.first().putBack.size(), 1);
            QCOMPARE(leftAlone.first().putBack.first().path, volume.filePath(copy));
            QCOMPARE(leftAlone.first().putBack.first().target, volume.filePath("LOG.VXL"));
            QCOMPARE(leftAlone.first().putBack.first().earlier, fromEarlier);
            QVERIFY(leftAlone.first().missing.isEmpty());
        } else {
            QVERIFY(leftAlone.first().putBack.isEmpty());
            QCOMPARE(leftAlone.first().missing.size(), 1);
            QCOMPARE(leftAlone.first().missing.first().target, volume.filePath("LOG.VXL"));
            QCOMPARE(leftAlone.first().missing.first().path,
                     copies == "new" ? volume.filePath(".talverin-0000000b") : QString());
        }
        QCOMPARE(FilesIn(volume.path()), expected);
        QCOMPARE(ReadWholeFile(elsewhere.filePath("image")),
                 copies == "links" ? later.value("LOG.VXL") : QByteArray());
    }
};

TALVERIN_TEST(JournalWithoutProofTest)
#include "JournalWithoutProofTest.moc"
