#include "PluggedLogger.h"
#include "common/ConfigTabForm.h"
#include "common/LoggerFiles.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "files/OpenActs.h"
#include "loggers/ModelDispatch.h"
#include "production/ProductionTab.h"
#include "ui_ConfigForm.h"
#include "ui_ProductionTab.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace {

// Where a data file of the model holds its device name: offset 164 in a TakLcd or TakLcdMu, 244
// in a TakMu, 444 in an oTub; the configuration image read from it holds it there too.
int DeviceNameOffset(quint16 model)
{
    return model == 16 ? 244 : model == 33 ? 444 : 164;
}

// The device name written into the record's image, as a writer does before it tells the news.
void WriteDeviceName(LoggerRecord &record, const QByteArray &name)
{
    QByteArray *image = ModelImage(record);
    QVERIFY(image != nullptr);
    image->replace(DeviceNameOffset(record.modelCode), name.size() + 1, name + '\0');
}

// The data file of the family with serial, opened beside the logger's home as File > Open does;
// the key of the record it listed.
RecordKey OpenRecord(PluggedLogger &logger, quint16 model, const QByteArray &serial,
                     const QString &name)
{
    PartsOf(logger.window)
        .openActs->OpenCommandLineFile(
            WriteFileIn(logger.home, name, ReadyLoggerFile(model, serial)));
    logger.window.Timer();
    const CMainApp &app = *PartsOf(logger.window).mainApp;
    return RecordKey::Of(app.loggers.last());
}

} // namespace

