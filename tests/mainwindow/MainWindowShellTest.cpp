/*
 * Qt Test cases for the main window: each slot calls Open() to build a fresh MainWindow and keep
 * its generated form, then checks one area. The areas are the tabs removed by the template and
 * user-admin settings, the start state of widgets and actions, the 10 ms and 1000 ms timers,
 * status messages, progress bar colours and countdown, calibration report mode and fitting the
 * window to the screen. init() clears the settings store and user folder before each slot, and
 * cleanup() destroys the window after it, so no state carries between slots or data rows.
 */
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/StartedState.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/StatusMessages.h"
#include "production/CalibrationTab.h"
#include "ui_ConfigForm.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"
#include "useradmin/CUserAdminNewPass.h"
#include "useradmin/CUserAdminPass.h"
#include "views/CPlot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Searches only direct children, so a timer owned by a child widget is never found; returns the
// first timer with that interval, or nullptr when none matches.
QTimer *TimerWithInterval(QObject *owner, int interval)
{
    for (QTimer *timer : owner->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (timer->interval() == interval)
            return timer;
    }
    return nullptr;
}

// Tab texts in visual order, compared whole so that both missing and extra tabs fail.
QStringList TabTitles(QTabWidget *tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

} // namespace

class MainWindowShellTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    // Set by Open() and left dangling once cleanup() resets the window, so every slot calls Open()
    // before using it.
    Ui_MainWindow *ui = nullptr;

    void Open()
    {
        window = std::make_unique<MainWindow>();
        ui = window->Form();
    }

    // Recursive search under the status bar; the result can be nullptr, which progressColours
    // checks before use.
    QProgressBar *ProgressBar() const { return ui->statusBar->findChild<QProgressBar *>(); }

