#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/StandInWindow.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "app/UserStore.h"
#include "configtab/ConfigTab.h"
#include "files/SaveActs.h"
#include "hub/CMainApp.h"
#include "views/CTable.h"
#include "views/DataTab.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Save As of SaveActs, made with the siblings it is handed around a stand-in window, no main
// window: the act writes the logger it took at the click, whichever logger is current once the
// file dialog closes, and writes nothing, naming that logger, when it was unplugged or read
// afresh while the dialog was open.
class SaveActsAloneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }
    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }

    void saveAsWritesTheLoggerTakenAtTheClick_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("written");
        QTest::newRow("nothing") << "nothing" << true;
        QTest::newRow("another logger current") << "another" << true;
        QTest::newRow("unplugged") << "unplugged" << false;
        QTest::newRow("same serial read afresh") << "afresh" << false;
    }
    void saveAsWritesTheLoggerTakenAtTheClick()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, written);
        FakeVolumes volumes;
        UserStore users;
        CMainApp hub(nullptr, &users);
        // With the timer stopped, only the explicit Timer1Sec calls notice plugs and unplugs, so
        // the test decides when each change is seen.
        hub.timer1Sec->stop();
        const QByteArray logger = OnVolume(LoggerFile(17, "AB123456"));
        volumes.Plug("TakLcd", "LOG.VXL", logger);
        hub.Timer1Sec();
        QCOMPARE(hub.loggers.size(), 1);
        // Taken before the dialog opens, because in the unplugged and afresh rows the record is
        // gone and the expected message must name it.
        const QString name = LoggerName(hub.loggers.first());

        StandInWindow window(hub);
        CTable table(hub, &window);
        ConfigTab config(&hub, window, window, window, &window);
        DataTab data(&hub, table, window, &window);
        QAction save, saveAs, saveText, saveExcel, savePdf, batchText, batchExcel, batchPdf;
        SaveActs acts(
            &hub, window, window, window, window,
            {&save, &saveAs, &saveText, &saveExcel, &savePdf, &batchText, &batchExcel, &batchPdf},
            config, data, table, &window);

        QTemporaryDir folder;
        const QString path = folder.filePath("copy.vxl");
        DialogAnswerer answers;
        answers.ChooseFile(path);
        answers.PressAlways(QMessageBox::Ok);
        bool changed = false;
        answers.beforeAnswer = [&](QDialog *) {
            // std::exchange returns the old flag and sets it true, so the change happens only
            // before the first answered dialog; any later dialog passes untouched.
            if (meanwhile == "nothing" || std::exchange(changed, true))
                return;
            if (meanwhile == "another") {
                volumes.Plug("PendraMu", "LOG.VXL", OnVolume(LoggerFile(16, "CD654321")));
                hub.Timer1Sec();
                hub.choice.MakeCurrent(RecordKey::Of(hub.loggers.last()));
                return;
            }
            volumes.Unplug("TakLcd");
            hub.Timer1Sec();
            // The same bytes plugged again after an unplug and a poll are listed anew under the
            // same serial, and the row still expects nothing written.
            if (meanwhile == "afresh") {
                volumes.Plug("TakLcd", "LOG.VXL", logger);
                hub.Timer1Sec();
            }
        };
        saveAs.trigger();
        // Retries until every queued answer has been used, so the checks below see the finished
        // act.
        QTRY_COMPARE(answers.Pending(), 0);

        QCOMPARE(QFile::exists(path), written);
        if (written) {
            QVERIFY(answers.texts.isEmpty());
            const QByteArray saved = ReadWholeFile(path);
            QVERIFY(saved.contains("AB123456"));
            QVERIFY(!saved.contains("CD654321"));
            QCOMPARE(window.auditLines, QStringList{"Save file: " + path});
            QCOMPARE(window.statusLines, QStringList{"Saved:" + path});
        } else {
            QCOMPARE(answers.texts, QStringList{window.GoneText(name).Shown()});
            QVERIFY(window.auditLines.isEmpty());
            QVERIFY(window.statusLines.isEmpty());
        }
    }
};

TALVERIN_TEST(SaveActsAloneTest)
#include "SaveActsAloneTest.moc"
