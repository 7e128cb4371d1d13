#include "mainwindow/MainWindow.h"

#include "app/AccessRights.h"
#include "app/CFile.h"
#include "app/PreferenceDefaults.h"
#include "dialogs/CSettings.h"
#include "dialogs/DialogTitle.h"
#include "dialogs/WholeLabels.h"
#include "hub/CMainApp.h"
#include "loggers/ModelDispatch.h"
#include "loggers/form/ConfigTab.h"
#include "mainwindow/AccessGates.h"
#include "mainwindow/StatusMessages.h"
#include "mainwindow/StatusProgress.h"
#include "mainwindow/WindowFit.h"
#include "platform/LocalTime.h"
#include "production/CProduction.h"
#include "production/DebugTab.h"
#include "production/ProductionTab.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"
#include "useradmin/CUserAdmin.h"
#include "useradmin/UsersTab.h"
#include "views/CPlot.h"
#include "views/CTable.h"

#include <QDir>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>

namespace {

constexpr int kTimerInterval = 10;
constexpr int kTimer1sInterval = 1000;
constexpr int kWindowHeight = 900;
constexpr int kTreeWidth = 1000;
constexpr int kCalDateDaysBack = 10;
constexpr int kDisconnectCountdown = 5;
const char *const kRedChunk = " QProgressBar::chunk { background: red; }";
const char *const kGreenChunk = " QProgressBar::chunk { background: rgb(0,200,0); }";

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui_MainWindow)
{
    // The configuration tab's widgets are the window's before its form connects the window's
    // slots to them by name.
    configTab = new ConfigTab(this);
    configUi = configTab->Form();
    ui->setupUi(this);
    ui->m_tabWidget->insertTab(ui->m_tabWidget->indexOf(ui->m_graph), configTab,
                               configTab->windowTitle());
    setAcceptDrops(true);
    setWindowTitle(DialogTitle());
    configUi->m_lineEditConfPassword->setReadOnly(false);
    ui->m_tabWidget->setCurrentWidget(configTab);
    TrimForm();
    KeepLabelsWhole(configTab);

    progressCountdown = 0;
    progressBar = new StatusProgress(this);
    ui->statusBar->addPermanentWidget(progressBar, 0);
    progressBar->setMinimum(0);
    progressBar->setMaximum(100);
    progressBar->setAlignment(Qt::AlignCenter);
    statusMessages = new StatusMessages(ui->statusBar);

    // The user store loads before the hub's timers run (converting an older file lets events
    // through) and is owned after the hub, which writes the logout into it as it ends.
    userAdmin = new CUserAdmin(this);
    mainApp = new CMainApp(this, userAdmin);
    userAdmin->setParent(this);
    table = new CTable(*mainApp, this);
    ConnectDeviceTree();
    userAdmin->auditFailed = [this] { ReportAuditFailure(); };
    ConnectHub();
    production = new CProduction(mainApp, this);
    usersTab = new UsersTab(mainApp, userAdmin, *this, this);
    AddTab(usersTab, ui->m_tabTemplate);
    productionTab = new ProductionTab(mainApp, production, *this, *this, this);
    // This edition shows no production tab: its page keeps its place among the tabs' pages.
    AddTab(productionTab, usersTab);
    RemoveTab(productionTab);
    // This edition does not offer the maker's bench: its page stays out of the tabs.
    debugTab = new DebugTab(mainApp, *this, this);
    debugTab->hide();
    ConnectDebugTab();
    mainApp->awaitedRestart = [this](quint16 modelCode) {
        return production->AwaitedDataFile(modelCode);
    };

    configUi->m_dateTimeEditConfStartTime->setDateTime(
        LocalTime::Figures(QDateTime::currentDateTime()));
    configUi->m_dateTimeEditConfStopTime->setDateTime(
        LocalTime::Figures(QDateTime::currentDateTime()));
    ConnectGraph();
    ConnectTemplateButtons();
    if (mainApp->settings.modeTemplateEnable == 0)
        RemoveTab(ui->m_tabTemplate);
    ui->m_actionDeviceList->setChecked(true);

    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &MainWindow::Timer);
    timer->start(kTimerInterval);
    timer1s = new QTimer(this);
    connect(timer1s, &QTimer::timeout, this, &MainWindow::Timer1s);
    timer1s->start(kTimer1sInterval);

    if (PreferenceDefaults::ApplyAtStart(&mainApp->settings)) {
        // The time zone and its packed offset come from the preferences' zone list.
        CSettings zoneOnly(this, &mainApp->settings, RecordKey());
        CFile::SaveSettings(&mainApp->settings);
    }

    configUi->m_comboBoxConfStartTemp->clear();
    configUi->m_pushButtonConfMax->hide();
    configUi->m_pushButtonConfMaxUnder->show();
    configUi->m_comboBoxConfStartTemp->addItems({">=", "<="});

    // Nested layouts keep sizes of widgets hidden above until they are told: a stale minimum
    // would make the window taller than asked when it is first shown.
    for (QWidget *widget : findChildren<QWidget *>())
        widget->updateGeometry();
    for (QLayout *layout : findChildren<QLayout *>())
        layout->invalidate();
    SizeToShownPage(ui->m_tabWidget);
    ScrollForm();
    FitToScreen(QSize(width(), kWindowHeight));
    ui->m_treeWidgetLogger->resize(kTreeWidth, ui->m_treeWidgetLogger->height());

    const QDate today = QDate::currentDate();
    ui->m_dateEditCalDate->setDate(today);
    ui->m_dateEditCalRepDate->setDate(today);
    ui->m_dateEditCalDue->setDate(today.addYears(1));
    ui->m_dateEditCalRepDue->setDate(today.addYears(1));

    flagUpdating = 0;
    RefreshUi();
    UpdateTemplateButtons(-1);

    ui->m_actionDebug->setVisible(false);
    ui->m_tabWidgetCalibration->setCurrentWidget(ui->m_tabActive);
    ui->m_pushButtonCalRepAuto->setEnabled(false);
    ui->m_actionCalibrationReport->setEnabled(false);
    configUi->m_checkBoxConfManualResetAlarms->hide();
    if (mainApp->settings.modeUAEnable == 0)
        RemoveTab(usersTab);
    RemoveTab(ui->m_tabHome);
    usersTab->FillUserList();
    usersTab->FillUserFields();
    UpdateUserAdminUi();
    usersTab->ShowToday();
}

