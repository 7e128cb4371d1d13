#include "mainwindow/MainWindow.h"

#include "app/AccessRights.h"
#include "configtab/ConfigPage.h"
#include "configtab/ConfigTab.h"
#include "dialogs/DialogTitle.h"
#include "hub/CMainApp.h"
#include "loggers/Families.h"
#include "loggers/ModelDispatch.h"
#include "mainwindow/StatusProgress.h"
#include "production/CalibrationTab.h"
#include "production/ProductionTab.h"
#include "ui_MainWindow.h"
#include "useradmin/CUserAdmin.h"
#include "useradmin/UsersTab.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QSignalBlocker>

AccessRights MainWindow::CurrentAccess() const
{
    return AccessRights::Of(*userAdmin);
}

bool MainWindow::Permits(Right right)
{
    const QString refusal = CurrentAccess().Refusal(right);
    if (refusal.isEmpty())
        return true;
    QMessageBox::warning(this, DialogTitle(), refusal, QMessageBox::Ok);
    return false;
}

// The window and its tabs show the current record; what was typed for the record the
// configuration tab showed before is kept with that record. The configuration tab is filled
// first: what its record's family shows beyond the tab goes to the frame and the other tabs.
void MainWindow::RefreshUi()
{
    const SettingsRecord &settings = mainApp->settings;
    LoggerRecord *record = mainApp->CurrentRecord();
    if (record != configTab->ShownRecord())
        configTab->KeepTypedEdits();
    flagUpdating = 1;
    UpdateDeviceTree(mainApp->CurrentIndex());
    const bool hasLoggers = !mainApp->loggers.isEmpty();

    configTab->ShowFrame();
    const bool batch = mainApp->choice.Selected().size() > 1;
    for (QAction *action :
         {ui->m_actionExportBatchText, ui->m_actionExportBatchExcel, ui->m_actionExportBatchPdf})
        action->setVisible(batch);

    if (!record) {
        ui->m_actionGetCalibrationFromCloud->setVisible(false);
        ui->m_actionOpenCalibrationFile->setVisible(false);
    }
    configTab->ShowPasswordOf(record);
    if (record)
        ShowCurrentRecord(record);
    else
        ClearConfigurationTab();

    ui->m_actionSave->setEnabled(record && !record->filePath.isEmpty());
    ui->m_actionSave_As->setEnabled(record != nullptr);
    // The exports write the recording shown: with none there is nothing to write.
    const bool exportable = FamilyOf(record) != nullptr;
    for (QAction *action :
         {ui->m_actionSaveTextFile, ui->m_actionSaveExcelFile, ui->m_actionSavePdfFile})
        action->setEnabled(exportable);
    FollowCheckBoxes();

    ui->m_actionLoadTemplate->setEnabled(hasLoggers);
    ui->m_actionFirmware->setEnabled(false);
    ui->m_actionReassessment->setEnabled(false);

    if (record) {
        const LoggerFamily *family = FamilyOf(record->modelCode);
        // Every .vxl family offers both; a Tak logger of the twin line (a ".WYL" data file)
        // takes no firmware from here.
        if (family != nullptr) {
            ui->m_actionFirmware->setEnabled(true);
            ui->m_actionReassessment->setEnabled(true);
            QString dataFile;
            VisitVxlModel(*record, [&](auto &model) { dataFile = model.dataFilePath; });
            const QFileInfo info(dataFile);
            if (family->tak && info.exists() && info.fileName().endsWith(".WYL"))
                ui->m_actionFirmware->setEnabled(false);
        }
    }

    const AccessRights rights = CurrentAccess();
    const bool administrator = rights.Allows(Right::Administer);
    ui->m_actionUserAdminLogout->setVisible(settings.modeUAEnable != 0);
    ui->m_actionUserAdminBackup->setVisible(settings.modeUAEnable != 0 && administrator);
    ui->m_actionUserAdminRestore->setVisible(settings.modeUAEnable != 0 && administrator);

    reassessment->ShowGroup();
    HandTabsCurrentRecord();
    flagUpdating = 0;
}

void MainWindow::ConnectRecordNews()
{
    // A record edited that the window shows: the current one, or the one the configuration tab
    // was filled from (none while it shows none).
    connect(&mainApp->news, &RecordNews::Edited, this, [this](const RecordKey &key) {
        if (key == mainApp->choice.Current() || key == configTab->ShownKey())
            RefreshUi();
    });
    connect(&mainApp->news, &RecordNews::ListChanged, this, &MainWindow::RefreshUi);
    connect(&mainApp->news, &RecordNews::SettingsEdited, this, &MainWindow::RefreshUi);
    // The device tree marks the loggers the calibration report takes while its page is shown.
    connect(calibrationTab, &CalibrationTab::ReportModeChanged, this, &MainWindow::RefreshUi);
    // The menus follow the rights of an administrator who took a level from himself.
    connect(usersTab, &UsersTab::OwnLevelTaken, this, &MainWindow::RefreshUi);
}

// Every tab is handed the current record, then the routes are gated last: at the end of each
// refresh, and at once whenever the record choice makes another record current. What the tabs
// set while they are handed it is their filling, not the user's edit.
void MainWindow::HandTabsCurrentRecord()
{
    const quint8 wasUpdating = flagUpdating;
    flagUpdating = 1;
    LoggerRecord *record = mainApp->CurrentRecord();
    for (TabBase *tab : tabs)
        tab->HandRecord(record);
    GateRoutes();
    flagUpdating = wasUpdating;
}

void MainWindow::ShowCurrentRecord(LoggerRecord *record)
{
    const std::optional<ConfigPage::BeyondTab> beyond = configTab->Show(*record);
    if (beyond)
        ShowBeyondTab(*beyond);
    else
        ClearConfigurationTab();
    // The family enabled its routes by the record alone.
    GateRoutes();
}

void MainWindow::ShowBeyondTab(const ConfigPage::BeyondTab &beyond)
{
    if (beyond.graphNote)
        graphTab->ShowNote(*beyond.graphNote);
    ui->m_actionProgramLogger->setEnabled(beyond.passwordMatches);
    if (beyond.cloudCalibration) {
        ui->m_actionGetCalibrationFromCloud->setVisible(*beyond.cloudCalibration);
        ui->m_actionOpenCalibrationFile->setVisible(*beyond.cloudCalibration);
    }
    if (beyond.calibrationLists)
        calibrationTab->ShowReportLists(*beyond.calibrationLists);
    if (beyond.reassessment)
        reassessment->Show(*beyond.reassessment);
}

void MainWindow::FollowCheckBoxes()
{
    configTab->FollowAlarmBoxes();
    reassessment->FollowBoxes();
}

void MainWindow::ClearConfigurationTab()
{
    configTab->Clear();
    ui->m_actionProgramLogger->setEnabled(false);
    productionTab->ForgetLogger();
    calibrationTab->ForgetLogger();
    progressBar->setStyleSheet(QString());
    progressBar->setValue(0);
    progressBar->SetProgressText(QString());
}
