// The main window's calibration requests: calibration from the server or an oTub image,
// calibration into the logger's image, and the latest calibration certificate.
#include "mainwindow/MainWindow.h"

#include "app/CFile.h"
#include "app/SafeFileName.h"
#include "dialogs/DialogTitle.h"
#include "hub/CMainApp.h"
#include "loggers/ModelDispatch.h"
#include "mainwindow/AccessRights.h"
#include "pdf/CPdf.h"
#include "platform/ServerAddress.h"
#include "production/CalibrationImage.h"
#include "ui_MainWindow.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

using Request = CDownloader::Request;

namespace {

constexpr int kStatusSeconds = 10;

bool IsTakFamily(quint16 modelCode)
{
    return modelCode == CTakMu::modelCode || modelCode == CTakLcd::modelCode ||
           modelCode == CTakLcdMu::modelCode;
}

// The sensor id of a calibration file: the text after "sensorId=" up to the line end; empty
// when it is missing or is not 1 to 32 letters, digits, "_" or "-".
QString SensorIdOfReply(const QString &reply)
{
    const QString key = "sensorId=";
    const int start = reply.indexOf(key);
    if (start < 0)
        return QString();
    const int end = reply.indexOf('\n', start);
    if (end < 0)
        return QString();
    QString id = reply.mid(start + key.size(), end - start - key.size());
    if (id.endsWith('\r'))
        id.chop(1);
    static const QRegularExpression valid("^[A-Za-z0-9_-]{1,32}$");
    return valid.match(id).hasMatch() ? id : QString();
}

} // namespace

void MainWindow::GetCalibrationFromServer()
{
    GetCalibrationFromServer(mainApp->CurrentRecord());
}

void MainWindow::GetCalibrationFromServer(LoggerRecord *record)
{
    if (record == nullptr)
        return;
    QByteArray *image = ModelImage(*record);
    SettingsRecord &settings = mainApp->settings;
    if (record->modelCode == CoTub::modelCode && image != nullptr) {
        CalibrationRecord &cal = settings.cal;
        cal.sensorId = CalibrationImage::OTubSensorId(*image);
        ui->m_lineEditCalId->setText(cal.sensorId);
        CalibrationImage::ReadOTub(*image, cal);
        ShowCalibrationRecordDates();
        settings.calFileName = tr("Data Logger");
        ShowStatus(tr("Get Calibration file from the server: ") + cal.sensorId + ".ini",
                   kStatusSeconds);
    } else if (IsTakFamily(record->modelCode)) {
        const QString file = SafeFileNameComponent(record->serial) + ".ini";
        mainApp->applyCalFile = 0;
        mainApp->calFileNotFound = 0;
        mainApp->requests->Send(ServerAddress::Get() + "/bramo/calCert/" +
                                    QString::fromLatin1(QUrl::toPercentEncoding(file)),
                                Request::CalFile, LoggerIdentity::Of(*record));
        ShowStatus(tr("Get Calibration file from the server: ") + record->serial + ".ini",
                   kStatusSeconds);
    }
    RefreshUi();
}

void MainWindow::ShowCalibrationRecordDates()
{
    ui->m_dateEditCalDate->setDate(mainApp->settings.cal.calDate);
    ui->m_dateEditCalDue->setDate(mainApp->settings.cal.calDue);
}

// The reply goes through a private temporary file, so that no file of the user's is
// overwritten; a file with more points than the image holds is refused.
bool MainWindow::LoadCalibrationBySensorId(const QString &reply)
{
    const QString id = SensorIdOfReply(reply);
    if (id.isEmpty()) {
        ShowStatus(tr("The calibration file names no valid sensor id."), kStatusSeconds);
        return false;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(id + ".ini");
    SettingsRecord loaded = mainApp->settings;
    if (!folder.isValid() || !CFile::WriteText(path, reply) ||
        !CFile::ReadCalibration(path, &loaded)) {
        ShowStatus(tr("The calibration file could not be read."), kStatusSeconds);
        return false;
    }
    if (loaded.cal.calNbPoint > CalibrationImage::kMaxPoints || loaded.cal.calNbPoint < 0) {
        ShowStatus(tr("Calibration ERROR: %1 points, a logger holds at most %2.")
                       .arg(loaded.cal.calNbPoint)
                       .arg(CalibrationImage::kMaxPoints),
                   kStatusSeconds);
        return false;
    }
    loaded.cal.calTableNbPoint =
        qBound(0, loaded.cal.calTableNbPoint, int(CalibrationRecord::TableSize));
    mainApp->settings.cal = loaded.cal;
    mainApp->settings.calFileName = id + ".ini";
    return true;
}

bool MainWindow::SetCalibrationToLogger()
{
    return SetCalibrationToLogger(mainApp->CurrentRecord());
}

bool MainWindow::SetCalibrationToLogger(LoggerRecord *record)
{
    if (record == nullptr || !Permits(Right::Configure))
        return false;
    QByteArray *image = ModelImage(*record);
    CalibrationRecord &cal = mainApp->settings.cal;
    if (cal.calNbPoint > CalibrationImage::kMaxPoints || cal.calNbPoint < 0) {
        ShowStatus(tr("Calibration ERROR: %1 points, a logger holds at most %2.")
                       .arg(cal.calNbPoint)
                       .arg(CalibrationImage::kMaxPoints),
                   kStatusSeconds);
        return false;
    }
    ui->m_checkBoxConfStatementOfAccuracy->setChecked(false);
    cal.calDate = ui->m_dateEditCalDate->date();
    cal.calDue = ui->m_dateEditCalDue->date();
    if (image != nullptr && record->modelCode == CoTub::modelCode)
        CalibrationImage::WriteOTub(*image, cal);
    else if (image != nullptr && IsTakFamily(record->modelCode))
        CalibrationImage::WriteTak(*image, record->modelCode, cal);
    ShowStatus(tr("Set Calibration to the logger: ") + record->serial, kStatusSeconds);
    return true;
}

void MainWindow::GetCalibrationCertificate()
{
    GetCalibrationCertificate(mainApp->CurrentRecord());
}

void MainWindow::GetCalibrationCertificate(const LoggerRecord *record)
{
    if (record == nullptr)
        return;
    mainApp->calFileNotFound = 0;
    mainApp->requests->Send(CPdf::CalCertUrl(SafeFileNameComponent(record->serial)),
                            Request::CalCertificate, LoggerIdentity::Of(*record));
}

void MainWindow::on_m_actionGetCalibrationDates_triggered()
{
    GetCalibrationCertificate();
}

void MainWindow::on_m_actionGetCalibrationFromCloud_triggered()
{
    if (!Permits(Right::Configure))
        return;
    ui->m_pushButtonCalSet->setChecked(false);
    GetCalibrationFromServer();
    mainApp->applyCalFile = 1;
}
