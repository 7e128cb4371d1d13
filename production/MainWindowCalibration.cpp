// The main window's calibration requests: calibration from the server or an oTub image,
// calibration into a logger's image, and the latest calibration certificate.
#include "mainwindow/MainWindow.h"

#include "app/AccessRights.h"
#include "dialogs/DialogTitle.h"
#include "hub/CMainApp.h"
#include "loggers/CalibrationImage.h"
#include "loggers/Families.h"
#include "loggers/ModelDispatch.h"
#include "report/LoggerName.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QMessageBox>

namespace {

constexpr int kStatusSeconds = 10;

} // namespace

// Returns 0 in three cases: a null record; a family with stored calibration, whose calibration is
// read at once from the image into the settings record; and a family with neither flag. Only the
// tak branch returns a server request's ticket.
quint64 MainWindow::GetCalibrationFromServer(LoggerRecord *record,
                                             ServerRequests::FollowUps followUps)
{
    if (record == nullptr)
        return 0;
    QByteArray *image = ModelImage(*record);
    SettingsRecord &settings = mainApp->settings;
    quint64 ticket = 0;
    if (FamilyHas(record->modelCode, &LoggerFamily::storedCalibration) && image != nullptr) {
        CalibrationRecord &cal = settings.cal;
        // The sensor id is read and shown before the rest of the record is read from the image.
        cal.sensorId = CalibrationImage::OTubSensorId(*image);
        ui->m_lineEditCalId->setText(cal.sensorId);
        CalibrationImage::ReadOTub(*image, cal);
        ShowCalibrationRecordDates();
        // A non-empty file name here marks that the calibration is already in the settings record
        // when no ticket is returned.
        settings.calFileName = tr("Data Logger");
        ShowStatus(tr("Get Calibration file from the server: ") + cal.sensorId + ".ini",
                   kStatusSeconds);
    } else if (FamilyHas(record->modelCode, &LoggerFamily::tak)) {
        // followUps is handed to the request unchanged.
        ticket = mainApp->RequestCalibrationFile(*record, followUps);
        ShowStatus(tr("Get Calibration file from the server: ") + record->serial + ".ini",
                   kStatusSeconds);
    }
    RefreshUi();
    return ticket;
}

void MainWindow::ShowCalibrationRecordDates()
{
    ui->m_dateEditCalDate->setDate(mainApp->settings.cal.calDate);
    ui->m_dateEditCalDue->setDate(mainApp->settings.cal.calDue);
}

void MainWindow::ShowCalibration(const CalibrationRecord &calibration)
{
    // Stores the calibration as the settings record and names its file after the sensor id, such
    // as "S12.ini"; no widget is touched here.
    mainApp->settings.cal = calibration;
    mainApp->settings.calFileName = calibration.sensorId + ".ini";
}

const CalibrationRecord &MainWindow::CalibrationWithTabDates()
{
    CalibrationRecord &cal = mainApp->settings.cal;
    // The tab's date fields overwrite the record's dates, so the reference returned is the
    // settings record itself with those dates.
    cal.calDate = ui->m_dateEditCalDate->date();
    cal.calDue = ui->m_dateEditCalDue->date();
    return cal;
}

bool MainWindow::SetCalibrationToLogger()
{
    LoggerRecord *record = mainApp->CurrentRecord();
    return record != nullptr && SetCalibrationToLogger(*record, CalibrationWithTabDates());
}

// The box of the statement mark follows the image only while the form shows that record.
bool MainWindow::SetCalibrationToLogger(LoggerRecord &record, const CalibrationRecord &calibration)
{
    // The Configure right is checked before anything else; a refusal writes nothing.
    if (!Permits(Right::Configure))
        return false;
    // A calibration with more points than CalibrationImage::kMaxPoints is refused with a status
    // naming its count.
    if (!CalibrationImage::Holds(calibration)) {
        ShowStatus(tr("Calibration ERROR for %1: %2 points, a logger holds at most %3.")
                       .arg(LoggerName(record))
                       .arg(calibration.calNbPoint)
                       .arg(CalibrationImage::kMaxPoints),
                   kStatusSeconds);
        return false;
    }
    QByteArray *image = ModelImage(record);
    // No image, or a failed write, returns false without a status message.
    if (image == nullptr || !CalibrationImage::Write(*image, record.modelCode, calibration))
        return false;
    // Compared by address: only the record the form shows has its statement box unchecked.
    if (&record == FormRecord())
        configUi->m_checkBoxConfStatementOfAccuracy->setChecked(false);
    ShowStatus(tr("Set Calibration to the logger: ") + record.serial, kStatusSeconds);
    return true;
}

void MainWindow::TakeCalibrationFile(const RecordKey &key, const CalibrationRecord &calibration,
                                     ServerRequests::FollowUps followUps)
{
    LoggerRecord *record = mainApp->FindRecord(key);
    // The logger may have gone while the request was open; its serial is told instead.
    if (record == nullptr)
        return ShowStatus(GoneText(key.logger.serial), kStatusSeconds);
    // Showing and applying are separate flags: a shown calibration is stored even when it is not
    // applied.
    if (followUps & ServerRequests::ShowCalibration)
        ShowCalibration(calibration);
    if (!(followUps & ServerRequests::ApplyCalibration) ||
        !SetCalibrationToLogger(*record, calibration))
        return;
    // The message follows only a calibration that was asked to be applied and was written.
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
        return ShowStatus(GoneText(key.logger.serial), kStatusSeconds);
    // Coefficients are always applied; the message adds their calibration and due dates.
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
    // ApplyCalibration asks TakeCalibrationFile to write the fetched file into the logger; a
    // calibration kept in the image is read at once and is not written.
    ui->m_pushButtonCalSet->setChecked(false);
    GetCalibrationFromServer(mainApp->CurrentRecord(), ServerRequests::ApplyCalibration);
}
