#include "PluggedLogger.h"
#include "UnitPreference.h"
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/LoggerFiles.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "app/SettingsBits.h"
#include "dialogs/CSettings.h"
#include "files/OpenActs.h"
#include "ui_ConfigForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace {

// The edit's text replaced by typed, finished with Return.
void TypeInto(QWidget *edit, const QString &typed)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// What the window shows of a logger follows every edit of its record made on the configuration
// tab: the Data tab shown again after the edit shows the record as it is now, and the device
// list's row of a renamed record shows its new serial, whichever way the record was renamed.
class EditedRecordViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }
    // The unit switched below is stored: the classes run after this one read degrees Celsius.
    void cleanupTestCase() { TestSupport::StoreSetting("modeCelsius", true); }

    void dataTabShowsTheEditedRecord_data()
    {
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QByteArray takLcd = ReadyLoggerFile(17, "LS000000");
        QTest::newRow("device name") << "TakLcd" << takLcd << "m_lineEditConfDeviceName"
                                     << "Cold room"
                                     << "Device Name:"
                                     << "TakLcd"
                                     << "Cold room";
        QTest::newRow("serial") << "TakLcd" << takLcd << "m_lineEditConfDeviceSerial"
                                << "LS777777"
                                << "Serial Number:"
                                << "LS000000"
                                << "LS777777";
        // The table shows a description of a humidity family only.
        QTest::newRow("description")
            << "TakLcdMu" << ReadyLoggerFile(18, "LM000000") << "m_lineEditConfDeviceDescription"
            << "Dock four"
            << "Description:" << QString() << "Dock four";
        QTest::newRow("display unit")
            << "TakLcd" << takLcd << QString() << QString() << "Temp. Unit:"
            << "Celsius"
            << "Fahrenheit";
    }
    void dataTabShowsTheEditedRecord()
    {
        QFETCH(QString, volume);
        QFETCH(QByteArray, file);
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, label);
        QFETCH(QString, before);
        QFETCH(QString, after);
        PluggedLogger logger(volume, file);
        CMainApp &app = *PartsOf(logger.window).mainApp;
        app.settings.modeCelsius = true;
        app.settings.dataStatus = DataStatus::AddSpecification | DataStatus::AddAlarms |
                                  DataStatus::AddData | DataStatus::ColourBlack;
        logger.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&logger.window));
        Ui_MainWindow *ui = logger.ui;
        const QTableWidget &table = *DataTableOf(ui);
        ClickWindowTab(ui, DataPageOf(ui));
        QCOMPARE(ShownValue(table, label), before);

        ClickWindowTab(ui, ConfigPageOf(ui));
        if (edit.isEmpty())
            SwitchUnitToFahrenheit(ui);
        else
            TypeInto(ConfigPageOf(ui)->findChild<QWidget *>(edit), typed);
        ClickWindowTab(ui, DataPageOf(ui));

        QCOMPARE(ShownValue(table, label), after);
    }

    // Renamed by the serial edit of a plugged logger; by Save As of an opened file after its
    // serial edit (the file saved now is the record's, under another key again); by a template
    // that gives a new record its serial and name. After a poll, the row still shows the record
    // and picks it.
    void deviceListShowsTheRenamedRecord_data()
    {
        QTest::addColumn<QString>("rename");
        QTest::newRow("serial edit") << "serial";
        QTest::newRow("Save As of an opened file") << "save as";
        QTest::newRow("template with a serial") << "template";
    }
    void deviceListShowsTheRenamedRecord()
    {
        QFETCH(QString, rename);
        PluggedLogger logger("TakLcdMu", ReadyLoggerFile(18, "CF000000"));
        CMainApp &app = *PartsOf(logger.window).mainApp;
        logger.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&logger.window));
        Ui_MainWindow *ui = logger.ui;
        Ui_ConfigForm *form = ConfigOf(ui);
        DialogAnswerer answers;
        QString name = "TakLcdMu";
        QString serial = "LM777777";
        if (rename == "template") {
            // The template's identity (device name at 164, serial at 181) is its own.
            const QString path = logger.home.filePath("template.vxl");
            QVERIFY(LoggerFileBuilder(18, "TP000042").Text(164, "Template unit").WriteTo(path));
            name = "Template unit";
            serial = "TP000042";
            answers.ChooseFile(path);
            ui->m_actionLoadTemplate->trigger();
        } else {
            if (rename == "save as") {
                const QString opened =
                    WriteFileIn(logger.home, "opened.vxl", LoggerFile(17, "FL000000"));
                PartsOf(logger.window).openActs->OpenCommandLineFile(opened);
                logger.window.Timer();
                name = "TakLcd";
            }
            ClickWindowTab(ui, ConfigPageOf(ui));
            TypeInto(form->m_lineEditConfDeviceSerial, serial);
            if (rename == "save as") {
                answers.ChooseFile(logger.home.filePath("saved.vxl"));
                ui->m_actionSave_As->trigger();
            }
        }
        logger.window.Timer();
        QCOMPARE(answers.Pending(), 0);
        QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join(" | ")));
        const LoggerRecord *renamed = RecordOfSerial(app, serial);
        QVERIFY(renamed != nullptr);
        if (rename == "save as")
            QCOMPARE(renamed->filePath, logger.home.filePath("saved.vxl"));
        const QString file = renamed->filePath;
        const int index = app.IndexOfRecord(RecordKey::Of(*renamed));

        for (int poll = 0; poll < 2; ++poll) {
            const QTreeWidgetItem *row = ui->m_treeWidgetLogger->topLevelItem(index);
            QVERIFY(row != nullptr);
            QCOMPARE(row->text(0), name);
            QCOMPARE(row->text(1), serial);
            app.Timer1Sec();
            logger.window.Timer();
        }
        ui->m_treeWidgetLogger->clearSelection();
        ui->m_treeWidgetLogger->setCurrentItem(ui->m_treeWidgetLogger->topLevelItem(index));
        QVERIFY(app.CurrentRecord() != nullptr);
        QCOMPARE(app.CurrentRecord()->serial, serial);
        QCOMPARE(app.CurrentRecord()->filePath, file);
    }
};

TALVERIN_TEST(EditedRecordViewsTest)
#include "EditedRecordViewsTest.moc"