void MainWindow::ScrollForm()
{
    auto *scroll = new QScrollArea(this);
    ScrollInside(scroll, takeCentralWidget());
    setCentralWidget(scroll);
}

void MainWindow::FitToScreen(const QSize &wanted)
{
    const QScreen *shown = screen();
    if (shown == nullptr)
        return;
    setGeometry(FittedWindowGeometry(wanted, minimumSizeHint(), FrameMargins(*this),
                                     shown->availableGeometry()));
    openingGeometry = geometry();
}

// The frame is known once the window is shown: the window the constructor fitted, unless it
// was resized or moved since, is fitted again with it.
void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (geometry() == openingGeometry && screen() != nullptr &&
        !screen()->availableGeometry().contains(frameGeometry()))
        FitToScreen(size());
    openingGeometry = QRect();
}

MainWindow::~MainWindow()
{
    // A tab's widgets may still signal as they go, and its slots ask the window: the tabs go
    // while the window is whole, and the tab that goes shows no other page.
    {
        const QSignalBlocker pagesStayPut(ui->m_tabWidget);
        delete usersTab;
        delete productionTab;
        delete debugTab;
    }
    // The hub's last audit line comes after the window's widgets are gone.
    userAdmin->auditFailed = nullptr;
    delete plot;
    delete ui;
}

// Hides what this edition does not offer and gives the form its start values.
void MainWindow::TrimForm()
{
    RemoveTab(ui->m_tabCalibration);
    ui->m_actionNew_TakLcd->setText(tr("Pendra"));
    for (QWidget *widget : std::initializer_list<QWidget *>{
             configUi->m_labelConfCurrentTrip, configUi->m_lineEditConfCurrentTrip,
             configUi->m_labelConfMaxTrip, configUi->m_lineEditConfMaxTrip,
             configUi->m_labelConfCalDate, configUi->m_labelConfCalDue,
             configUi->m_dateEditConfCalDate, configUi->m_dateEditConfCalDue})
        widget->hide();
    for (QAction *action :
         {ui->m_actionGetCalibrationDates, ui->m_actionSetAllCalibrationAdjust,
          ui->m_actionResetAllCalibrationAdjust, ui->m_actionSetAllFirstCalibration,
          ui->m_actionResetAllFirstCalibration, ui->m_actionGetCalibrationFromCloud,
          ui->m_actionOpenCalibrationFile, ui->m_actionHelpProductionTab})
        action->setVisible(false);
    for (QLabel *label : {configUi->m_labelProgressBar, configUi->m_labelConfStartStopArrow,
                          configUi->m_labelConfDurationMax, configUi->m_labelBatt})
        label->setFrameShape(QFrame::NoFrame);
    configUi->m_labelBatt->setStyleSheet(QString());

    configUi->m_comboBoxCalDateUpdate->clear();
    configUi->m_comboBoxCalDateUpdate->addItem(tr("Today"));
    for (int days = 1; days <= kCalDateDaysBack; ++days)
        configUi->m_comboBoxCalDateUpdate->addItem(tr("D-%1").arg(days));
}

