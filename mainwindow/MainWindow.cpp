#include "mainwindow/MainWindow.h"

#include "app/AccessRights.h"
#include "app/CFile.h"
#include "app/PreferenceDefaults.h"
#include "app/PreferenceZone.h"
#include "configtab/ConfigTab.h"
#include "dialogs/DialogTitle.h"
#include "dialogs/WholeLabels.h"
#include "dialogs/WindowFit.h"
#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "loggers/ModelDispatch.h"
#include "mainwindow/StatusMessages.h"
#include "mainwindow/StatusProgress.h"
#include "production/CProduction.h"
#include "production/CalibrationActs.h"
#include "production/CalibrationTab.h"
#include "production/DebugTab.h"
#include "production/ProductionTab.h"
#include "production/TemplateTab.h"
#include "report/LoggerName.h"
#include "ui_MainWindow.h"
#include "useradmin/AuditTrail.h"
#include "useradmin/CUserAdmin.h"
#include "useradmin/UserFolderBackup.h"
#include "useradmin/UsersTab.h"
#include "views/CTable.h"
#include "views/DataTab.h"
#include "views/GraphTab.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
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
constexpr int kDisconnectCountdown = 5;

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui_MainWindow)
{
    // The user store loads before the hub's timers run (converting an older file lets events
    // through) and is owned after the hub, which writes the logout into it as it ends.
    userAdmin = new CUserAdmin(this);
    mainApp = new CMainApp(this, userAdmin);
    userAdmin->setParent(this);
    // The status line and the audit trail are handed to the parts as they are made.
    statusMessages = new StatusMessages(*this);
    auditTrail = new AuditTrail(userAdmin, *statusMessages, this);
    // The configuration tab's widgets are the window's before its form connects the window's
    // acts on the shown logger to them by name.
    configTab = new ConfigTab(mainApp, *this, *statusMessages, *this, this);
    ui->setupUi(this);
    progressBar = new StatusProgress(this);
    ui->statusBar->addPermanentWidget(progressBar, 0);
    progressBar->setMinimum(0);
    progressBar->setMaximum(100);
    progressBar->setAlignment(Qt::AlignCenter);
    configureRun = new ConfigureRun(mainApp, *this, *this, *statusMessages, *auditTrail,
                                    *progressBar, *configTab, ui->m_actionProgramLogger, this);
    AddTab(configTab);
    setAcceptDrops(true);
    setWindowTitle(DialogTitle());
    ui->m_tabWidget->setCurrentWidget(configTab);
    TrimForm();
    KeepLabelsWhole(configTab);

    // The window shows the records afresh before the views made below hear of them: its
    // configuration tab's form sets the family's own ranges into the image of the record it
    // shows, which the views then read.
    ConnectRecordNews();
    table = new CTable(*mainApp, this);
    dataTab = new DataTab(mainApp, *table, *this, this);
    MakeSaveActs();
    graphTab = new GraphTab(mainApp, *table, *this, *statusMessages, *saveActs, this);
    // The tab's button is released by every change of the window's tabs from here on.
    calibrationTab = new CalibrationTab(mainApp, *this, *this,
                                        {*configureRun, *saveActs, *statusMessages}, this);
    calibrationActs = new CalibrationActs(
        mainApp, *this, *this, *statusMessages, *configureRun, *configTab, *calibrationTab,
        {ui->m_actionGetCalibrationDates, ui->m_actionGetCalibrationFromCloud,
         ui->m_actionOpenCalibrationFile},
        this);
    calibrationTab->WriteCalibrationWith(*calibrationActs);
    AddTab(graphTab);
    AddTab(dataTab);
    reassessment =
        new ReassessmentGroup({*mainApp, *graphTab, *ui->m_tabWidget, *ui->m_actionReassessment,
                               *saveActs, *configTab, *statusMessages},
                              *this);
    graphTab->EditReportWindowWith(*reassessment);
    const NewActions news = {
        ui->m_actionNew_oTub,      ui->m_actionNew_TakLcdMuEL, ui->m_actionNew_TakLcdMuE,
        ui->m_actionNew_TakLcdMuH, ui->m_actionNew_TakLcdMu,   ui->m_actionNew_TakLcd,
        ui->m_actionNew_TakMuH,    ui->m_actionNew_TakMu,      ui->m_actionNew_Tak};
    openActs =
        new OpenActs(mainApp, *this, *this, *statusMessages,
                     {ui->m_actionOpen, ui->m_actionLoadTemplate, ui->m_actionCloseCurrentFile,
                      ui->m_actionCloseAllFiles, news, ui->m_actionReassessment},
                     this);
    ConnectDeviceTree();
    ConnectHub();
    production = new CProduction(
        mainApp, this,
        {configTab, configureRun, calibrationActs, saveActs, graphTab, dataTab, auditTrail});
    templateTab = new TemplateTab(mainApp, production, *this, *auditTrail, this);
    connect(production, &CProduction::TemplateChosen, templateTab,
            &TemplateTab::UpdateTemplateButtons);
    AddTab(templateTab);
    usersTab = new UsersTab(mainApp, userAdmin, *this, *auditTrail, this);
    AddTab(usersTab);
    // The users tab shows the trail again after each line added.
    connect(auditTrail, &AuditTrail::Added, usersTab,
            [this] { usersTab->ShowAuditTrail(QDate::currentDate()); });
    userFolderBackup =
        new UserFolderBackup(mainApp, userAdmin, *this, *auditTrail, this,
                             ui->m_actionUserAdminBackup, ui->m_actionUserAdminRestore);
    loginGate = new LoginGate({mainApp, userAdmin, usersTab, auditTrail, userFolderBackup,
                               production, templateTab, openActs, ui->m_actionUserAdminLogout},
                              this);
    // What production said to the last user is theirs.
    connect(loginGate, &LoginGate::LoggedIn, this, [this] {
        RefreshUi();
        ShowProdStatus(QString(), ProdStatusTone::Plain);
        heldNotices.Release();
    });
    productionTab = new ProductionTab(mainApp, production, *this, *this, *configTab, this);
    production->CheckVersionWith(*productionTab);
    connect(production, &CProduction::CheckTimeMeasured, productionTab,
            &ProductionTab::ShowCheckTime);
    // This edition shows no production tab: its page keeps its place among the tabs' pages.
    AddTab(productionTab);
    RemoveTab(productionTab);
    // Nor a calibration tab.
    AddTab(calibrationTab);
    RemoveTab(calibrationTab);
    // This edition does not offer the maker's bench: its page stays out of the tabs.
    debugTab = new DebugTab(mainApp, *this, *statusMessages, *auditTrail, this);
    AddTab(debugTab);
    RemoveTab(debugTab);
    ConnectDebugTab();
    ConnectTabsNews();
    mainApp->awaitedRestart = [this](quint16 modelCode) {
        return production->AwaitedDataFile(modelCode);
    };

    if (mainApp->settings.modeTemplateEnable == 0)
        RemoveTab(templateTab);
    ui->m_actionDeviceList->setChecked(true);

    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &MainWindow::Timer);
    timer->start(kTimerInterval);
    timer1s = new QTimer(this);
    connect(timer1s, &QTimer::timeout, this, &MainWindow::Timer1s);
    timer1s->start(kTimer1sInterval);

    if (PreferenceDefaults::ApplyAtStart(&mainApp->settings)) {
        PreferenceZone::TakeShown(mainApp->settings);
        CFile::SaveSettings(&mainApp->settings);
    }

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

    flagUpdating = 0;
    RefreshUi();
    templateTab->UpdateTemplateButtons(-1);

    ui->m_actionDebug->setVisible(false);
    ui->m_actionCalibrationReport->setEnabled(false);
    if (mainApp->settings.modeUAEnable == 0)
        RemoveTab(usersTab);
    RemoveTab(ui->m_tabHome);
    usersTab->FillUserList();
    usersTab->FillUserFields();
    loginGate->Run();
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
        while (!tabs.isEmpty())
            delete tabs.takeLast();
    }
    // The hub's last audit line comes after the window's widgets are gone.
    userAdmin->auditFailed = nullptr;
    delete ui;
}

