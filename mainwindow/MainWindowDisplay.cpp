#include "mainwindow/MainWindow.h"

#include "app/AccessRights.h"
#include "dialogs/DialogTitle.h"
#include "hub/CMainApp.h"
#include "loggers/Families.h"
#include "loggers/ModelDispatch.h"
#include "loggers/form/ConfigPage.h"
#include "mainwindow/AccessGates.h"
#include "mainwindow/StatusProgress.h"
#include "production/ProductionTab.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"
#include "useradmin/CUserAdmin.h"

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

// The tab shows the current record; what was typed for the record it showed before is kept
// with that record.
void MainWindow::RefreshUi()
{
    const SettingsRecord &settings = mainApp->settings;
    LoggerRecord *record = mainApp->CurrentRecord();
    if (record != FormRecord())
        KeepTypedEdits();
    flagUpdating = 1;
    UpdateDeviceTree(mainApp->CurrentIndex());
    const bool hasLoggers = !mainApp->loggers.isEmpty();

    configUi->m_groupBoxConfAlarm->setEnabled(hasLoggers);
    configUi->m_groupBoxConfGeneral->setEnabled(hasLoggers);
    for (QWidget *widget : {static_cast<QWidget *>(configUi->m_pushButtonCalDateUpdate),
                            static_cast<QWidget *>(configUi->m_comboBoxCalDateUpdate)}) {
        widget->setVisible(settings.modeCalDateUpdateEnable != 0);
        widget->setEnabled(!settings.flagAutoUpgradeDisable);
    }
    const bool batch = mainApp->selected.size() > 1;
    for (QAction *action :
         {ui->m_actionExportBatchText, ui->m_actionExportBatchExcel, ui->m_actionExportBatchPdf})
        action->setVisible(batch);

    if (record) {
        const RecordKey shown = RecordKey::Of(*record);
        if (shown != passwordRecord) {
            if (passwordAnswered == RecordKey::Of(*record))
                configUi->m_lineEditConfPassword->setText(record->password);
            else if (configUi->m_lineEditConfPassword->text() != record->password ||
                     record->password.isEmpty())
                configUi->m_lineEditConfPassword->clear();
            passwordRecord = shown;
            passwordAnswered = RecordKey();
        }
        if (!record->password.isEmpty())
            configUi->m_groupBoxConfAlarm->setEnabled(configUi->m_lineEditConfPassword->text() ==
                                                      record->password);
    } else {
        ui->m_actionGetCalibrationFromCloud->setVisible(false);
        ui->m_actionOpenCalibrationFile->setVisible(false);
        flagEditText = 0;
        ui->m_lineEditAddEditText2Graph->clear();
        configUi->m_lineEditConfPassword->clear();
        passwordRecord = RecordKey();
    }
    configUi->m_checkBoxConfLedOnDemand->hide();
    configUi->m_pushButtonConfLcdMenu->hide();
    configUi->m_checkBoxConfTurnOff->hide();

    if (record) {
        ShowCurrentRecord(record);
        productionTab->AwaitBarcode();
        if (record->dataValid)
            flagEditText = 0;
    } else {
        ClearConfigurationTab();
    }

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
        const bool editable = configUi->m_lineEditConfDeviceSerial->text().right(6) == "000000" ||
                              settings.userMaintenance;
        configUi->m_lineEditConfDeviceName->setReadOnly(!editable);
        configUi->m_lineEditConfDeviceSerial->setReadOnly(!editable);
        configUi->m_lineEditConfFirmwareVersion->setReadOnly(true);
        for (QLineEdit *edit :
             {configUi->m_lineEditConfDeviceName, configUi->m_lineEditConfDeviceSerial,
              configUi->m_lineEditConfFirmwareVersion})
            edit->setFrame(false);
        if (settings.userMaintenance)
            for (QWidget *widget : {static_cast<QWidget *>(configUi->m_labelConfCurrentTrip),
                                    static_cast<QWidget *>(configUi->m_lineEditConfCurrentTrip),
                                    static_cast<QWidget *>(configUi->m_labelConfMaxTrip),
                                    static_cast<QWidget *>(configUi->m_lineEditConfMaxTrip)})
                widget->show();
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
    ApplyAccessRights(ui, Tabs(), rights);

    configUi->m_dateTimeEditConfStartTime->setEnabled(
        configUi->m_checkBoxConfStartTime->isChecked());
    configUi->m_dateTimeEditConfStartDelay->setEnabled(
        configUi->m_checkBoxConfStartDelay->isChecked());
    for (QWidget *widget : {static_cast<QWidget *>(configUi->m_comboBoxConfStartTemp),
                            static_cast<QWidget *>(configUi->m_dateTimeEditConfStartTempDelay),
                            static_cast<QWidget *>(configUi->m_spinBoxConfStartTemp)})
        widget->setEnabled(configUi->m_checkBoxConfStartTemp->isChecked());
    configUi->m_dateTimeEditConfStopTime->setEnabled(configUi->m_checkBoxConfStopTime->isChecked());
    configUi->m_dateTimeEditConfStopDelay->setEnabled(
        configUi->m_checkBoxConfStopDelay->isChecked());
    ShowStartStopArrow();
    productionTab->ShowSettings();
    MirrorCalibration();

    ui->m_groupBoxReassessment->setVisible(ui->m_actionReassessment->isChecked());
    ui->m_groupBoxMultiStat->setVisible(settings.showStatisticsTable);
    for (QWidget *widget : {static_cast<QWidget *>(ui->m_labelAddEditText2Graph),
                            static_cast<QWidget *>(ui->m_lineEditAddEditText2Graph),
                            static_cast<QWidget *>(ui->m_pushButtonAddEditText2Graph)})
        widget->setVisible(flagEditText);
    flagUpdating = 0;
}