void MainWindow::AddTab(QWidget *tab, QWidget *after)
{
    ui->m_tabWidget->insertTab(ui->m_tabWidget->indexOf(after) + 1, tab, tab->windowTitle());
}

WindowTabs MainWindow::Tabs() const
{
    return {configTab, usersTab, productionTab, debugTab};
}

void MainWindow::RemoveTab(QWidget *page)
{
    const int index = ui->m_tabWidget->indexOf(page);
    if (index >= 0)
        ui->m_tabWidget->removeTab(index);
}

void MainWindow::Timer()
{
    ServeFollowUps();
    if (flagConfMax != 0) {
        flagConfMax = 0;
        on_m_pushButtonConfMax_clicked();
    }
    if (plot != nullptr && plot->TakeRangeChanged())
        UpdateRangeStatistics();
    if (flagTracerRedraw != 0 && !ui->m_graph->underMouse()) {
        flagTracerRedraw = 0;
        if (plot != nullptr && mainApp->CurrentRecord() != nullptr) {
            QList<int> selection = mainApp->SelectedIndexes();
            plot->ShowTracer(QPoint(0, 0), ui->m_widgetGraph, &mainApp->loggers, &selection,
                             &mainApp->settings);
        }
    }
    ServeCalibrationSequence();
    ServeLogoutRequest();
}

void MainWindow::ServeFollowUps()
{
    while (ServeNextFollowUp()) {
    }
}

// The first step that can be served now: a record's password first, then it is shown, its
// alarm times set while the configuration tab shows it, its download saved. The entries are
// looked at afresh after every step: a step may open a dialog, inside which the timer serves
// other records, the poll adds some and records go.
bool MainWindow::ServeNextFollowUp()
{
    const QList<FollowUps::Entry> &entries = followUps.Entries();
    for (int i = 0; i < entries.size(); ++i) {
        const FollowUps::Entry entry = entries.at(i);
        LoggerRecord *record = mainApp->FindRecord(entry.record);
        if (record == nullptr) {
            followUps.DropEntry(i);
            return true;
        }
        if (entry.kinds & FollowUps::AskPassword) {
            // The record's other steps wait for its password; one prompt at a time.
            if (passAskOpen)
                continue;
            AskLoggerPassword(*record);
            return true;
        }
        const quint8 kind = entry.kinds & quint8(-entry.kinds);
        followUps.Drop(*record, kind);
        switch (kind) {
        case FollowUps::Refresh:
            KeepTypedEdits();
            RefreshUi();
            UpdateSelectedLoggers();
            break;
        case FollowUps::AlarmTimes:
            // The tab's times are stored into the record it was filled from: only while that is
            // this one.
            if (formRecord == RecordKey::Of(*record))
                UpdateAlarmTimes();
            break;
        default:
            AutoSaveDownload(*record);
            break;
        }
        return true;
    }
    return false;
}

// Saves what the logged-in user may save and export, each file written in the audit trail.
void MainWindow::AutoSaveDownload(LoggerRecord &record)
{
    const AccessRights rights = CurrentAccess();
    const auto permitted = [&rights](const QString &extension) {
        return rights.Allows(RightToWrite(extension));
    };
    if (!mainApp->AutoSavesAny(permitted))
        return;
    const QString folder = mainApp->OutputFolder(&record);
    const QString refusal = mainApp->OutputRefusal(folder);
    if (!refusal.isEmpty()) {
        QMessageBox::warning(this, DialogTitle(),
                             tr("Nothing of this download was saved: %1").arg(refusal));
        return;
    }
    if (QDir(folder).exists()) {
        CMainApp::AutoSaveProducts products;
        products.pdf = [this](LoggerRecord &saved, const QString &path) {
            return WriteRecordPdf(saved, path);
        };
        products.jpg = [this](LoggerRecord &saved, const QString &path) {
            return SaveRecordGraphJpg(saved, path);
        };
        products.openPdf = [this](const QString &path) { OpenPdfReport(path); };
        const QStringList written = mainApp->AutoSave(record, permitted, products);
        for (const QString &path : written)
            AuditUserAction("Save file: " + path);
        return;
    }
    // Where another folder is chosen and the download saved again, as the menus name them.
    auto entry = [this](const QAction *action) {
        return ui->menuFile->title().remove('&') + " > " +
               action->text().remove('&').remove(QStringLiteral("..."));
    };
    QMessageBox::warning(
        this, DialogTitle(),
        tr("This home path doesn't exist: ") + folder + "\n\n" +
            tr("Nothing of this download was saved. Choose another folder as \"%1\" in %2, or "
               "connect the drive that holds this one; then save the download with %3.")
                .arg(QCoreApplication::translate("CSettings", "Home Path"),
                     entry(ui->m_actionPreferences), entry(ui->m_actionSave_As)));
}

