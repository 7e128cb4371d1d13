#include "PluggedLogger.h"
#include "common/TestRegistry.h"
#include "common/WindowParts.h"

#include "files/OpenActs.h"
#include "tabs/TabBase.h"

#include <QTest>

// The record the record choice makes current reaches every tab that shows it, without a refresh
// of the window: another family's, a same-serial twin's, and after a record leaves the list its
// successor's or none.
class CurrentRecordTabsTest : public QObject
{
    Q_OBJECT

    // Opens the data file of the family with serial, under name beside the logger's home, as
    // File > Open does; returns the key of the record it made current.
    static RecordKey OpenRecord(PluggedLogger &logger, quint16 modelCode, const QByteArray &serial,
                                const QString &name)
    {
        PartsOf(logger.window)
            .openActs->OpenCommandLineFile(
                WriteFileIn(logger.home, name, LoggerFile(modelCode, serial)));
        logger.window.Timer();
        return PartsOf(logger.window).mainApp->choice.Current();
    }

private slots:
    void tabShowsTheRecordMadeCurrent_data()
    {
        QTest::addColumn<QString>("tab");
        for (const char *tab : {"ConfigTab", "ProductionTab", "CalibrationTab", "GraphTab"})
            QTest::newRow(tab) << QString(tab);
    }
    void tabShowsTheRecordMadeCurrent()
    {
        QFETCH(QString, tab);
        PluggedLogger logger("TakLcd", 17);
        CMainApp &app = *PartsOf(logger.window).mainApp;
        const RecordKey plugged = app.choice.Current();
        const RecordKey oTub = OpenRecord(logger, 33, "OT000002", "OT000002.vxl");
        const RecordKey twin = OpenRecord(logger, 17, "CF000001", "CF000001.vxl");
        QCOMPARE(app.loggers.size(), 3);
        QVERIFY(!plugged.IsEmpty() && !oTub.IsEmpty() && twin != plugged);
        const TabBase *shown = nullptr;
        for (const TabBase *each : logger.window.Tabs())
            if (tab == each->metaObject()->className())
                shown = each;
        QVERIFY(shown != nullptr);

        // The writer alone: no refresh follows.
        for (const RecordKey &key : {plugged, oTub, twin, plugged}) {
            app.choice.MakeCurrent(key);
            QCOMPARE(shown->HandedRecord(), key);
        }

        // The current record leaves: its successor is shown; the last one leaving leaves none.
        app.RemoveRecord(app.IndexOfRecord(plugged));
        QVERIFY(!app.choice.Current().IsEmpty() && app.choice.Current() != plugged);
        QCOMPARE(shown->HandedRecord(), app.choice.Current());
        while (!app.loggers.isEmpty())
            app.RemoveRecord(app.IndexOfRecord(app.choice.Current()));
        QVERIFY(shown->HandedRecord().IsEmpty());
    }
};

TALVERIN_TEST(CurrentRecordTabsTest)
#include "CurrentRecordTabsTest.moc"
