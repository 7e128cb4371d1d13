#include "common/AsAnyUser.h"
#include "common/DiskFaults.h"
#include "common/Entries.h"
#include "common/FakeVolumes.h"
#include "common/TestRegistry.h"

#include "platform/InstanceLock.h"
#include "platform/JournalProof.h"

#include <QMessageAuthenticationCode>
#include <QTemporaryDir>
#include <QTest>

using namespace Entries;
using Keeping = JournalProof::Keeping;

namespace {

QString SettingsFolder()
{
    return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/Talverin";
}

// Where the installation keeps the key of its journals' proofs, and where one that holds no key
// is set aside.
QString KeyFile()
{
    return SettingsFolder() + "/Talverin Manager.key";
}
QString AsideFile()
{
    return KeyFile() + ".damaged";
}

// A proof as the journals carry it: the text's HMAC-SHA256 under the key, in hexadecimal.
QByteArray ProofUnder(const QByteArray &key, const QByteArray &text)
{
    return QMessageAuthenticationCode::hash(text, key, QCryptographicHash::Sha256).toHex();
}

const QByteArray kKey = QByteArray("0123456789abcdef0123456789ABCDEF");
const QByteArray kJournal = "1 LOG.VXL .talverin-0000000a 1 2\n";

} // namespace

// What becomes of the key of the journals' proofs in every state its file can be left in: a key
// is kept whenever the folder allows, one key serves a whole run, and nothing at the key's name
// is followed, waited on or read past a key's size.
class JournalKeyTest : public QObject
{
    Q_OBJECT

    QTemporaryDir elsewhere;

private slots:
    void init()
    {
        QVERIFY(QDir().mkpath(SettingsFolder()));
        QVERIFY(RemoveAt(KeyFile()));
        QVERIFY(RemoveAt(AsideFile()));
    }
    // The next test starts over a kept key, as after a start that kept it.
    void cleanup()
    {
        ::chmod(Native(SettingsFolder()).constData(), 0700);
        QVERIFY(RemoveAt(KeyFile()));
        QVERIFY(RemoveAt(AsideFile()));
        QCOMPARE(JournalProof::KeepKey().state, Keeping::Kept);
    }