private slots:
    // The first login of a class before leaves "admin" with a password: an empty store would keep
    // user administration on.
    void init()
    {
        TestSupport::ClearSettingsStore();
        RemoveUserFolder();
    }
    // Destroying the window here stops its timers and dialogs before the next slot clears the
    // settings.
    void cleanup() { window.reset(); }

    void hiddenTabsAreRemoved_data()
    {
        // Each mode is stored as 0 or 1; every extra mode switched on keeps one more trailing tab.
        QTest::addColumn<int>("templateMode");
        QTest::addColumn<int>("userAdminMode");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("both modes off") << 0 << 0 << QStringList({"Configure", "Graph", "Data"});
        QTest::newRow("template mode")
            << 1 << 0 << QStringList({"Configure", "Graph", "Data", "Template"});
        QTest::newRow("both modes on")
            << 1 << 1 << QStringList({"Configure", "Graph", "Data", "Template", "User / Admin"});
    }
    void hiddenTabsAreRemoved()
    {
        QFETCH(int, templateMode);
        QFETCH(int, userAdminMode);
        QFETCH(QStringList, titles);
        TestSupport::StoreSetting("appVersion", "1.20.10");
        TestSupport::StoreSetting("modeTemplateEnable", templateMode);
        TestSupport::StoreSetting("modeUAEnable", userAdminMode);
        // With user administration on, the window opens behind the first login.
        DialogAnswerer answerer;
        answerer.Next<CUserAdminPass>([](CUserAdminPass *login) {
            login->findChild<QLineEdit *>("m_lineEditUserName")->setText("admin");
            login->accept();
        });
        answerer.Next<CUserAdminNewPass>([](CUserAdminNewPass *change) {
            change->findChild<QLineEdit *>("m_lineEditNewPassword")->setText("Admin12");
            change->findChild<QLineEdit *>("m_lineEditNewPassword_2")->setText("Admin12");
            change->accept();
        });
        Open();
        // With user admin on, both queued answers are used and 0 remain; with it off no dialog
        // opens and both, 2, are left.
        QCOMPARE(answerer.Pending(), userAdminMode != 0 ? 0 : 2);
        QCOMPARE(TabTitles(ui->m_tabWidget), titles);
        // Whatever tabs remain, the window opens on the Configure page and the calibration tabs
        // open on m_tabActive.
        QCOMPARE(ui->m_tabWidget->currentWidget(), ConfigPageOf(ui));
        QCOMPARE(window->findChild<QTabWidget *>("m_tabWidgetCalibration")->currentWidget(),
                 window->findChild<QWidget *>("m_tabActive"));
    }

    void startStateOfTheWindow()
    {
        Open();
        QCOMPARE(window->windowTitle(), QString("Talverin Manager 1.20.10"));
        QVERIFY(window->acceptDrops());
        // The designed height of 900 is capped by the screen: an available height of 600 expects
        // 600, and one of 1080 expects 900.
        QCOMPARE(window->height(), qMin(900, window->screen()->availableGeometry().height()));
        QVERIFY(PartsOf(*window).mainApp);
        // The hub is a child of the window, so it is destroyed with it in cleanup().
        QCOMPARE(PartsOf(*window).mainApp->parent(), window.get());
        QVERIFY(!ConfigOf(ui)->m_lineEditConfPassword->isReadOnly());
        QCOMPARE(ui->m_actionNew_TakLcd->text(), QString("Pendra"));
        QVERIFY(ui->m_actionDeviceList->isChecked());
        QVERIFY(!ui->m_dockWidgetFile->isHidden());
        // Each failing widget is named by its objectName in the message.
        for (QWidget *hidden : std::initializer_list<QWidget *>{
                 window->findChild<QWidget *>("m_checkBoxProdRenameVxl"),
                 window->findChild<QWidget *>("m_labelDebugNameID1"),
                 ConfigOf(ui)->m_labelConfCurrentTrip, ConfigOf(ui)->m_lineEditConfMaxTrip,
                 ConfigOf(ui)->m_dateEditConfCalDue, ConfigOf(ui)->m_pushButtonConfMax,
                 ConfigOf(ui)->m_checkBoxConfManualResetAlarms})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        QVERIFY(!ConfigOf(ui)->m_pushButtonConfMaxUnder->isHidden());
        for (QAction *action : {ui->m_actionGetCalibrationDates, ui->m_actionOpenCalibrationFile,
                                ui->m_actionHelpProductionTab, ui->m_actionDebug})
            QVERIFY2(!action->isVisible(), qPrintable(action->objectName()));
        QVERIFY(ui->m_actionHelpPendraMu->isVisible());
        QCOMPARE(ConfigOf(ui)->m_labelBatt->styleSheet(), QString());
        QCOMPARE(ConfigOf(ui)->m_labelBatt->frameShape(), QFrame::NoFrame);
        // Eleven entries, from "Today" at index 0 to "D-10" at index 10.
        QCOMPARE(ConfigOf(ui)->m_comboBoxCalDateUpdate->count(), 11);
        QCOMPARE(ConfigOf(ui)->m_comboBoxCalDateUpdate->itemText(0), QString("Today"));
        QCOMPARE(ConfigOf(ui)->m_comboBoxCalDateUpdate->itemText(10), QString("D-10"));
        QCOMPARE(ConfigOf(ui)->m_comboBoxConfStartTemp->count(), 2);
        QCOMPARE(ConfigOf(ui)->m_comboBoxConfStartTemp->itemText(1), QString("<="));
        QCOMPARE(window->findChild<QComboBox *>("m_comboBoxProdDeviceType")->itemText(2),
                 QString("TakLcdSu"));
        QCOMPARE(window->findChild<QDateEdit *>("m_dateEditCalRepDue")->date(),
                 QDate::currentDate().addYears(1));
        QCOMPARE(ConfigOf(ui)->m_dateTimeEditConfStartTime->date(), QDate::currentDate());
    }

    void deviceListActionSwitchesTheDock()
    {
        Open();
        // Unchecking hides the dock; trigger() on the checkable action checks it again, which
        // shows the dock.
        ui->m_actionDeviceList->setChecked(false);
        QVERIFY(ui->m_dockWidgetFile->isHidden());
        ui->m_actionDeviceList->trigger();
        QVERIFY(!ui->m_dockWidgetFile->isHidden());
    }

    void timersRun()
    {
        Open();
        QTimer *fast = TimerWithInterval(window.get(), 10);
        QTimer *slow = TimerWithInterval(window.get(), 1000);
        // The null check comes first, so a missing timer fails the check instead of crashing.
        QVERIFY(fast && fast->isActive());
        QVERIFY(slow && slow->isActive());
    }

    // One tick serves every request that is set: the plot's range change and the tracer.
    void timerTickServesGraphRequests()
    {
        Open();
        // A fresh plot is drawn into the graph widget, then given an x-range change so that it has
        // a pending range request.
        PartsOf(*window).graphTab->plot = new CPlot;
        PartsOf(*window).graphTab->plot->Clear(GraphOf(ui)->m_widgetGraph);
        PartsOf(*window).graphTab->plot->PlotxAxisChanged(QCPRange(0, 10));
        PartsOf(*window).graphTab->flagTracerRedraw = 1;
        // Called directly, without waiting for the 10 ms timer, to show that a single tick clears
        // both the tracer flag and the range request.
        window->Timer();
        QCOMPARE(PartsOf(*window).graphTab->flagTracerRedraw, quint8(0));
        QVERIFY(!PartsOf(*window).graphTab->plot->TakeRangeChanged());
        PartsOf(*window).graphTab->flagTracerRedraw = 1;
        // This time no direct call: the running 10 ms timer must clear the flag within
        // QTRY_COMPARE's polling timeout.
        QTRY_COMPARE(PartsOf(*window).graphTab->flagTracerRedraw, quint8(0));
    }

    void statusMessage()
    {
        Open();
        PartsOf(*window).statusMessages->ShowForAction("Saved:/tmp/a.vxl", 10);
        QCOMPARE(ui->statusBar->currentMessage(), QString("Saved:/tmp/a.vxl"));
        // A second argument of 0 still replaces the shown message at once.
        PartsOf(*window).statusMessages->ShowForAction("gone", 0);
        QCOMPARE(ui->statusBar->currentMessage(), QString("gone"));
    }

    void progressColours_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<int>("shown");
        // "beyond" (150) keeps the state of the 0 reset: no style sheet and a value of 0, like
        // "empty".
        QTest::newRow("empty") << 0 << QString() << 0;
        QTest::newRow("working") << 40 << " QProgressBar::chunk { background: red; }" << 40;
        QTest::newRow("done") << 100 << " QProgressBar::chunk { background: rgb(0,200,0); }" << 100;
        QTest::newRow("beyond") << 150 << QString() << 0;
    }
    void progressColours()
    {
        QFETCH(int, value);
        QFETCH(QString, styleSheet);
        QFETCH(int, shown);
        Open();
        QProgressBar *bar = ProgressBar();
        QVERIFY(bar);
        QCOMPARE(bar->maximum(), 100);
        // Resets to 0 first, so each row starts from the same bar whatever an earlier call left.
        PartsOf(*window).progressBar->SetProgress(0, 0);
        PartsOf(*window).progressBar->SetProgress(value, 0);
        QCOMPARE(bar->styleSheet(), styleSheet);
        QCOMPARE(bar->value(), shown);
        // A countdown argument of 0 leaves no countdown running.
        QCOMPARE(PartsOf(*window).progressBar->Countdown(), 0);
    }

    void progressCountdownIsKeptUnlessZero()
    {
        Open();
        PartsOf(*window).progressBar->SetProgress(50, 4);
        QCOMPARE(PartsOf(*window).progressBar->Countdown(), 4);
        // A countdown of 0 does not overwrite the 4 already running; only a non-zero one replaces
        // it.
        PartsOf(*window).progressBar->SetProgress(60, 0);
        QCOMPARE(PartsOf(*window).progressBar->Countdown(), 4);
    }

    void progressCompletesAfterCountdown_data()
    {
        QTest::addColumn<bool>("loggerLeft");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("format");
        // No logger was configured here: the bar asks to disconnect none, whatever is listed
        // (ConfigureTest completes it for the logger configured).
        QTest::newRow("a logger not configured listed") << true << 80 << QString();
        QTest::newRow("no logger left") << false << 80 << QString();
    }
    void progressCompletesAfterCountdown()
    {
        QFETCH(bool, loggerLeft);
        QFETCH(int, value);
        QFETCH(QString, format);
        Open();
        // An optional record named "Pendra 7" is listed and made current, so the bar has a logger
        // to name when it completes.
        if (loggerLeft) {
            LoggerRecord record;
            record.name = "Pendra 7";
            PartsOf(*window).mainApp->loggers.append(record);
            PartsOf(*window).mainApp->MakeCurrent(0);
        }
        // With a countdown of 2, the first Timer1s() call leaves the bar at 80, and after the
        // second the countdown reads 0.
        PartsOf(*window).progressBar->SetProgress(80, 2);
        window->Timer1s();
        QCOMPARE(ProgressBar()->value(), 80);
        window->Timer1s();
        QCOMPARE(ProgressBar()->value(), value);
        QCOMPARE(ProgressBar()->format(), format);
        QCOMPARE(PartsOf(*window).progressBar->Countdown(), 0);
    }

    void calibrationReportMode()
    {
        Open();
        QVERIFY(!PartsOf(*window).calibrationTab->ReportMode());
        window->findChild<QCheckBox *>("m_checkBoxCalReportEnable")->setChecked(true);
        // Report mode follows the check box at once, with no timer tick between.
        QVERIFY(PartsOf(*window).calibrationTab->ReportMode());
    }

    void tabChangeReleasesCalibrationSet()
    {
        Open();
        auto *set = window->findChild<QPushButton *>("m_pushButtonCalSet");
        set->setChecked(true);
        // Leaving the calibration view for the Graph page unchecks the Set button.
        ui->m_tabWidget->setCurrentWidget(GraphPageOf(ui));
        QVERIFY(!set->isChecked());
    }

    // The offscreen screen (800 x 600) is smaller than the designed window: the window opens
    // inside its free area.
    void windowOpensInsideTheScreen()
    {
        Open();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QRect available = window->screen()->availableGeometry();
        // Confirms the premise: on a screen as large as the designed window, the containment check
        // below would prove nothing.
        QVERIFY(available.width() < 1526 && available.height() < 1040);
        // On failure, the message gives the frame's size and position.
        QVERIFY2(available.contains(window->frameGeometry()),
                 qPrintable(QString("%1 x %2 at %3, %4")
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())));
    }

    void windowShowsWithWebEngine()
    {
        Open();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(ui->m_widgetWebHome);
        QVERIFY(!ui->m_mainToolBar->isHidden());
        QVERIFY(ui->m_dockWidgetFile->isVisible());
        // Only the page of the current tab is visible, so either one shows that the tab area was
        // laid out.
        QVERIFY(GraphOf(ui)->m_widgetGraph->isVisible() || ConfigPageOf(ui)->isVisible());
    }
};

// The moc output is included after the class because its Q_OBJECT is declared in this .cpp file.
TALVERIN_TEST(MainWindowShellTest)
#include "MainWindowShellTest.moc"
