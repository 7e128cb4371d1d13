#include "AloneParts.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/UserFiles.h"

#include "app/UserStore.h"
#include "hub/CMainApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// File > Open of OpenActs, made with the siblings it is handed around a stand-in window, no main
// window: each data file opened is listed as a record of its own, known by its key from the
// start and made current; what is no regular file is told and skipped.
class OpenActsAloneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }
    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }

    void openListsEachFileByItsKey_data()
    {
        QTest::addColumn<QStringList>("serials");
        QTest::addColumn<bool>("folderAmongThem");
        QTest::newRow("one file") << QStringList{"AB123456"} << false;
        QTest::newRow("two files") << QStringList{"AB123456", "CD654321"} << false;
        QTest::newRow("a folder named as a data file") << QStringList{"AB123456"} << true;
    }
    void openListsEachFileByItsKey()
    {
        QFETCH(QStringList, serials);
        QFETCH(bool, folderAmongThem);
        UserStore users;
        CMainApp hub(nullptr, &users);
        hub.timer1Sec->stop();
        AloneParts parts(hub);
        QTemporaryDir folder;
        QStringList paths;
        if (folderAmongThem) {
            QVERIFY(QDir(folder.path()).mkdir("folder.vxl"));
            paths.append(folder.filePath("folder.vxl"));
        }
        for (const QString &serial : serials) {
            paths.append(folder.filePath(serial + ".vxl"));
            QVERIFY(WriteAll(paths.last(), LoggerFile(17, serial.toLatin1())));
        }

        parts.openActs.OpenLoggerFiles(paths);

        QCOMPARE(hub.loggers.size(), serials.size());
        QList<RecordKey> keys;
        for (int i = 0; i < serials.size(); ++i) {
            const LoggerRecord &record = hub.loggers.at(i);
            QCOMPARE(record.serial, serials.at(i));
            QCOMPARE(record.filePath, folder.filePath(serials.at(i) + ".vxl"));
            QVERIFY(record.fromFile);
            QVERIFY(!record.dataValid);
            keys.append(RecordKey::Of(record));
        }
        QCOMPARE(parts.window.listedRecords, keys);
        QCOMPARE(hub.choice.Current(), keys.last());
        const QStringList told{
            "Not opened: " + QDir::toNativeSeparators(folder.filePath("folder.vxl")) +
            " is a folder, not a file."};
        QCOMPARE(parts.window.statusLines, folderAmongThem ? told : QStringList());
    }
};

TALVERIN_TEST(OpenActsAloneTest)
#include "OpenActsAloneTest.moc"
