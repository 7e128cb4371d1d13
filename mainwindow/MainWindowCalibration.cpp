// The window's calibration routes: calibration into a logger's image, what the server's replies
// bring for a logger, the Logger menu's calibration actions and the certificate dates update.
#include "mainwindow/MainWindow.h"

#include "app/AccessRights.h"
#include "dialogs/DialogTitle.h"
#include "hub/CMainApp.h"
#include "loggers/CalibrationImage.h"
#include "loggers/ModelDispatch.h"
#include "production/CalibrationTab.h"
#include "report/LoggerName.h"
#include "ui_ConfigForm.h"

#include <QMessageBox>

namespace {

constexpr int kStatusSeconds = 10;

} // namespace

// The box of the statement mark follows the image only while the form shows that record.
bool MainWindow::SetCalibrationToLogger(LoggerRecord &record, const CalibrationRecord &calibration)
{
    if (!Permits(Right::Configure))
        return false;
    if (!CalibrationImage::Holds(calibration)) {
        ShowStatus(tr("Calibration ERROR for %1: %2 points, a logger holds at most %3.")
                       .arg(LoggerName(record))
                       .arg(calibration.calNbPoint)
                       .arg(CalibrationImage::kMaxPoints),
                   kStatusSeconds);
        return false;
    }
    QByteArray *image = ModelImage(record);
    if (image == nullptr || !CalibrationImage::Write(*image, record.modelCode, calibration))
        return false;
    if (&record == FormRecord())
        configUi->m_checkBoxConfStatementOfAccuracy->setChecked(false);
    ShowStatus(tr("Set Calibration to the logger: ") + record.serial, kStatusSeconds);
    return true;
}

void MainWindow::TellGone(const QString &name)
{
    ShowStatus(GoneText(name), kStatusSeconds);
}

// The calibration tab shows a file the user asked to see; the window writes one that is to go
// into its logger.
void MainWindow::TakeCalibrationFile(const RecordKey &key, const CalibrationRecord &calibration,
                                     ServerRequests::FollowUps followUps)
{
    LoggerRecord *record = mainApp->FindRecord(key);
    if (record == nullptr)
        return TellGone(key.logger.serial);
    if (!(followUps & ServerRequests::ApplyCalibration) ||
        !SetCalibrationToLogger(*record, calibration))
        return;
    QMessageBox::information(this, DialogTitle(),
                             tr("New calibration coeficient have been downloaded and will be "
                                "transfered into the logger during the next configuration.") +
                                 '\n' + tr("Logger: %1").arg(LoggerName(*record)),
                             QMessageBox::Ok);
}

void MainWindow::TakeCoefficients(const RecordKey &key, const CalibrationRecord &calibration)
{
    LoggerRecord *record = mainApp->FindRecord(key);
    if (record == nullptr)
        return TellGone(key.logger.serial);
    if (!SetCalibrationToLogger(*record, calibration))
        return;
    QMessageBox::information(
        this, DialogTitle(),
        tr("New calibration coeficient have been downloaded and will be transfered into the uJar "
           "during the next configuration.\n") +
            tr("The new calibration date is: %1\n")
                .arg(calibration.calDate.toString("dd/MM/yyyy")) +
            tr("The due calibration date is: %1").arg(calibration.calDue.toString("dd/MM/yyyy")) +
            '\n' + tr("Logger: %1").arg(LoggerName(*record)),
        QMessageBox::Ok);
}

void MainWindow::on_m_actionGetCalibrationDates_triggered()
{
    if (const LoggerRecord *record = mainApp->CurrentRecord())
        mainApp->RequestCalCertificate(*record, ServerRequests::ShowDates);
}

void MainWindow::on_m_actionGetCalibrationFromCloud_triggered()
{
    if (!Permits(Right::Configure))
        return;
    calibrationTab->ReleaseSet();
    calibrationTab->GetFromServer(mainApp->CurrentRecord(), ServerRequests::ApplyCalibration);
}

// The file goes into the record shown when the action was asked for, found again by its key once
// the file dialog has closed.
void MainWindow::on_m_actionOpenCalibrationFile_triggered()
{
    const LoggerRecord *asked = mainApp->CurrentRecord();
    const RecordKey key = asked != nullptr ? RecordKey::Of(*asked) : RecordKey();
    if (!Permits(Right::Configure) || !calibrationTab->OpenFile(mainApp->settings.HomePath) ||
        mainApp->settings.calFileName.isEmpty() || key.IsEmpty())
        return;
    LoggerRecord *record = FindAgain(key);
    if (record == nullptr) {
        ShowStatus(tr("The logger %1 is no longer connected: nothing was written to it.")
                       .arg(key.logger.serial),
                   kStatusSeconds);
        return;
    }
    if (!SetCalibrationToLogger(*record, calibrationTab->RecordWithTabDates()))
        return;
    QMessageBox::information(this, DialogTitle(),
                             tr("New calibration coeficient will be transfered into the logger "
                                "during the next configuration."),
                             QMessageBox::Ok);
}

void MainWindow::on_m_pushButtonCalDateUpdate_clicked()
{
    const LoggerRecord *record = mainApp->CurrentRecord();
    if (record == nullptr || !Permits(Right::Configure))
        return;
    mainApp->UpdateCalCertDates(*record, configUi->m_comboBoxCalDateUpdate->currentIndex());
    calDateRecord = RecordKey::Of(*record);
    calDateCountdown = 2;
}

// The certificate is asked for the record whose dates were sent, never for a unit read since in
// its place: that one's readings stay as they are.
void MainWindow::FollowDatesUpdate()
{
    const LoggerRecord *record = FindAgain(calDateRecord);
    if (record == nullptr) {
        ShowStatus(tr("%1 was disconnected, closed or read afresh after its dates were sent: its "
                      "certificate was not asked for and nothing was configured.")
                       .arg(calDateRecord.logger.serial),
                   kStatusSeconds);
        return;
    }
    if (record->dataValid == 0)
        return ShowNotConfigured(record->serial);
    mainApp->RequestCalCertificate(*record,
                                   ServerRequests::ConfigureAfterDates | ServerRequests::ShowDates);
}