// Statistics of the visible range, shown for a single selected logger only: the marks and the
// statistics table are refreshed together.
void MainWindow::UpdateRangeStatistics()
{
    LoggerRecord *record = mainApp->CurrentRecord();
    SettingsRecord &settings = mainApp->settings;
    if (!(settings.showStatistics || settings.showStatisticsTable) ||
        mainApp->selected.size() != 1 || record == nullptr)
        return;
    const int channel = plot->StatisticsChannel();
    if (record->channelValues.size() > 1)
        plot->ZoomStatistics(*record, 1 - channel);
    plot->ZoomStatistics(*record, channel);
    if (settings.showStatistics) {
        plot->DrawMinMax(*record, ui->m_widgetGraph, &settings, channel, true);
        ui->m_widgetGraph->replot(QCustomPlot::rpQueuedReplot);
    }
    table->FillStatistics(ui->m_tableWidgetMultiStat, mainApp->SelectedIndexes());
}

void MainWindow::Timer1s()
{
    if (progressCountdown != 0 && --progressCountdown == 0)
        CompleteProgress();
    if (calDateCountdown != 0 && --calDateCountdown == 0)
        FollowDatesUpdate();
}

// After a configuration: the bar turns green at 100 % and asks to unplug the logger.
void MainWindow::CompleteProgress()
{
    if (mainApp->loggers.isEmpty() || progressBar->value() == 100)
        return;
    progressBar->setStyleSheet(progressBar->property("defaultStyleSheet").toString() + kGreenChunk);
    progressBar->setValue(100);
    progressCountdown = kDisconnectCountdown;
    QCoreApplication::processEvents();
    mainApp->PlaySound("://Sound/Configuration.wav");
    SetProgressText(tr("Ready, please disconnect logger: ") + configuredName);
}

void MainWindow::ShowStatus(const QString &text, int seconds)
{
    statusMessages->ShowForAction(text, seconds);
}

void MainWindow::ShowFileStatus(const QString &text, int seconds)
{
    statusMessages->ShowAboutFiles(text, seconds);
}

void MainWindow::ShowRoutineStatus(const QString &text, int seconds)
{
    statusMessages->ShowRoutine(text, seconds);
}

// The bar is as wide as its text where the status bar has the room: the rest is the message's.
void MainWindow::SetProgressText(const QString &text)
{
    progressBar->ShowText(text);
}

void MainWindow::SetProgress(int value, int countdown)
{
    QString sheet = progressBar->property("defaultStyleSheet").toString();
    if (value != 0 && value < 100)
        sheet += kRedChunk;
    else if (value == 100)
        sheet += kGreenChunk;
    else
        sheet.clear();
    progressBar->setStyleSheet(sheet);
    progressBar->setValue(value);
    if (countdown != 0)
        progressCountdown = countdown;
    QCoreApplication::processEvents();
}

bool MainWindow::IsCalReportMode() const
{
    return ui->m_checkBoxCalReportEnable->isChecked();
}

void MainWindow::on_m_actionDeviceList_toggled(bool checked)
{
    ui->m_dockWidgetFile->setVisible(checked);
}

void MainWindow::on_m_tabWidget_currentChanged(int index)
{
    if (mainApp == nullptr)
        return;
    ui->m_pushButtonCalSet->setChecked(false);
    if (mainApp->currentTemplateButton != -1 && ui->m_tabWidget->widget(index) != ui->m_tabTemplate)
        UpdateTemplateButtons(-1);
    if (index == -1) {
        ForgetReportTable();
        return;
    }
    if (mainApp->loggers.isEmpty() || ui->m_tabWidget->widget(index) != ui->m_table ||
        mainApp->CurrentRecord() == nullptr)
        return;
    if (!ReportTableIsCurrent())
        UpdateReportTable(mainApp->CurrentIndex());
    if (mainApp->selected.size() == 1)
        ui->m_treeWidgetLogger->setCurrentItem(ui->m_treeWidgetLogger->currentItem());
}

void MainWindow::on_m_actionQuit_triggered()
{
    close();
}