// Hides what this edition does not offer and gives the form its start values.
void MainWindow::TrimForm()
{
    ui->m_actionNew_TakLcd->setText(tr("Pendra"));
    for (QAction *action :
         {ui->m_actionGetCalibrationDates, ui->m_actionSetAllCalibrationAdjust,
          ui->m_actionResetAllCalibrationAdjust, ui->m_actionSetAllFirstCalibration,
          ui->m_actionResetAllFirstCalibration, ui->m_actionGetCalibrationFromCloud,
          ui->m_actionOpenCalibrationFile, ui->m_actionHelpProductionTab})
        action->setVisible(false);
}

void MainWindow::AddTab(TabBase *tab)
{
    tabs.append(tab);
    ui->m_tabWidget->addTab(tab, tab->windowTitle());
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
        configTab->FitStopToMemory();
    }
    graphTab->ServeTimer();
    calibrationTab->ServeSequence();
    loginGate->ServeLogoutRequest();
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
            configTab->KeepTypedEdits();
            RefreshUi();
            UpdateSelectedLoggers();
            break;
        case FollowUps::AlarmTimes:
            // The tab's times are stored into the record it was filled from: only while that is
            // this one.
            if (configTab->ShownKey() == RecordKey::Of(*record))
                configTab->SnapAlarmTimes();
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
    // Each box names the logger whose download it is: several may come in a row.
    const QString logger = LoggerName(record);
    const QString refusal = mainApp->OutputRefusal(folder).Shown();
    if (!refusal.isEmpty()) {
        QMessageBox::warning(
            this, DialogTitle(),
            tr("Nothing of the download of %1 was saved: %2").arg(logger, refusal));
        return;
    }
    if (QFileInfo(folder).isDir()) {
        CMainApp::AutoSaveProducts products;
        products.pdf = [this](LoggerRecord &saved, const QString &path, QString *unprinted) {
            return saveActs->WriteRecordPdf(saved, path, unprinted);
        };
        products.jpg = [this](LoggerRecord &saved, const QString &path) {
            return graphTab->SaveRecordGraphJpg(saved, path);
        };
        products.openPdf = [this](const QString &path) { saveActs->OpenPdfReport(path); };
        const QStringList written = mainApp->AutoSave(record, permitted, products);
        for (const QString &path : written)
            saveActs->AuditSaved(path, true);
        return;
    }
    if (const ToldText standing = mainApp->WhatStandsForFolder(folder); !standing.IsEmpty()) {
        QMessageBox::warning(
            this, DialogTitle(),
            tr("Nothing of the download of %1 was saved: %2").arg(logger, standing.Shown()));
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
            tr("Nothing of the download of %1 was saved. Choose another folder as \"%2\" in "
               "%3, or connect the drive that holds this one; then save the download with %4.")
                .arg(logger, QCoreApplication::translate("CSettings", "Home Path"),
                     entry(ui->m_actionPreferences), entry(ui->m_actionSave_As)));
}

