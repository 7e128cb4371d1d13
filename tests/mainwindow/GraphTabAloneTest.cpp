#include "AloneParts.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/UserFiles.h"

#include "app/UserStore.h"
#include "hub/CMainApp.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The Graph tab, made with the siblings it is handed around a stand-in window, no main window:
// once a file is opened and selected it draws its record, tells the part of its curves it shows and
// saves its picture as a JPEG image; with no record it draws nothing and saves no picture.
class GraphTabAloneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }
    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }

    void graphDrawsTheOpenedRecord_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("no record") << false;
        QTest::newRow("an opened file") << true;
    }
    void graphDrawsTheOpenedRecord()
    {
        QFETCH(bool, opened);
        UserStore users;
        CMainApp hub(nullptr, &users);
        hub.timer1Sec->stop();
        AloneParts parts(hub);
        parts.graph.resize(800, 600);
        QTemporaryDir folder;
        if (opened) {
            const QString path = folder.filePath("AB123456.vxl");
            QVERIFY(WriteAll(path, LoggerFile(17, "AB123456")));
            parts.openActs.OpenLoggerFiles({path});
            QCOMPARE(hub.loggers.size(), 1);
            // The device list selects the record the file made current, and the graph draws it.
            hub.choice.SelectCurrentAlone();
            parts.graph.PlotSelected(true);
            QVERIFY(parts.graph.GraphZoom(&hub.loggers.first()).has_value());
        }

        const QString picture = folder.filePath("graph.jpg");
        QCOMPARE(parts.graph.SaveGraphJpg(picture), opened);
        QCOMPARE(ReadWholeFile(picture).startsWith("\xFF\xD8\xFF"), opened);
    }
};

TALVERIN_TEST(GraphTabAloneTest)
#include "GraphTabAloneTest.moc"
