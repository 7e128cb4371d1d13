// The calibration tab: points of the calibration record, calibration files, clearing a
// logger's calibration, certificate dates, report settings and merging of recordings.
#include "mainwindow/MainWindow.h"

#include "app/AccessRights.h"
#include "app/CFile.h"
#include "dialogs/DialogTitle.h"
#include "hub/CMainApp.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

constexpr int kStatusSeconds = 10;
constexpr int kMinimumPoints = 3;

} // namespace

void MainWindow::on_m_lineEditCalId_editingFinished()
{
    mainApp->settings.cal.sensorId = ui->m_lineEditCalId->text();
    CFile::SaveSettings(&mainApp->settings);
}

void MainWindow::on_m_spinBoxCalNbPoints_valueChanged(int value)
{
    CalibrationRecord &cal = mainApp->settings.cal;
    const bool temperature = ui->m_radioButtonCalTemp->isChecked();
    int &count = temperature ? cal.calNbPoint : cal.calNbPointHum;
    double *references = temperature ? cal.calRef : cal.calRefHum;
    double *loggerValues = temperature ? cal.calLogg : cal.calLoggHum;
    const int points =
        value == 0 ? 0 : qMin(qMax(value, kMinimumPoints), CalibrationRecord::TableSize);
    for (int i = qMax(count, 0); i < points; ++i) {
        references[i] = 0;
        loggerValues[i] = 0;
    }
    count = points;
    CFile::SaveSettings(&mainApp->settings);
}

void MainWindow::on_m_tableWidgetCal_itemChanged(QTableWidgetItem *item)
{
    const int row = item->row();
    if (row < 0 || row >= CalibrationRecord::TableSize)
        return;
    CalibrationRecord &cal = mainApp->settings.cal;
    const bool temperature = ui->m_radioButtonCalTemp->isChecked();
    const bool reference = item->column() == 0;
    double *values = temperature ? (reference ? cal.calRef : cal.calLogg)
                                 : (reference ? cal.calRefHum : cal.calLoggHum);
    values[row] = item->text().toDouble();
    CFile::SaveSettings(&mainApp->settings);
}

void MainWindow::on_m_pushButtonCalMatch_clicked()
{
    if (Permits(Right::Configure))
        GetCalibrationFromServer(mainApp->CurrentRecord(), ServerRequests::ShowCalibration);
}

void MainWindow::on_m_pushButtonCalSet_clicked()
{
    ui->m_pushButtonCalSet->setChecked(true);
    SetCalibrationToLogger();
}

// The sequence takes its logger, and the configuration tab's content, at the click.
void MainWindow::on_m_pushButtonCalGetSetConf_clicked()
{
    if (!Permits(Right::Configure))
        return;
    calAct = TakeShownLogger();
    if (calAct)
        calState = 10;
}

void MainWindow::on_m_pushButtonCalSave_clicked()
{
    SettingsRecord &settings = mainApp->settings;
    if (RefusesOutput(settings.CalHomePath))
        return;
    ui->m_pushButtonCalSet->setChecked(false);
    settings.cal.calDate = ui->m_dateEditCalDate->date();
    settings.cal.calDue = ui->m_dateEditCalDue->date();
    if (!CFile::SaveCalibration(&settings, true))
        ShowStatus(tr("The calibration file could not be saved in: ") + settings.CalHomePath,
                   kStatusSeconds);
}

// A chosen calibration file into the record; false when the dialog was cancelled.
bool MainWindow::OpenCalibrationFile(const QString &folder)
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("%1 Calibration Files Open").arg(kApplicationName), folder, "*.ini");
    if (path.isEmpty())
        return false;
    SettingsRecord &settings = mainApp->settings;
    if (!CFile::ReadCalibration(path, &settings)) {
        ShowStatus(tr("The calibration file could not be read: ") + path, kStatusSeconds);
        return false;
    }
    settings.calFileName = path.mid(path.lastIndexOf('/') + 1).remove(".ini");
    return true;
}