void MainWindow::Timer1s()
{
    if (progressBar->CountDown())
        CompleteProgress();
    calibrationActs->CountSecond();
}

// After a configuration: the bar turns green at 100 % and asks to unplug the logger, while that
// logger is still there.
void MainWindow::CompleteProgress()
{
    if (mainApp->FindRecord(configureRun->ConfiguredRecord()) == nullptr ||
        progressBar->value() == 100)
        return;
    progressBar->SetProgress(100, kDisconnectCountdown);
    mainApp->PlaySound("://Sound/Configuration.wav");
    progressBar->SetProgressText(tr("Ready, please disconnect logger: ") +
                                 configureRun->ConfiguredName());
}

void MainWindow::on_m_actionDeviceList_toggled(bool checked)
{
    ui->m_dockWidgetFile->setVisible(checked);
}

void MainWindow::on_m_tabWidget_currentChanged(int index)
{
    // Nothing follows a change of tab while the window still makes its tabs.
    if (calibrationTab == nullptr || dataTab == nullptr)
        return;
    calibrationTab->ReleaseSet();
    // Leaving the Template tab drops its selection, and the production it armed ends saying why.
    if (mainApp->currentTemplateButton != -1 && ui->m_tabWidget->widget(index) != templateTab) {
        production->Stop(CProduction::StopCause::TemplateTabLeft);
        templateTab->UpdateTemplateButtons(-1);
    }
    // The Data tab fills itself as it is shown, with what was typed on the configuration tab,
    // which that tab kept as it was left.
    if (ui->m_tabWidget->widget(index) == dataTab && mainApp->CurrentRecord() != nullptr &&
        mainApp->choice.Selected().size() == 1)
        ui->m_treeWidgetLogger->setCurrentItem(ui->m_treeWidgetLogger->currentItem());
}

void MainWindow::on_m_actionQuit_triggered()
{
    close();
}
