#include "AloneParts.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/UserFiles.h"

#include "app/UserStore.h"
#include "hub/CMainApp.h"
#include "report/LoggerName.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Program Logger of ConfigureRun, made with the siblings it is handed around a stand-in window,
// no main window: a record with no logger behind it (an opened file, a new record) is refused on
// the progress bar and the status line, and nothing is written, neither into its file nor beside
// it, nor into the audit trail.
class ConfigureRunAloneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }
    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }

    void recordWithoutLoggerIsRefused_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("an opened file") << true;
        QTest::newRow("a new record") << false;
    }
    void recordWithoutLoggerIsRefused()
    {
        QFETCH(bool, opened);
        FakeVolumes volumes;
        UserStore users;
        CMainApp hub(nullptr, &users);
        hub.timer1Sec->stop();
        AloneParts parts(hub);
        QTemporaryDir folder;
        const QString path = folder.filePath("AB123456.vxl");
        const QByteArray file = ReadyLoggerFile(17, "AB123456");
        QVERIFY(WriteAll(path, file));
        if (opened)
            parts.openActs.OpenLoggerFiles({path});
        else
            parts.news[5].trigger();
        QCOMPARE(hub.loggers.size(), 1);
        const QString name = LoggerName(hub.loggers.first());
        const QStringList entries = QDir(folder.path()).entryList(QDir::AllEntries);

        parts.programLogger.trigger();

        const QString refusal =
            "Configuration failed: " + name + " is not a connected logger; nothing was written";
        QCOMPARE(parts.window.progressTexts, QStringList{refusal});
        QCOMPARE(parts.window.statusLines, QStringList{refusal});
        QVERIFY(parts.window.auditLines.isEmpty());
        QCOMPARE(ReadWholeFile(path), file);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries), entries);
        QVERIFY(!hub.configuringLogger);
    }
};

TALVERIN_TEST(ConfigureRunAloneTest)
#include "ConfigureRunAloneTest.moc"
