/*
 * Checks platform helpers one by one: mounted volumes, the server address read from settings,
 * hidden folders and sound playback. Volumes::Mounted is pointed at a temporary folder through the
 * TALVERIN_VOLUMES_DIR environment variable, and left unset to read the real ones. The
 * serverAddress rows store a "serverUrl" setting and expect ServerAddress::Default whenever it is
 * missing, not a URL, or not http/https.
 */
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "platform/HiddenFolder.h"
#include "platform/ServerAddress.h"
#include "platform/SoundPlayer.h"
#include "platform/Volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class PlatformTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so a setting stored by one serverAddress row cannot carry
    // into the next; the "missing" row depends on it.
    void init() { TestSupport::ClearSettingsStore(); }

    void volumesFolderStandsForMountedVolumes()
    {
        QTemporaryDir folder;
        QDir(folder.path()).mkdir("TAKLCD");
        QDir(folder.path()).mkdir("OTUB");
        QFile(folder.filePath("not-a-volume.txt")).open(QIODevice::WriteOnly);
        qputenv("TALVERIN_VOLUMES_DIR", folder.path().toLocal8Bit());
        const QList<Volume> volumes = Volumes::Mounted();
        // Unset before the checks, since a failing QCOMPARE returns early and would leave the
        // variable set for later tests.
        qunsetenv("TALVERIN_VOLUMES_DIR");

        // The plain file is not counted. OTUB is expected first although TAKLCD was made first, so
        // the list is ordered by label. Each root ends with a slash.
        QCOMPARE(volumes.size(), 2);
        QCOMPARE(volumes.at(0).label, QString("OTUB"));
        QCOMPARE(volumes.at(0).root, folder.filePath("OTUB") + "/");
        QCOMPARE(volumes.at(1).label, QString("TAKLCD"));
    }

    void missingVolumesFolderHasNoVolumes()
    {
        qputenv("TALVERIN_VOLUMES_DIR", "/nonexistent/talverin-volumes");
        QVERIFY(Volumes::Mounted().isEmpty());
        qunsetenv("TALVERIN_VOLUMES_DIR");
    }

    void realVolumesIncludeRoot()
    {
        bool foundRoot = false;
        for (const Volume &volume : Volumes::Mounted())
            foundRoot = foundRoot || volume.root == "/";
        QVERIFY(foundRoot);
    }

    void serverAddress_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << QVariant() << QString(ServerAddress::Default);
        QTest::newRow("with port and slash")
            << QVariant("http://127.0.0.1:8080/") << QString("http://127.0.0.1:8080");
        QTest::newRow("path dropped")
            << QVariant("https://example.org/a/b") << QString("https://example.org");
        QTest::newRow("not a url") << QVariant("::garbage::") << QString(ServerAddress::Default);
        QTest::newRow("other scheme")
            << QVariant("file:///etc/passwd") << QString(ServerAddress::Default);
    }
    void serverAddress()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        if (stored.isValid())
            TestSupport::StoreSetting("serverUrl", stored);
        QCOMPARE(ServerAddress::Get(), expected);
    }

    void hiddenFolderIsDotNamedAndPrivate()
    {
        QTemporaryDir parent;
        const QString path = HiddenFolder::PathFor(parent.path(), "UserAdmin");
        QCOMPARE(QFileInfo(path).fileName(), QString(".UserAdmin"));
        QVERIFY(HiddenFolder::Hide(path));
        const QFileInfo info(path);
        QVERIFY(info.isDir() && info.isHidden());
        // No read for group or others and no write for others; other bits are not checked.
        QCOMPARE(
            int(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther)), 0);
    }

    void soundWithoutOutputNeverStalls()
    {
        SoundPlayer player;
        if (player.HasOutput())
            QSKIP("this machine has an audio output");
        player.Play("://Sound/Connected.wav");
        // Checked right after Play with no event loop run, so playback without an output must end
        // at once.
        QVERIFY(player.IsFinished());
    }
};

TALVERIN_TEST(PlatformTest)
#include "PlatformTest.moc"