// The news of the records reaches whoever shows them, by key: a record edited is shown afresh
// where it is shown (the configuration tab of the current record, the Data tab of the
// selection), and nowhere for another record, a second logger or its same-serial twin; the
// selection changed reaches the Data tab; records leaving the list reach the device tree, the
// graph and the Data tab. Every writer tells its news.
class RecordNewsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }

    // The plugged logger is current; its twin (the same serial as the family reads it, in a
    // file of its own, stored in the other form where the family reads two) and a second logger
    // of the family are listed beside it.
    void editedRecordIsShownAfreshByKey_data()
    {
        QTest::addColumn<SerialForm>("form");
        for (const SerialForm &form : SerialForms())
            QTest::newRow(form.name) << form;
    }
    void editedRecordIsShownAfreshByKey()
    {
        QFETCH(SerialForm, form);
        PluggedLogger logger(form.label, ReadyLoggerFile(form.model, form.stored));
        CMainApp &app = *PartsOf(logger.window).mainApp;
        const RecordKey plugged = app.choice.Current();
        const QByteArray twinSerial = form.otherStored.isEmpty() ? form.stored : form.otherStored;
        const RecordKey twin = OpenRecord(logger, form.model, twinSerial, "twin.vxl");
        const RecordKey second =
            OpenRecord(logger, form.model, twinSerial.left(2) + "000777", "second.vxl");
        QCOMPARE(twin.logger.serial, form.read);
        QVERIFY(twin != plugged && second != plugged);
        app.choice.MakeCurrent(plugged);
        app.choice.Select({plugged});
        logger.window.RefreshUi();
        QLineEdit *name = ConfigOf(logger.ui)->m_lineEditConfDeviceName;
        const QString before = name->text();

        WriteDeviceName(*app.FindRecord(plugged), "Cold room");
        for (const RecordKey &other : {twin, second}) {
            WriteDeviceName(*app.FindRecord(other), "Other room");
            app.news.TellEdited(other);
            QCOMPARE(name->text(), before);
        }
        app.news.TellEdited(plugged);
        QCOMPARE(name->text(), QString("Cold room"));
    }

    // The Data tab shown while a record of the selection is edited shows the edit at once; an
    // edit of a record it does not show leaves it as it is; a selection changed shows the new one.
    void shownDataTabHearsTheNews()
    {
        PluggedLogger logger("TakLcd", ReadyLoggerFile(17, "LS000001"));
        CMainApp &app = *PartsOf(logger.window).mainApp;
        const RecordKey plugged = app.choice.Current();
        const RecordKey second = OpenRecord(logger, 17, "LS000002", "second.vxl");
        app.choice.Select({plugged});
        app.choice.MakeCurrent(plugged);
        logger.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&logger.window));
        ClickWindowTab(logger.ui, DataPageOf(logger.ui));
        const QTableWidget &table = *DataTableOf(logger.ui);
        QCOMPARE(ShownValue(table, "Device Name:"), QString("TakLcd"));

        WriteDeviceName(*app.FindRecord(second), "Other room");
        app.news.TellEdited(second);
        QCOMPARE(ShownValue(table, "Device Name:"), QString("TakLcd"));
        WriteDeviceName(*app.FindRecord(plugged), "Cold room");
        app.news.TellEdited(plugged);
        QCOMPARE(ShownValue(table, "Device Name:"), QString("Cold room"));

        app.choice.Select({second});
        QCOMPARE(ShownValue(table, "Device Name:"), QString("Other room"));
    }

    // A record closed leaves the device tree's rows and the Data tab shown at once.
    void listNewsReachesTheDeviceTree()
    {
        PluggedLogger logger("TakLcd", ReadyLoggerFile(17, "LS000001"));
        CMainApp &app = *PartsOf(logger.window).mainApp;
        OpenRecord(logger, 17, "LS000002", "second.vxl");
        app.choice.SelectCurrentAlone();
        logger.window.RefreshUi();
        logger.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&logger.window));
        ClickWindowTab(logger.ui, DataPageOf(logger.ui));
        QCOMPARE(ShownValue(*DataTableOf(logger.ui), "Serial Number:"), QString("LS000002"));
        QTreeWidget *tree = logger.ui->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 2);

        logger.ui->m_actionCloseCurrentFile->trigger();
        QCOMPARE(app.loggers.size(), 1);
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->text(1), QString("LS000001"));
        QCOMPARE(ShownValue(*DataTableOf(logger.ui), "Serial Number:"), QString("LS000001"));
    }

    // Each writer tells what it wrote once it has written it: the record it edited (by its
    // key), the list, or the settings.
    void writersTellTheirNews_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("news");
        QTest::newRow("configuration tab: stop box") << "stop box"
                                                     << "edited";
        QTest::newRow("configuration tab: trips typed") << "trips"
                                                        << "edited";
        QTest::newRow("Logger > Reassessment") << "reassessment"
                                               << "edited";
        QTest::newRow("File > Close") << "close"
                                      << "list";
        QTest::newRow("File > Close All") << "close all"
                                          << "list";
        QTest::newRow("production tab: serial number option") << "serial"
                                                              << "settings";
    }
    void writersTellTheirNews()
    {
        QFETCH(QString, writer);
        QFETCH(QString, news);
        PluggedLogger logger("TakLcd", ReadyLoggerFile(17, "LS000001"));
        CMainApp &app = *PartsOf(logger.window).mainApp;
        const RecordKey shown = app.choice.Current();
        logger.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&logger.window));
        Ui_ConfigForm *form = ConfigOf(logger.ui);
        QList<RecordKey> edited;
        QObject::connect(&app.news, &RecordNews::Edited, &app.news,
                         [&edited](const RecordKey &key) { edited << key; });
        QSignalSpy list(&app.news, &RecordNews::ListChanged);
        QSignalSpy settings(&app.news, &RecordNews::SettingsEdited);

        if (writer == "stop box") {
            form->m_checkBoxConfStopTime->setChecked(false);
            QTest::mouseClick(form->m_checkBoxConfStopDelay, Qt::LeftButton);
        } else if (writer == "trips") {
            form->m_lineEditConfMaxTrip->setFocus();
            QTest::keyClick(form->m_lineEditConfMaxTrip, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(form->m_lineEditConfMaxTrip, "12");
        } else if (writer == "reassessment") {
            logger.ui->m_actionReassessment->trigger();
        } else if (writer == "close") {
            logger.ui->m_actionCloseCurrentFile->trigger();
        } else if (writer == "close all") {
            logger.ui->m_actionCloseAllFiles->trigger();
        } else {
            // This edition keeps the production tab out of the window's tabs: it is shown here.
            ProductionTab *production = PartsOf(logger.window).productionTab;
            logger.ui->m_tabWidget->insertTab(0, production, "Production");
            logger.ui->m_tabWidget->setCurrentWidget(production);
            QTest::mouseClick(production->Form()->m_checkBoxProdSerialNumber, Qt::LeftButton);
        }

        const int told = news == "edited" ? edited.size()
                         : news == "list" ? list.size()
                                          : settings.size();
        QVERIFY2(told > 0, qPrintable(writer));
        for (const RecordKey &key : edited)
            QCOMPARE(key, shown);
    }
};

TALVERIN_TEST(RecordNewsTest)
#include "RecordNewsTest.moc"
