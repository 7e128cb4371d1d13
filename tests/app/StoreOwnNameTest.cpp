#include "common/BytesRead.h"
#include "common/Entries.h"
#include "common/FakeVolumes.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/Watchdog.h"

#include "app/CFile.h"
#include "app/LanguageSetting.h"
#include "app/SettingsRecord.h"
#include "platform/ServerAddress.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The store's own values: a language, no output folder, no server, no user administration.
const QByteArray kOwnStore = "[Settings]\nappVersion=1.20.10\nlanguage=4\n";
// Values of their own at another name: each would show if that file were read.
const QByteArray kOtherValues = "[Settings]\nappVersion=1.20.10\nlanguage=2\nHomePath=/elsewhere\n"
                                "serverUrl=http://127.0.0.1:8123\nmodeUAEnable=1\n";

bool PlaceAt(const QString &kind, const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    if (kind == "FIFO")
        return Entries::PlaceFifo(path);
    if (kind == "device")
        return Entries::PlaceHostile(Entries::HostileEntry::Device, path, QByteArray());
    if (kind == "sparse gigabyte") {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30);
    }
    return Entries::PlaceFile(path, kOtherValues);
}

} // namespace

// The settings store is read and written at its own name alone. QSettings made for the
// organisation reads, besides, the organisation's file beside the store's folder and both names
// under every system configuration folder (XDG_CONFIG_DIRS), each whole, waiting on a FIFO and
// reading a device without end: whatever stands at those names (a FIFO, a device, a sparse
// gigabyte, a file of values of its own) is never opened by a reader or a writer of the store
// (the language read before any window, the preferences loaded and saved, the server's address
// read and written). Each comes back (a watchdog ends a row that waits), reads none of its bytes,
// takes none of its values and leaves it as it stands.
class StoreOwnNameTest : public QObject
{
    Q_OBJECT

    QTemporaryDir systemFolders;
    QByteArray systemFoldersBefore;
    QString placed;

    QString SystemFolder(int n) const { return systemFolders.filePath(QString("xdg%1").arg(n)); }

private slots:
    void initTestCase()
    {
        systemFoldersBefore = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_DIRS", (SystemFolder(1) + ":" + SystemFolder(2)).toLocal8Bit());
    }
    void cleanupTestCase()
    {
        qputenv("XDG_CONFIG_DIRS", systemFoldersBefore);
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }
    void init()
    {
        QVERIFY(QDir().mkpath(QFileInfo(SettingsStore::FileName()).path()));
        QVERIFY(Entries::PlaceFile(SettingsStore::FileName(), kOwnStore));
        placed.clear();
    }
    void cleanup()
    {
        if (!placed.isEmpty())
            QVERIFY(Entries::RemoveAt(placed));
    }

    void readersAndWritersLeaveOtherNamesAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        const QString organisation = QFileInfo(SettingsStore::FileName()).path() + ".conf";
        const struct
        {
            const char *shown;
            QString path;
        } names[] = {
            {"the organisation's file", organisation},
            {"a system folder's store", SystemFolder(1) + "/Talverin/Talverin Manager.conf"},
            {"a system folder's organisation file", SystemFolder(1) + "/Talverin.conf"},
            {"the second system folder's store",
             SystemFolder(2) + "/Talverin/Talverin Manager.conf"},
        };
        for (const auto &name : names) {
            for (const char *kind : {"FIFO", "device", "sparse gigabyte", "values"})
                QTest::newRow(qPrintable(QString("%1 at %2").arg(kind, name.shown)))
                    << name.path << QString(kind);
        }
    }
    void readersAndWritersLeaveOtherNamesAlone()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QVERIFY(PlaceAt(kind, name));
        placed = name;
        const qint64 before = BytesReadSoFar();
        QVERIFY(before >= 0);
        SettingsRecord loaded;
        QString homeLoaded;
        QString server;
        {
            const Watchdog watchdog("the settings store's readers and writers", 60);
            QCOMPARE(ReadLanguageSetting(), 4);
            CFile().LoadSettings(&loaded);
            server = ServerAddress::Get();
            homeLoaded = loaded.HomePath;
            loaded.HomePath = "/own";
            CFile::SaveSettings(&loaded);
            ServerAddress::Set("http://127.0.0.1:9");
            QCOMPARE(ServerAddress::Get(), QString("http://127.0.0.1:9"));
        }
        // A store and the program's own files are a few kilobytes; the gigabyte is never read.
        QVERIFY2(BytesReadSoFar() - before < (qint64(16) << 20),
                 qPrintable(QString::number(BytesReadSoFar() - before)));
        QCOMPARE(loaded.language, 4);
        QCOMPARE(homeLoaded, QString());
        QCOMPARE(loaded.modeUAEnable, 0);
        QCOMPARE(server, QString(ServerAddress::Default));
        QCOMPARE(Entries::KindAt(name), kind == "device" ? QString("other")
                                        : kind == "FIFO" ? QString("FIFO")
                                                         : QString("file"));
        if (kind == "values")
            QCOMPARE(ReadWholeFile(name), kOtherValues);
        const QByteArray stored = ReadWholeFile(SettingsStore::FileName());
        QVERIFY2(stored.contains("HomePath=/own") && !stored.contains("elsewhere"), stored);
    }
};

TALVERIN_TEST(StoreOwnNameTest)
#include "StoreOwnNameTest.moc"
