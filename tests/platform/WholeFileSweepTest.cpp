/*
 * Checks WholeFile::SweepLeftovers on one entry per row, made in a temporary folder: a regular
 * file named ".talverin-" with eight lower-case hex digits, or the same with "~", that is old is
 * removed, and anything else stays. Rows add a journal that names a copy, or an earlier file set
 * aside beside the copy, to show that either keeps entries the sweep would otherwise take. A link
 * points into a second folder, so the test can check that its target is untouched.
 */
#include "common/FakeVolumes.h"
#include "common/TestRegistry.h"

#include "platform/WholeFileSets.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Gives true only when every byte was written; a short write counts as failure.
bool PlaceBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The sweep of a folder files are saved into: what killed writes of an earlier run left goes,
// anything else stays, whatever its name.
class WholeFileSweepTest : public QObject
{
    Q_OBJECT

private slots:
    // removed is both the value SweepLeftovers must return and whether the entry must be gone
    // afterwards.
    void sweepRemovesOnlyLeftoversOfEarlierRuns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("old");
        QTest::addColumn<bool>("removed");
        // An earlier file set aside that no journal names lies beside it.
        QTest::addColumn<bool>("besideAside");
        QTest::newRow("a copy of a killed save") << ".talverin-0a1b2c3d"
                                                 << "file" << true << true << false;
        QTest::newRow("an earlier file set aside") << ".talverin-0a1b2c3e~"
                                                   << "file" << true << true << false;
        QTest::newRow("a copy made during this run") << ".talverin-0a1b2c3f"
                                                     << "file" << false << false << false;
        QTest::newRow("a link under the name") << ".talverin-0a1b2c40"
                                               << "link" << true << false << false;
        QTest::newRow("a folder under the name") << ".talverin-0a1b2c41"
                                                 << "directory" << true << false << false;
        QTest::newRow("a FIFO under the name") << ".talverin-0a1b2c42"
                                               << "fifo" << true << false << false;
        QTest::newRow("a name alike, not ours") << ".talverin-notours"
                                                << "file" << true << false << false;
        // Upper-case hex digits are not matched: the name test is case-sensitive.
        QTest::newRow("upper-case digits") << ".talverin-0A1B2C3D"
                                           << "file" << true << false << false;
        // A trailing line end keeps the name from matching, so the whole name must fit the
        // pattern.
        QTest::newRow("a name alike, ending in a line end") << ".talverin-0a1b2c3d\n"
                                                            << "file" << true << false << false;
        QTest::newRow("a file of the user's") << "Report.pdf"
                                              << "file" << true << false << false;
        // This name is the one the journal at 473 names, so it stays, and so does the journal.
        QTest::newRow("a copy a journal needs") << ".talverin-00000001"
                                                << "file" << true << false << false;
        // Beside an earlier file that no journal names, it may be the only copy of a cut set's new
        // state, and the earlier file the only copy of its earlier one: both stay. (Both went
        // before.)
        QTest::newRow("a copy of a killed save beside an earlier file set aside")
            << ".talverin-0a1b2c43"
            << "file" << true << false << true;
    }
    void sweepRemovesOnlyLeftoversOfEarlierRuns()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, old);
        QFETCH(bool, removed);
        QFETCH(bool, besideAside);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString path = folder.filePath(name);
        const QString target = elsewhere.filePath("target");
        QVERIFY(PlaceBytes(target, "kept"));
        // A set cut short: its journal names the new file of the user's Report.pdf.
        const QString journal = folder.filePath(".talverin-00000002.set");
        // Only this row writes the journal, and 494 expects the journal to exist exactly then.
        const bool needed = name == ".talverin-00000001";
        if (needed)
            QVERIFY(PlaceBytes(journal, "talverin-set\n1 .talverin-00000001 Report.pdf\n") &&
                    MadeAnHourAgo(journal));
        if (kind == "file")
            QVERIFY(PlaceBytes(path, "bytes"));
        else if (kind == "link")
            QVERIFY(QFile::link(target, path));
        else if (kind == "directory")
            QVERIFY(QDir().mkdir(path));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // Links are never made old; for folders and FIFOs a failure to make them old is tolerated,
        // so only files must be.
        if (old && kind != "link")
            QVERIFY(MadeAnHourAgo(path) || kind != "file");
        // Its eight hex digits and "~" make it a set-aside file that no journal names; with it
        // present the copy and it both stay (495).
        const QString aside = folder.filePath(".talverin-0a1b2c44~");
        if (besideAside)
            QVERIFY(PlaceBytes(aside, "earlier") && MadeAnHourAgo(aside));

        QCOMPARE(WholeFile::SweepLeftovers(folder.path()), removed);
        // QFileInfo::exists follows a link to its target, so isSymLink is checked as well to count
        // the link itself.
        QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
        QCOMPARE(QFileInfo::exists(journal), needed);
        QCOMPARE(QFileInfo::exists(aside), besideAside);
        // The target is read back as "kept", showing the sweep neither removed it nor wrote
        // through the link.
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
    }
};

TALVERIN_TEST(WholeFileSweepTest)
#include "WholeFileSweepTest.moc"