void MainWindow::on_m_pushButtonCalOpen_clicked()
{
    ui->m_pushButtonCalSet->setChecked(false);
    OpenCalibrationFile(mainApp->settings.CalHomePath);
}

// The file goes into the record shown when the action was asked for, found again by its key once
// the file dialog has closed.
void MainWindow::on_m_actionOpenCalibrationFile_triggered()
{
    const LoggerRecord *asked = mainApp->CurrentRecord();
    const RecordKey key = asked != nullptr ? RecordKey::Of(*asked) : RecordKey();
    if (!Permits(Right::Configure) || !OpenCalibrationFile(mainApp->settings.HomePath) ||
        mainApp->settings.calFileName.isEmpty() || key.IsEmpty())
        return;
    LoggerRecord *record = FindAgain(key);
    if (record == nullptr) {
        ShowStatus(tr("The logger %1 is no longer connected: nothing was written to it.")
                       .arg(key.logger.serial),
                   kStatusSeconds);
        return;
    }
    if (!SetCalibrationToLogger(*record, CalibrationWithTabDates()))
        return;
    QMessageBox::information(this, DialogTitle(),
                             tr("New calibration coeficient will be transfered into the logger "
                                "during the next configuration."),
                             QMessageBox::Ok);
}

void MainWindow::on_m_pushButtonCalClear_clicked()
{
    ui->m_pushButtonCalSet->setChecked(false);
    LoggerRecord *record = mainApp->CurrentRecord();
    if (record == nullptr || !Permits(Right::Configure))
        return;
    VisitVxlModel(*record, [](auto &model) { model.ClearCalibration(); });
    if (FamilyHas(record->modelCode, &LoggerFamily::storedCalibration)) {
        // The tab's table shows the calibration the image keeps: it empties with it.
        mainApp->settings.cal.calNbPoint = 0;
        ui->m_tableWidgetCal->setRowCount(0);
        ui->m_tableWidgetCal->setColumnCount(0);
        CFile::SaveSettings(&mainApp->settings);
    }
    ShowStatus(tr("Clear Calibration from the logger: ") + record->serial, kStatusSeconds);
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

void MainWindow::on_m_tabWidgetCalibration_currentChanged(int)
{
    ui->m_pushButtonCalSet->setChecked(false);
    RefreshUi();
}

// Get, set and configure: the calibration file is asked for the logger taken at the click, and
// once its request has its outcome the calibration it brought goes into that logger's image, which
// is then configured with the tab's content the click took, whichever logger is shown by then. An
// oTub's calibration comes from its image.
void MainWindow::ServeCalibrationSequence()
{
    if (calState == 10) {
        calState = 0;
        LoggerRecord *record = calAct ? FindAgain(*calAct) : nullptr;
        if (record == nullptr)
            return SayCalibrationSequenceGone();
        mainApp->requests->Forget(calRequest);
        mainApp->settings.calFileName.clear();
        calRequest = GetCalibrationFromServer(record, ServerRequests::ShowCalibration |
                                                          ServerRequests::Awaited);
        calState = 20;
        return;
    }
    if (calState != 20)
        return;
    CalibrationRecord calibration = mainApp->settings.cal;
    if (calRequest != 0) {
        const ServerRequests::Outcome outcome =
            mainApp->requests->TakeOutcome(calRequest, &calibration);
        if (outcome == ServerRequests::Outcome::Open)
            return;
        calRequest = 0;
        if (outcome != ServerRequests::Outcome::Found) {
            calState = 0;
            return;
        }
    } else if (mainApp->settings.calFileName.isEmpty()) {
        calState = 0;
        return;
    }
    calState = 0;
    LoggerRecord *record = calAct ? FindAgain(*calAct) : nullptr;
    if (record == nullptr)
        return SayCalibrationSequenceGone();
    ui->m_pushButtonCalSet->setChecked(true);
    if (SetCalibrationToLogger(*record, calibration))
        ConfigureLogger(*calAct);
}

void MainWindow::SayCalibrationSequenceGone()
{
    if (calAct)
        ShowStatus(GoneText(*calAct), kStatusSeconds);
}