void MainWindow::ShowCurrentRecord(LoggerRecord *record)
{
    formRecord = RecordKey::Of(*record);
    if (record->tor) {
        record->modelCode = CTor::modelCode;
        record->tor->ConfigToUi(configUi, record);
        // A Tor logger is not configured through its volume.
        configUi->m_pushButtonConfigureLogger->setEnabled(false);
        ui->m_actionProgramLogger->setEnabled(false);
        return;
    }
    ConfigPage::BeyondTab beyond;
    const bool shown =
        VisitVxlModel(*record, [&](auto &model) { beyond = model.ConfigToUi(configUi, record); });
    if (!shown) {
        ClearConfigurationTab();
        return;
    }
    ShowBeyondTab(beyond);
}

void MainWindow::ShowBeyondTab(const ConfigPage::BeyondTab &beyond)
{
    if (beyond.graphNote)
        ui->m_lineEditAddEditText2Graph->setText(*beyond.graphNote);
    ui->m_actionProgramLogger->setEnabled(beyond.passwordMatches);
    if (beyond.cloudCalibration) {
        ui->m_actionGetCalibrationFromCloud->setVisible(*beyond.cloudCalibration);
        ui->m_actionOpenCalibrationFile->setVisible(*beyond.cloudCalibration);
    }
    if (beyond.calibrationLists) {
        ui->m_tableWidgetCalRepLoggerList->setVisible(beyond.calibrationLists->first);
        ui->m_tableWidgetCalRepLoggerListHum->setVisible(beyond.calibrationLists->second);
    }
    if (!beyond.reassessment)
        return;
    const ConfigPage::ReassessmentShown &window = *beyond.reassessment;
    ui->m_checkBoxReassessmentStart->setChecked(window.start);
    ui->m_checkBoxReassessmentStop->setChecked(window.stop);
    if (!window.times)
        return;
    // Times shown, not edited: the window's edit slots do not hear them.
    const QSignalBlocker startBlocker(ui->m_dateTimeEditReassessmentStart);
    const QSignalBlocker stopBlocker(ui->m_dateTimeEditReassessmentStop);
    ui->m_dateTimeEditReassessmentStart->setDateTime(window.times->first);
    ui->m_dateTimeEditReassessmentStop->setDateTime(window.times->second);
}

void MainWindow::FollowCheckBoxes()
{
    using namespace ConfigPage;
    for (Channel channel : {Channel::IntTemp, Channel::Hum, Channel::ExtTemp})
        for (const AlarmLevel &level : Alarms(configUi, channel).levels) {
            const bool on = level.enable->isChecked();
            level.value->setEnabled(on);
            level.slider->setEnabled(on);
            level.delay->setEnabled(on);
            level.total->setEnabled(on);
        }
    ui->m_dateTimeEditReassessmentStart->setEnabled(ui->m_checkBoxReassessmentStart->isChecked());
    ui->m_dateTimeEditReassessmentStop->setEnabled(ui->m_checkBoxReassessmentStop->isChecked());
}

void MainWindow::ShowStartStopArrow()
{
    QLabel *arrow = configUi->m_labelConfStartStopArrow;
    arrow->setScaledContents(true);
    const bool atTime = configUi->m_checkBoxConfStartTime->isChecked();
    const bool delayed = configUi->m_checkBoxConfStartDelay->isChecked();
    const bool byTemperature = configUi->m_checkBoxConfStartTemp->isChecked();
    const bool stopAtTime = configUi->m_checkBoxConfStopTime->isChecked();
    const bool stopDelay = configUi->m_checkBoxConfStopDelay->isChecked();
    if (!atTime && !delayed)
        arrow->setStyleSheet(QString());
    QString start;
    if (atTime)
        start += 'H';
    if (delayed)
        start += 'M';
    if (byTemperature)
        start += 'T';
    if (start.isEmpty() || stopAtTime == stopDelay)
        return;
    arrow->setStyleSheet(
        QString("image: url(:/Pictures/confArrow_%1_%2.png)").arg(start, stopAtTime ? "H" : "M"));
}

