#include "Files.h"
#include "common/FakeVolumes.h"
#include "common/Journals.h"
#include "common/TestRegistry.h"

#include "platform/WholeFileSets.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

// The writer of a logger volume as the tests see it: its data file and PDF, together, of at most
// a data file of 65,520 bytes and a PDF of 1 MiB.
constexpr qint64 kDataFileBytes = 65520;
constexpr qint64 kMostReportBytes = qint64(1) << 20;
WholeFile::Targets LoggerWriter()
{
    return {[](const QString &name) { return name.startsWith("LOG."); }, 2,
            kDataFileBytes + kMostReportBytes};
}

// A file of size zero-filled bytes, sparse: it costs the disk nothing and a reader all its size.
bool Sparse(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

QByteArray Sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A line of a journal in the documented layout, with the sizes of the new and the earlier file
// when given (else in the layout of an earlier version).
QByteArray JournalLine(const QByteArray &written, const QByteArray &target, qint64 newSize,
                       qint64 oldSize, bool sized = true)
{
    const QByteArray digest = Sha256(written + target);
    QByteArray line = "1 " + written + " " + target + " " + digest + " " + digest;
    if (sized)
        line += " " + QByteArray::number(newSize) + " " + QByteArray::number(oldSize);
    return line + "\n";
}

QByteArray Names(const QList<WholeFile::LeftAlone> &leftAlone)
{
    QStringList names;
    for (const WholeFile::LeftAlone &journal : leftAlone)
        names.append(QFileInfo(journal.journal).fileName());
    return names.join(", ").toUtf8();
}

} // namespace

