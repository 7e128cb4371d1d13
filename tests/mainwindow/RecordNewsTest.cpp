#include "PluggedLogger.h"
#include "common/ConfigTabForm.h"
#include "common/LoggerFiles.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/Widgets.h"

#include "files/OpenActs.h"
#include "loggers/ModelDispatch.h"
#include "production/ProductionTab.h"
#include "report/RecordGraphInfo.h"
#include "ui_ConfigForm.h"
#include "ui_GraphTab.h"
#include "ui_ProductionTab.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <qcustomplot.h>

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

    // A record closed out of a selection of two leaves the device tree's rows and the Data tab
    // shown at once, the one left current and alone selected.
    void listNewsReachesTheDeviceTree()
    {
        PluggedLogger logger("TakLcd", ReadyLoggerFile(17, "LS000001"));
        CMainApp &app = *PartsOf(logger.window).mainApp;
        const RecordKey opened = OpenRecord(logger, 17, "LS000002", "second.vxl");
        // Both selected, the file opened current: it closes out of the selection.
        app.choice.Select({RecordKey::Of(app.loggers.first()), opened});
        app.choice.MakeCurrent(opened);
        logger.window.RefreshUi();
        logger.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&logger.window));
        ClickWindowTab(logger.ui, DataPageOf(logger.ui));
        const QTableWidget &table = *DataTableOf(logger.ui);
        const int columns = table.columnCount();
        QTreeWidget *tree = logger.ui->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->selectedItems().size(), 2);

        logger.ui->m_actionCloseCurrentFile->trigger();
        QCOMPARE(app.loggers.size(), 1);
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->text(1), QString("LS000001"));
        QCOMPARE(app.choice.Selected(), QList<RecordKey>{app.choice.Current()});
        QCOMPARE(tree->selectedItems().size(), 1);
        QCOMPARE(ShownValue(table, "Serial Number:"), QString("LS000001"));
        QVERIFY(table.columnCount() < columns);
    }

    // Each view hears the news of what it shows, whichever tab is shown: the graph draws the
    // selection afresh (to its own scale when another selection is chosen, the list or the
    // settings changed or a recording was read again; at the scale shown when a record drawn was
    // otherwise edited), the Data tab fills afresh, and the report window's boxes show the
    // current record's window. News of another record, a second logger or a same-serial twin,
    // reaches none of them; a rename reaches the Data tab alone.
    void viewsHearTheNewsOfWhatTheyShow_data()
    {
        QTest::addColumn<QString>("news");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<bool>("rescaled");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("windowShown");
        QTest::newRow("another selection") << "selection" << true << true << true << false;
        QTest::newRow("the current record edited") << "edited" << true << false << true << true;
        QTest::newRow("its recording read again") << "recording" << true << true << true << true;
        QTest::newRow("a second logger edited") << "second" << false << false << false << false;
        QTest::newRow("its twin edited") << "twin" << false << false << false << false;
        QTest::newRow("the list changed") << "list" << true << true << true << false;
        QTest::newRow("the settings edited") << "settings" << true << true << true << false;
        QTest::newRow("the current record renamed") << "rename" << false << false << true << false;
    }
    void viewsHearTheNewsOfWhatTheyShow()
    {
        QFETCH(QString, news);
        QFETCH(bool, drawn);
        QFETCH(bool, rescaled);
        QFETCH(bool, filled);
        QFETCH(bool, windowShown);
        PluggedLogger logger("TakLcd", LoggerFile(17, "LS000001"));
        CMainApp &app = *PartsOf(logger.window).mainApp;
        const RecordKey plugged = app.choice.Current();
        const RecordKey twin = OpenRecord(logger, 17, "LS000001", "twin.vxl");
        const RecordKey second = OpenRecord(logger, 17, "LS000002", "second.vxl");
        app.choice.MakeCurrent(plugged);
        app.choice.Select({plugged});
        logger.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&logger.window));
        // The Data tab is filled while shown, then hidden behind the Graph tab: it fills afresh
        // when shown next only when it heard a change.
        ClickWindowTab(logger.ui, DataPageOf(logger.ui));
        ClickWindowTab(logger.ui, GraphPageOf(logger.ui));
        QCustomPlot *graph = GraphOf(logger.ui)->m_widgetGraph;
        const QCPRange zoomed(graph->xAxis->range().lower + 1, graph->xAxis->range().lower + 2);
        graph->xAxis->setRange(zoomed);
        QSignalSpy replots(graph, &QCustomPlot::afterReplot);
        QCheckBox *startBox = GraphOf(logger.ui)->m_checkBoxReassessmentStart;
        QVERIFY(!startBox->isChecked());
        // What the views would show once they hear: each record's device name and window.
        for (const RecordKey &key : {plugged, twin, second}) {
            LoggerRecord &record = *app.FindRecord(key);
            WriteDeviceName(record, "Cold room");
            SetReassessmentWindowOf(record, {true, 1, 2});
        }

        if (news == "selection")
            app.choice.Select({plugged, second});
        else if (news == "edited")
            app.news.TellEdited(plugged);
        else if (news == "recording")
            app.news.TellEdited(plugged, RecordNews::Written::Recording);
        else if (news == "second")
            app.news.TellEdited(second);
        else if (news == "twin")
            app.news.TellEdited(twin);
        else if (news == "list")
            app.news.TellListChanged();
        else if (news == "settings")
            app.news.TellSettingsEdited();
        else {
            LoggerRecord &record = *app.FindRecord(plugged);
            record.serial = "LS000009";
            app.Rekey(plugged, RecordKey::Of(record));
        }

        QCOMPARE(replots.size() > 0, drawn);
        QCOMPARE(graph->xAxis->range() != zoomed, rescaled);
        QCOMPARE(startBox->isChecked(), windowShown);
        ClickWindowTab(logger.ui, DataPageOf(logger.ui));
        QCOMPARE(ShownValue(*DataTableOf(logger.ui), "Device Name:") == "Cold room", filled);
    }

    // What the user typed and did not finish stays in the form and goes into its own record
    // whatever else tells news of that record, and a serial typed renames its record when the
    // tab keeps its edits (a second logger plugged).
    void typedEditsStayWithTheirRecord()
    {
        PluggedLogger logger("TakLcd", ReadyLoggerFile(17, "LS000001"));
        CMainApp &app = *PartsOf(logger.window).mainApp;
        const RecordKey shown = app.choice.Current();
        // The identity is editable in the maintenance mode.
        app.settings.userMaintenance = 1;
        logger.window.RefreshUi();
        logger.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&logger.window));
        Ui_ConfigForm *form = ConfigOf(logger.ui);
        form->m_lineEditConfDeviceDescription->setFocus();
        QTest::keyClick(form->m_lineEditConfDeviceDescription, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form->m_lineEditConfDeviceDescription, "Dock four");
        form->m_lineEditConfDeviceSerial->setFocus();
        QTest::keyClick(form->m_lineEditConfDeviceSerial, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form->m_lineEditConfDeviceSerial, "LS000077");

        // Another writer of the shown record, and the settings.
        app.news.TellEdited(shown);
        app.news.TellSettingsEdited();
        QCOMPARE(form->m_lineEditConfDeviceDescription->text(), QString("Dock four"));
        QCOMPARE(form->m_lineEditConfDeviceSerial->text(), QString("LS000077"));

        logger.volumes.Plug("TakMu", "LOG.VXL", OnVolume(ReadyLoggerFile(16, "1M000002")));
        app.Timer1Sec();
        QCOMPARE(app.loggers.size(), 2);
        const LoggerRecord &typedFor = app.loggers.first();
        QCOMPARE(typedFor.serial, QString("LS000077"));
        QCOMPARE(typedFor.description, QString("Dock four"));
        QVERIFY(app.FindRecord(shown) == nullptr);
        QVERIFY(app.FindRecord(RecordKey::Of(typedFor)) == &typedFor);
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
        QTest::newRow("configuration tab: device name typed") << "device name"
                                                              << "edited";
        QTest::newRow("configuration tab: interval typed, then the Data tab shown") << "interval"
                                                                                    << "edited";
        QTest::newRow("a second logger plugged") << "plug"
                                                 << "list";
        QTest::newRow("the logger unplugged") << "unplug"
                                              << "list";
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
        } else if (writer == "device name") {
            form->m_lineEditConfDeviceName->setFocus();
            QTest::keyClicks(form->m_lineEditConfDeviceName, "X");
            QTest::keyClick(form->m_lineEditConfDeviceName, Qt::Key_Return);
        } else if (writer == "interval") {
            StepSection(form->m_dateTimeEditConfInterval, QDateTimeEdit::MinuteSection, 1);
            ClickWindowTab(logger.ui, DataPageOf(logger.ui));
        } else if (writer == "plug") {
            logger.volumes.Plug("TakMu", "LOG.VXL", OnVolume(ReadyLoggerFile(16, "1M000002")));
            app.Timer1Sec();
        } else if (writer == "unplug") {
            logger.volumes.Unplug("TakLcd");
            app.Timer1Sec();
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
        if (news == "list")
            QVERIFY(edited.isEmpty());
    }
};

TALVERIN_TEST(RecordNewsTest)
#include "RecordNewsTest.moc"