    void keyInEveryState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("keeping");
        QTest::addColumn<QString>("setAside");
        QTest::newRow("no key file") << "none" << int(Keeping::Kept) << "none";
        QTest::newRow("a read-only key") << "read-only key" << int(Keeping::Kept) << "none";
        QTest::newRow("a read-only empty file")
            << "read-only empty" << int(Keeping::Replaced) << "file";
        QTest::newRow("a read-only file of 31 bytes")
            << "read-only short" << int(Keeping::Replaced) << "file";
        QTest::newRow("a FIFO") << "FIFO" << int(Keeping::Replaced) << "FIFO";
        QTest::newRow("a directory") << "directory" << int(Keeping::Replaced) << "directory";
        QTest::newRow("a link to /dev/zero")
            << "link to /dev/zero" << int(Keeping::Replaced) << "link";
        QTest::newRow("a link to another file holding a key")
            << "link to a file" << int(Keeping::Replaced) << "link";
        QTest::newRow("a key of mode 000") << "mode 000" << int(Keeping::Replaced) << "file";
        QTest::newRow("a read-only settings folder")
            << "read-only folder" << int(Keeping::Unkept) << "none";
        QTest::newRow("a FIFO in a read-only settings folder")
            << "FIFO, read-only folder" << int(Keeping::Unkept) << "none";
    }
    void keyInEveryState()
    {
        QFETCH(QString, state);
        QFETCH(int, keeping);
        QFETCH(QString, setAside);
        const QString other = elsewhere.filePath("other key");
        QVERIFY(PlaceFile(other, kKey, 0644));
        if (state == "read-only key")
            QVERIFY(PlaceFile(KeyFile(), kKey, 0400));
        else if (state == "read-only empty")
            QVERIFY(PlaceFile(KeyFile(), QByteArray(), 0400));
        else if (state == "read-only short")
            QVERIFY(PlaceFile(KeyFile(), kKey.left(31), 0400));
        else if (state.startsWith("FIFO"))
            QVERIFY(PlaceFifo(KeyFile()));
        else if (state == "directory")
            QVERIFY(PlaceDirectory(KeyFile()));
        else if (state == "link to /dev/zero")
            QVERIFY(PlaceLink("/dev/zero", KeyFile()));
        else if (state == "link to a file")
            QVERIFY(PlaceLink(other, KeyFile()));
        else if (state == "mode 000")
            QVERIFY(PlaceFile(KeyFile(), kKey, 0));
        const QString before = KindAt(KeyFile());
        if (state.endsWith("read-only folder"))
            QCOMPARE(::chmod(Native(SettingsFolder()).constData(), 0500), 0);

        QByteArray proof;
        {
            const AsAnyUser user;
            const Keeping kept = JournalProof::KeepKey();
            QCOMPARE(int(kept.state), keeping);
            QCOMPARE(kept.aside, setAside == "none" ? QString() : AsideFile());
            proof = JournalProof::Of(kJournal);
            QCOMPARE(JournalProof::Of(kJournal), proof);
            QVERIFY(JournalProof::Holds(kJournal, proof));
            QVERIFY(!JournalProof::Holds(kJournal + "2 LOG.PDF\n", proof));
        }

        QCOMPARE(KindAt(AsideFile()), setAside);
        QCOMPARE(ReadWholeFile(other), kKey);
        QCOMPARE(ModeAt(other), mode_t(0644));
        if (setAside == "link")
            QCOMPARE(LinkTarget(AsideFile()), state == "link to a file" ? other : "/dev/zero");
        if (setAside == "file")
            QCOMPARE(ModeAt(AsideFile()), mode_t(0600));
        if (keeping == Keeping::Unkept) {
            QCOMPARE(KindAt(KeyFile()), before);
            // Once the folder takes it, the run's key is kept: what it proved stays proven.
            QCOMPARE(::chmod(Native(SettingsFolder()).constData(), 0700), 0);
            if (state.startsWith("FIFO"))
                QCOMPARE(JournalProof::KeepKey().state, Keeping::Replaced);
            else
                QCOMPARE(JournalProof::KeepKey().state, Keeping::Kept);
        }
        QCOMPARE(KindAt(KeyFile()), QString("file"));
        QCOMPARE(ModeAt(KeyFile()), mode_t(state == "read-only key" ? 0400 : 0600));
        const QByteArray key = ReadWholeFile(KeyFile());
        QCOMPARE(key.size(), 32);
        QCOMPARE(ProofUnder(key, kJournal), proof);
        QVERIFY(JournalProof::Holds(kJournal, proof));
    }

    // A program killed while it wrote the key leaves a temporary file in the settings folder:
    // the next start, holding the program's lock, removes it and keeps a key.
    void keyWriteKilledLeavesNothingAfterTheNextStart()
    {
        const QStringList before = TemporaryFilesIn(SettingsFolder());
        {
            const DiskFaults killed(true, 1);
            QCOMPARE(JournalProof::KeepKey().state, Keeping::Unkept);
            QVERIFY(killed.Stopped());
        }
        QStringList left = TemporaryFilesIn(SettingsFolder());
        for (const QString &name : before)
            left.removeAll(name);
        QCOMPARE(left.size(), 1);
        QVERIFY(MadeAnHourAgo(SettingsFolder() + "/" + left.first()));
        QCOMPARE(KindAt(KeyFile()), QString("none"));

        InstanceLock next;
        QVERIFY(next.TryLock());
        // Only the file left by the killed write of an earlier run goes: what writes of this run
        // (other tests in the same process) left stays, as it may still be put in place.
        QCOMPARE(TemporaryFilesIn(SettingsFolder()), before);
        QCOMPARE(JournalProof::KeepKey().state, Keeping::Kept);
        QCOMPARE(ReadWholeFile(KeyFile()).size(), 32);
    }
};

TALVERIN_TEST(JournalKeyTest)
#include "JournalKeyTest.moc"
