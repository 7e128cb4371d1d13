#include "mainwindow/MainWindow.h"

#include "dialogs/DialogTitle.h"
#include "hub/CMainApp.h"
#include "loggers/Families.h"
#include "loggers/ModelDispatch.h"
#include "loggers/form/ConfigPage.h"
#include "mainwindow/AccessGates.h"
#include "mainwindow/StatusProgress.h"
#include "production/ProductionTab.h"
#include "ui_MainWindow.h"
#include "useradmin/CUserAdmin.h"

#include <QFileInfo>
#include <QMessageBox>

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

    ui->m_groupBoxConfAlarm->setEnabled(hasLoggers);
    ui->m_groupBoxConfGeneral->setEnabled(hasLoggers);
    for (QWidget *widget : {static_cast<QWidget *>(ui->m_pushButtonCalDateUpdate),
                            static_cast<QWidget *>(ui->m_comboBoxCalDateUpdate)}) {
        widget->setVisible(settings.modeCalDateUpdateEnable != 0);
        widget->setEnabled(!settings.flagAutoUpgradeDisable);
    }
    const bool batch = mainApp->selected.size() > 1;
    for (QAction *action :
         {ui->m_actionExportBatchText, ui->m_actionExportBatchExcel, ui->m_actionExportBatchPdf})
        action->setVisible(batch);

    if (record) {
        const void *identity = ModelIdentity(*record);
        if (identity != passwordRecord) {
            if (passwordAnswered == RecordKey::Of(*record))
                ui->m_lineEditConfPassword->setText(record->password);
            else if (ui->m_lineEditConfPassword->text() != record->password ||
                     record->password.isEmpty())
                ui->m_lineEditConfPassword->clear();
            passwordRecord = identity;
            passwordAnswered = RecordKey();
        }
        if (!record->password.isEmpty())
            ui->m_groupBoxConfAlarm->setEnabled(ui->m_lineEditConfPassword->text() ==
                                                record->password);
    } else {
        ui->m_actionGetCalibrationFromCloud->setVisible(false);
        ui->m_actionOpenCalibrationFile->setVisible(false);
        flagEditText = 0;
        ui->m_lineEditAddEditText2Graph->clear();
        ui->m_lineEditConfPassword->clear();
        passwordRecord = nullptr;
    }
    ui->m_checkBoxConfLedOnDemand->hide();
    ui->m_pushButtonConfLcdMenu->hide();
    ui->m_checkBoxConfTurnOff->hide();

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
        const bool editable =
            ui->m_lineEditConfDeviceSerial->text().right(6) == "000000" || settings.userMaintenance;
        ui->m_lineEditConfDeviceName->setReadOnly(!editable);
        ui->m_lineEditConfDeviceSerial->setReadOnly(!editable);
        ui->m_lineEditConfFirmwareVersion->setReadOnly(true);
        for (QLineEdit *edit : {ui->m_lineEditConfDeviceName, ui->m_lineEditConfDeviceSerial,
                                ui->m_lineEditConfFirmwareVersion})
            edit->setFrame(false);
        if (settings.userMaintenance)
            for (QWidget *widget : {static_cast<QWidget *>(ui->m_labelConfCurrentTrip),
                                    static_cast<QWidget *>(ui->m_lineEditConfCurrentTrip),
                                    static_cast<QWidget *>(ui->m_labelConfMaxTrip),
                                    static_cast<QWidget *>(ui->m_lineEditConfMaxTrip)})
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

    ui->m_dateTimeEditConfStartTime->setEnabled(ui->m_checkBoxConfStartTime->isChecked());
    ui->m_dateTimeEditConfStartDelay->setEnabled(ui->m_checkBoxConfStartDelay->isChecked());
    for (QWidget *widget : {static_cast<QWidget *>(ui->m_comboBoxConfStartTemp),
                            static_cast<QWidget *>(ui->m_dateTimeEditConfStartTempDelay),
                            static_cast<QWidget *>(ui->m_spinBoxConfStartTemp)})
        widget->setEnabled(ui->m_checkBoxConfStartTemp->isChecked());
    ui->m_dateTimeEditConfStopTime->setEnabled(ui->m_checkBoxConfStopTime->isChecked());
    ui->m_dateTimeEditConfStopDelay->setEnabled(ui->m_checkBoxConfStopDelay->isChecked());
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
        record->tor->ConfigToUi(ui, record);
        // A Tor logger is not configured through its volume.
        ui->m_pushButtonConfigureLogger->setEnabled(false);
        ui->m_actionProgramLogger->setEnabled(false);
        return;
    }
    const bool shown = VisitVxlModel(*record, [&](auto &model) { model.ConfigToUi(ui, record); });
    if (!shown)
        ClearConfigurationTab();
}

