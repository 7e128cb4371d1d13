#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "tabs/TabBase.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The record the record choice makes current reaches every tab that shows it, without a refresh
// of the window: another family's, a same-serial twin's, and after a record leaves the list its
// successor's or none.
class CurrentRecordTabsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<MainWindow> window;
    CMainApp *app = nullptr;

    // Opens the data file of the family with serial, under name, as File > Open does.
    RecordKey OpenRecord(quint16 modelCode, const QByteArray &serial, const QString &name)
    {
        window->openActs->OpenCommandLineFile(
            WriteFileIn(*folder, name, LoggerFile(modelCode, serial)));
        window->Timer();
        return app->choice.Current();
    }

private slots:
    void init()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreSetting("flagAutoUpgradeDisable", true);
        folder = std::make_unique<QTemporaryDir>();
        window = std::make_unique<MainWindow>();
        app = window->mainApp;
        app->timer1Sec->stop();
        app->settings.HomePath = folder->path();
        app->settings.subFolder = 0;
    }
    void cleanup() { window.reset(); }

    void tabShowsTheRecordMadeCurrent_data()
    {
        QTest::addColumn<QString>("tab");
        for (const char *tab : {"ConfigTab", "ProductionTab", "CalibrationTab", "GraphTab"})
            QTest::newRow(tab) << QString(tab);
    }
    void tabShowsTheRecordMadeCurrent()
    {
        QFETCH(QString, tab);
        const RecordKey takLcd = OpenRecord(17, "TL000001", "TL000001.vxl");
        const RecordKey oTub = OpenRecord(33, "OT000002", "OT000002.vxl");
        const RecordKey twin = OpenRecord(17, "TL000001", "TL000001_twin.vxl");
        QCOMPARE(app->loggers.size(), 3);
        QVERIFY(twin != takLcd && !twin.IsEmpty() && !oTub.IsEmpty());
        const TabBase *shown = nullptr;
        for (const TabBase *each : MainWindow::EveryTab(window->Tabs()))
            if (tab == each->metaObject()->className())
                shown = each;
        QVERIFY(shown != nullptr);

        // The writer alone: no refresh follows.
        for (const RecordKey &key : {takLcd, oTub, twin, takLcd}) {
            app->choice.MakeCurrent(key);
            QCOMPARE(shown->HandedRecord(), key);
        }

        // The current record leaves: the successor is shown; the last one leaving leaves none.
        app->RemoveRecord(app->IndexOfRecord(takLcd));
        QVERIFY(!app->choice.Current().IsEmpty() && app->choice.Current() != takLcd);
        QCOMPARE(shown->HandedRecord(), app->choice.Current());
        while (!app->loggers.isEmpty())
            app->RemoveRecord(app->IndexOfRecord(app->choice.Current()));
        QVERIFY(shown->HandedRecord().IsEmpty());
    }
};

TALVERIN_TEST(CurrentRecordTabsTest)
#include "CurrentRecordTabsTest.moc"
