#include "mainwindow/MainWindow.h"

#include "app/AccessRights.h"
#include "configtab/ConfigPage.h"
#include "configtab/ConfigTab.h"
#include "dialogs/DialogTitle.h"
#include "dialogs/StyleSheet.h"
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

// The window shows the current record: the device tree, the menus' actions by the record and the
// rights, then every tab handed the record.
void MainWindow::RefreshUi()
{
    const SettingsRecord &settings = mainApp->settings;
    LoggerRecord *record = mainApp->CurrentRecord();
    flagUpdating = 1;
    UpdateDeviceTree(mainApp->CurrentIndex());
    const bool hasLoggers = !mainApp->loggers.isEmpty();

    const bool batch = mainApp->choice.Selected().size() > 1;
    for (QAction *action :
         {ui->m_actionExportBatchText, ui->m_actionExportBatchExcel, ui->m_actionExportBatchPdf})
        action->setVisible(batch);

    ui->m_actionSave->setEnabled(record && !record->filePath.isEmpty());
    ui->m_actionSave_As->setEnabled(record != nullptr);
    // The exports write the recording shown: with none there is nothing to write.
    const bool exportable = FamilyOf(record) != nullptr;
    for (QAction *action :
         {ui->m_actionSaveTextFile, ui->m_actionSaveExcelFile, ui->m_actionSavePdfFile})
        action->setEnabled(exportable);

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
    // What the bar told of a logger goes when the window shows none, but a chain's failure.
    if (configTab->ShownRecord() == nullptr && !progressBar->KeptShown()) {
        ShowStyleSheet(progressBar, QString());
        progressBar->setValue(0);
        progressBar->SetProgressText(QString());
    }
    flagUpdating = 0;
}

void MainWindow::ConnectRecordNews()
{
    // Direct: the tabs are handed the record inside the act that chose it, before that act goes
    // on; what they show of it opens no box and chooses no other record.
    connect(&mainApp->choice, &RecordChoice::CurrentChanged, this,
            &MainWindow::HandTabsCurrentRecord);
    // A record edited that the window shows: the current one, or the one the configuration tab
    // was filled from (none while it shows none).
    connect(&mainApp->news, &RecordNews::Edited, this, [this](const RecordKey &key) {
        if (key == mainApp->choice.Current() || key == configTab->ShownKey())
            RefreshUi();
    });
    // The tab keeps what was typed for the logger it shows while another one joins or leaves.
    connect(&mainApp->news, &RecordNews::ListChanged, this, [this] {
        configTab->KeepTypedEdits();
        RefreshUi();
    });
    connect(&mainApp->news, &RecordNews::SettingsEdited, this, &MainWindow::RefreshUi);
}

void MainWindow::ConnectTabsNews()
{
    // The device tree marks the loggers the calibration report takes while its page is shown.
    connect(calibrationTab, &CalibrationTab::ReportModeChanged, this, &MainWindow::RefreshUi);
    // The menus follow the rights of an administrator who took a level from himself.
    connect(usersTab, &UsersTab::OwnLevelTaken, this, &MainWindow::RefreshUi);
}

// Every tab is handed the current record, then the Logger menu follows what the configuration
// tab shows, and the routes are gated last: at the end of each refresh, and at once whenever the
// record choice makes another record current. What the tabs set while they are handed it is
// their filling, not the user's edit.
void MainWindow::HandTabsCurrentRecord()
{
    const quint8 wasUpdating = flagUpdating;
    flagUpdating = 1;
    LoggerRecord *record = mainApp->CurrentRecord();
    for (TabBase *tab : tabs)
        tab->HandRecord(record);
    ShowLoggerMenu(configTab->ShownRecord());
    GateRoutes();
    flagUpdating = wasUpdating;
}

// Program Logger while the password typed is the record's; the calibration acts while the
// record's image holds its family's mark of a calibration offered from the cloud.
void MainWindow::ShowLoggerMenu(LoggerRecord *record)
{
    ui->m_actionProgramLogger->setEnabled(configTab->PasswordMatches());
    const bool cloud = record != nullptr && CloudCalibrationOffered(*record);
    ui->m_actionGetCalibrationFromCloud->setVisible(cloud);
    ui->m_actionOpenCalibrationFile->setVisible(cloud);
}
