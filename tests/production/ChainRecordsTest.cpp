#include "ProductionLine.h"
#include "common/DialogAnswerer.h"
#include "common/FileSizeLimit.h"
#include "common/TestRegistry.h"
#include "useradmin/UserAdminSupport.h"

#include "production/CProduction.h"
#include "production/ProductionOptions.h"

#include <QTest>

// What the chain keeps of a logger: the year's production log, whole or absent after a full
// disk and always headed, and the audit trail, which names the logger the chain made as the log
// row does.
class ChainRecordsTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

private slots:
    void initTestCase() { QVERIFY(server.Start()); }

    void fullDiskLeavesTheLogAsItWasAndTheNextRowIsHeaded_data()
    {
        QTest::addColumn<bool>("emptyLogLeft");
        QTest::newRow("no log yet") << false;
        QTest::newRow("an empty log left by an earlier failure") << true;
    }
    void fullDiskLeavesTheLogAsItWasAndTheNextRowIsHeaded()
    {
        QFETCH(bool, emptyLogLeft);
        Line line(server, 18);
        const QString log = CProduction::LogPath(line.app->settings, QDate::currentDate());
        if (emptyLogLeft)
            QCOMPARE(WriteFileIn(line.folder, QFileInfo(log).fileName(), QByteArray()), log);
        {
            const FileSizeLimit full(64);
            QVERIFY(full.active);
            QVERIFY(!line.production->WriteLog(nullptr, "Done..."));
        }
        QCOMPARE(QFileInfo::exists(log), emptyLogLeft);
        QCOMPARE(QFileInfo(log).size(), 0);
        QCOMPARE(QDir(line.folder.path()).entryList({".talverin-*"}, QDir::Files | QDir::Hidden),
                 QStringList());

        QVERIFY(line.production->WriteLog(nullptr, "Done..."));
        const QList<QStringList> rows =
            CProduction::ParseLog(ReadWholeFile(log), CsvSeparator(line.app->settings.csvSepIndex));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first().value(0), QString("Date"));
        QCOMPARE(rows.first().value(12), QString("Success"));
        QCOMPARE(rows.last().value(11), QString("Done..."));
    }

    // A logger produced from its factory serial is named by the serial the chain wrote, and the
    // one it came with, in the trail as in its log row.
    void trailNamesTheLoggerTheChainMade()
    {
        RemoveUserFolder();
        Line line(server, 18, "LM000000");
        SettingsRecord &settings = line.app->settings;
        ProductionOption::Set(settings.prodStatus, ProductionOption::GetCalibration, false);
        ProductionOption::Set(settings.prodStatus, ProductionOption::DoubleCheck, false);
        CUserAdmin *admin =
            TurnOnUserAdmin(*line.window, {MakeUser("maker", UserRecord::Configure, "Maker12")}, 0);
        line.window->RefreshUi();
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        line.Plug();
        QVERIFY(line.Run([&line] { return !line.production->HasLoggerInHand(); }));

        const QList<QStringList> rows = line.LogRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(2), QString("LMG30041"));
        const QStringList ended = AuditTexts(admin).filter("Production of ");
        QCOMPARE(ended.size(), 1);
        QVERIFY2(
            ended.first().startsWith("Production of TakLcdMu LMG30041 (formerly LM000000) ended: "),
            qPrintable(ended.first()));
    }
};

TALVERIN_TEST(ChainRecordsTest)
#include "ChainRecordsTest.moc"