void MainWindow::FollowCheckBoxes()
{
    using namespace ConfigPage;
    for (Channel channel : {Channel::IntTemp, Channel::Hum, Channel::ExtTemp})
        for (const AlarmLevel &level : Alarms(ui, channel).levels) {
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
    QLabel *arrow = ui->m_labelConfStartStopArrow;
    arrow->setScaledContents(true);
    const bool atTime = ui->m_checkBoxConfStartTime->isChecked();
    const bool delayed = ui->m_checkBoxConfStartDelay->isChecked();
    const bool byTemperature = ui->m_checkBoxConfStartTemp->isChecked();
    const bool stopAtTime = ui->m_checkBoxConfStopTime->isChecked();
    const bool stopDelay = ui->m_checkBoxConfStopDelay->isChecked();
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
    for (QLineEdit *edit : {ui->m_lineEditConfDeviceName, ui->m_lineEditConfFirmwareVersion,
                            ui->m_lineEditConfDeviceSerial, ui->m_lineEditConfDeviceDescription})
        edit->clear();
    for (Channel channel : {Channel::IntTemp, Channel::Hum, Channel::ExtTemp})
        for (const AlarmLevel &level : Alarms(ui, channel).levels) {
            level.enable->setChecked(false);
            level.value->setValue(0);
        }
    const QDateTime zero(QDate(2000, 1, 1), QTime(0, 0), Qt::LocalTime);
    for (const AlarmLevel &level : Alarms(ui, Channel::IntTemp).levels) {
        level.delay->setDateTime(zero);
        level.total->setDateTime(zero);
    }
    ui->m_dateTimeEditConfStartDelay->setDateTime(zero);
    ui->m_dateTimeEditConfInterval->setDateTime(zero);
    ui->m_dateTimeEditConfStopDelay->setDateTime(StopDelayEditValue(0));
    for (QCheckBox *box :
         {ui->m_checkBoxConfStartTime, ui->m_checkBoxConfStopTime, ui->m_checkBoxConfStartDelay,
          ui->m_checkBoxConfStartTemp, ui->m_checkBoxConfStopDelay})
        box->setChecked(false);
    ui->m_spinBoxConfStartTemp->setValue(0);
    ui->m_dateTimeEditConfStartTempDelay->setTime(QTime(0, 0));
    ui->m_labelConfDurationMax->clear();
    ui->m_progressBarMem->setValue(0);
    ui->m_progressBarMem->setFormat(tr("Memory Used:"));
    ui->m_labelConfStartStopArrow->clear();
    ui->m_labelConfStartStopArrow->setStyleSheet(QString());
    ui->m_labelProgressBar->clear();
    ui->m_lineEditConfCurrentTrip->clear();
    ui->m_lineEditConfMaxTrip->clear();
    ui->m_actionProgramLogger->setEnabled(false);
    ui->m_labelCalCert->hide();
    ui->m_labelQualityReport->hide();
    ui->m_dateEditConfCalDate->setDate(QDate(2000, 1, 1));
    ui->m_dateEditConfCalDue->setDate(QDate(2000, 1, 1));
    productionTab->ForgetLogger();
    ui->m_labelBatt->setStyleSheet(QString());
    ui->m_labelBatt->hide();
    ui->m_pushButtonConfigureLogger->setEnabled(true);
    ui->m_pushButtonConfigureLogger->setText(tr("Configure"));
    ui->m_pushButtonCalOffsetConf->setEnabled(true);
    ui->m_lineEditConfPassword->clear();
    ui->m_checkBoxConfStatementOfAccuracy->hide();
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