void MainWindow::ClearConfigurationTab()
{
    using namespace ConfigPage;
    formRecord = RecordKey();
    for (QLineEdit *edit :
         {configUi->m_lineEditConfDeviceName, configUi->m_lineEditConfFirmwareVersion,
          configUi->m_lineEditConfDeviceSerial, configUi->m_lineEditConfDeviceDescription})
        edit->clear();
    for (Channel channel : {Channel::IntTemp, Channel::Hum, Channel::ExtTemp})
        for (const AlarmLevel &level : Alarms(configUi, channel).levels) {
            level.enable->setChecked(false);
            level.value->setValue(0);
        }
    const QDateTime zero(QDate(2000, 1, 1), QTime(0, 0), Qt::LocalTime);
    for (const AlarmLevel &level : Alarms(configUi, Channel::IntTemp).levels) {
        level.delay->setDateTime(zero);
        level.total->setDateTime(zero);
    }
    configUi->m_dateTimeEditConfStartDelay->setDateTime(zero);
    configUi->m_dateTimeEditConfInterval->setDateTime(zero);
    configUi->m_dateTimeEditConfStopDelay->setDateTime(StopDelayEditValue(0));
    for (QCheckBox *box : {configUi->m_checkBoxConfStartTime, configUi->m_checkBoxConfStopTime,
                           configUi->m_checkBoxConfStartDelay, configUi->m_checkBoxConfStartTemp,
                           configUi->m_checkBoxConfStopDelay})
        box->setChecked(false);
    configUi->m_spinBoxConfStartTemp->setValue(0);
    configUi->m_dateTimeEditConfStartTempDelay->setTime(QTime(0, 0));
    configUi->m_labelConfDurationMax->clear();
    configUi->m_progressBarMem->setValue(0);
    configUi->m_progressBarMem->setFormat(tr("Memory Used:"));
    configUi->m_labelConfStartStopArrow->clear();
    configUi->m_labelConfStartStopArrow->setStyleSheet(QString());
    configUi->m_labelProgressBar->clear();
    configUi->m_lineEditConfCurrentTrip->clear();
    configUi->m_lineEditConfMaxTrip->clear();
    ui->m_actionProgramLogger->setEnabled(false);
    configUi->m_labelCalCert->hide();
    configUi->m_labelQualityReport->hide();
    configUi->m_dateEditConfCalDate->setDate(QDate(2000, 1, 1));
    configUi->m_dateEditConfCalDue->setDate(QDate(2000, 1, 1));
    productionTab->ForgetLogger();
    configUi->m_labelBatt->setStyleSheet(QString());
    configUi->m_labelBatt->hide();
    configUi->m_pushButtonConfigureLogger->setEnabled(true);
    configUi->m_pushButtonConfigureLogger->setText(tr("Configure"));
    ui->m_pushButtonCalOffsetConf->setEnabled(true);
    configUi->m_lineEditConfPassword->clear();
    configUi->m_checkBoxConfStatementOfAccuracy->hide();
    ui->m_tableWidgetCal->clear();
    ui->m_tableWidgetCal->setRowCount(0);
    ui->m_tableWidgetCal->setColumnCount(0);
    progressBar->setStyleSheet(QString());
    progressBar->setValue(0);
    SetProgressText(QString());
}

void MainWindow::MirrorCalibration()
{
    const SettingsRecord &settings = mainApp->settings;
    ui->m_pushButtonCalSave->setEnabled(!ui->m_lineEditCalId->text().isEmpty());
    ui->m_lineEditCalReportLoggerPath->setText(settings.calRepLoggerPath);
    ui->m_lineEditCalReportPdfPath->setText(settings.calRepPdfPath);
    ui->m_pushButtonCalRepPdf->setEnabled(!settings.calRepPdfPath.isEmpty() &&
                                          QFileInfo(settings.calRepPdfPath).isDir());
    ui->m_lineEditCalReportRefFile->setText(settings.calRepRefFile);
    ui->m_lineEditCalReportRefFileHum->setText(settings.calRepRefFileHum);
    ui->m_lineEditCalReportStability->setText(QString::number(settings.calRepStability, 'f', 3));
    ui->m_lineEditCalReportNbPoints->setText(QString::number(settings.calRepNbPoints));
    ui->m_lineEditCalReportAccuracy->setText(QString::number(settings.calRepAccuracy, 'f', 2));
    ui->m_lineEditCalReportStabilityHum->setText(
        QString::number(settings.calRepStabilityHum, 'f', 3));
    ui->m_lineEditCalReportNbPointsHum->setText(QString::number(settings.calRepNbPointsHum));
    ui->m_lineEditCalReportAccuracyHum->setText(
        QString::number(settings.calRepAccuracyHum, 'f', 2));
    ui->m_checkBoxCalReportAutoSync->setChecked(settings.calRepAutoSync);
    ui->m_lineEditCalMergePathTemp->setText(settings.calMergePathTemp);
    ui->m_lineEditCalMergePathHum->setText(settings.calMergePathHum);
    ui->m_lineEditCalMergePathFinal->setText(settings.calMergePathFinal);
}