// A journal that others put on a volume costs what reading it costs: one that names more files
// than the program writes together, names what it never writes or records sizes beyond what it
// writes is not followed, and none of its files is hashed; a file whose size is neither size the
// journal records for it is never hashed; and a look at a folder of many journals spends no more
// than its budget, the rest waiting for the next look.
class JournalCostTest : public QObject
{
    Q_OBJECT

private slots:
    // The journal has no proof: it is acted on (a missing target put back) only as far as its
    // files can be the set's. Its targets are links to one sparse file of the size named.
    void journalCostsWhatReadingItCosts_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<qint64>("targetBytes");
        QTest::addColumn<qint64>("hashed");
        QTest::addColumn<int>("kind");
        const int foreign = int(WholeFile::LeftAlone::Kind::Foreign);
        const int unproven = int(WholeFile::LeftAlone::Kind::Unproven);
        const qint64 big = qint64(256) << 20;
        const QByteArray three = JournalLine(".talverin-0000000a", "LOG.VXL", 1000, 1000) +
                                 JournalLine(".talverin-0000000b", "LOG.PDF", 1000, 1000) +
                                 JournalLine(".talverin-0000000d", "LOG.TXT", 1000, 1000);
        QTest::newRow("more files than the program writes together")
            << three << qint64(1000) << qint64(0) << foreign;
        QTest::newRow("a name the program never writes")
            << JournalLine(".talverin-0000000a", "notes.txt", 1000, 1000) << qint64(1000)
            << qint64(0) << foreign;
        QTest::newRow("sizes beyond what the program writes")
            << JournalLine(".talverin-0000000a", "LOG.VXL", 2 * kMostReportBytes, 1000)
            << qint64(2 * kMostReportBytes) << qint64(0) << foreign;
        QTest::newRow("targets of neither recorded size")
            << JournalLine(".talverin-0000000a", "LOG.VXL", 1000, 2000) +
                   JournalLine(".talverin-0000000b", "LOG.PDF", 3000, 4000)
            << big << qint64(0) << unproven;
        QTest::newRow("targets of a recorded size")
            << JournalLine(".talverin-0000000a", "LOG.VXL", 1000, kDataFileBytes) +
                   JournalLine(".talverin-0000000b", "LOG.PDF", kDataFileBytes, 4000)
            << kDataFileBytes << 2 * kDataFileBytes << unproven;
        QTest::newRow("an earlier version's layout, targets beyond the program's")
            << JournalLine(".talverin-0000000a", "LOG.VXL", 0, 0, false) << big << qint64(0)
            << unproven;
        QTest::newRow("an earlier version's layout, targets within the program's")
            << JournalLine(".talverin-0000000a", "LOG.VXL", 0, 0, false) +
                   JournalLine(".talverin-0000000b", "LOG.PDF", 0, 0, false)
            << kDataFileBytes << 2 * kDataFileBytes << unproven;
    }
    void journalCostsWhatReadingItCosts()
    {
        QFETCH(QByteArray, lines);
        QFETCH(qint64, targetBytes);
        QFETCH(qint64, hashed);
        QFETCH(int, kind);
        QTemporaryDir volume;
        QVERIFY(Sparse(volume.filePath("target"), targetBytes));
        // Hard links: a target reached through a symbolic link is never read.
        for (const char *name : {"LOG.VXL", "LOG.PDF", "LOG.TXT", "notes.txt"})
            QCOMPARE(::link(QFile::encodeName(volume.filePath("target")).constData(),
                            QFile::encodeName(volume.filePath(name)).constData()),
                     0);
        QVERIFY(QFile::remove(volume.filePath("target")));
        const QByteArray journal = "talverin-set\n" + lines;
        QVERIFY(!WriteFileIn(volume, ".talverin-0000000c.set", journal).isEmpty());
        const Files before = StampsIn(volume.path());

        WholeFile::TakeMostSpentInALook();
        QList<WholeFile::LeftAlone> leftAlone;
        QVERIFY(!WholeFile::Recover(volume.path(), LoggerWriter(), WholeFile::Folder::Outside,
                                    &leftAlone));
        QCOMPARE(WholeFile::TakeMostSpentInALook(), journal.size() + hashed);
        QCOMPARE(leftAlone.size(), 1);
        QCOMPARE(int(leftAlone.first().kind), kind);
        QCOMPARE(StampsIn(volume.path()), before);

        // Read for a restore, it costs the same.
        WholeFile::SetVersions(volume.path(), LoggerWriter());
        QCOMPARE(WholeFile::TakeMostSpentInALook(), journal.size() + hashed);
    }

    // Forty journals, each naming the data file and the PDF at the largest sizes the program
    // writes: each look hashes no more than its budget allows, the journals left wait for the
    // next, each is told once, and every look decides at least one.
    void manyJournalsWaitForLaterLooks()
    {
        constexpr int kJournals = 40;
        constexpr qint64 kReportBytes = 1000000;
        QTemporaryDir volume;
        QVERIFY(Sparse(volume.filePath("LOG.VXL"), kDataFileBytes));
        QVERIFY(Sparse(volume.filePath("LOG.PDF"), kReportBytes));
        const QByteArray lines =
            JournalLine(".talverin-0000000a", "LOG.VXL", kDataFileBytes, kDataFileBytes) +
            JournalLine(".talverin-0000000b", "LOG.PDF", kReportBytes, kReportBytes);
        for (int i = 0; i < kJournals; ++i)
            QVERIFY(!WriteFileIn(volume, QString(".talverin-1%1.set").arg(i, 7, 10, QChar('0')),
                                 "talverin-set\n" + lines)
                         .isEmpty());
        const Files before = StampsIn(volume.path());

        QStringList told;
        int looks = 0;
        WholeFile::TakeMostSpentInALook();
        for (bool unfinished = true; unfinished; ++looks) {
            QVERIFY(looks < kJournals);
            WholeFile::Look look = WholeFile::Look::OfOneJournal(LoggerWriter());
            QList<WholeFile::LeftAlone> leftAlone;
            WholeFile::Recover(volume.path(), LoggerWriter(), WholeFile::Folder::Outside,
                               &leftAlone, &look);
            QVERIFY2(!leftAlone.isEmpty(), Names(leftAlone));
            QVERIFY(look.spent <= look.budget);
            QCOMPARE(WholeFile::TakeMostSpentInALook(), look.spent);
            for (const WholeFile::LeftAlone &journal : std::as_const(leftAlone)) {
                QVERIFY(!told.contains(journal.journal));
                told.append(journal.journal);
            }
            unfinished = look.unfinished;
        }
        QCOMPARE(told.size(), kJournals);
        QVERIFY(looks > 1);
        QCOMPARE(StampsIn(volume.path()), before);
    }
};

TALVERIN_TEST(JournalCostTest)
#include "JournalCostTest.moc"
