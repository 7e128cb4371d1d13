#include "hub/CMainApp.h"

#include "app/CFile.h"
#include "app/ServerText.h"
#include "dialogs/DialogTitle.h"
#include "mainwindow/MainWindow.h"
#include "platform/ServerAddress.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

using Request = CDownloader::Request;

namespace {

const char *const kVersionTextPath = "/app/Windows/TalverinUpdate.txt";
// The upgrade tool that earlier versions downloaded and started.
const char *const kLeftoverUpgradeTool = "vUpgrade.exe";
constexpr int kHttpOk = 200;
constexpr int kHttpNotFound = 404;
constexpr int kStatusSeconds = 10;

} // namespace

void CMainApp::ShowServerStatus(const QString &text)
{
    if (mainWindow)
        mainWindow->ShowRoutineStatus(text, kStatusSeconds);
}

QString CMainApp::UpgradeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/Talverin/Talverin Manager/upgrade";
}

void CMainApp::RemoveLeftoverUpgradeTool()
{
    QFile::remove(QDir(UpgradeFolder()).filePath(kLeftoverUpgradeTool));
}

// The requests of loggers stay open: each reply is matched to its own request.
void CMainApp::CheckUpdate()
{
    updateLines.clear();
    requests->Send(ServerAddress::Get() + kVersionTextPath, Request::VersionText);
}

void CMainApp::CheckVersion(const QByteArray &body)
{
    updateLines = QString::fromUtf8(body).split('\n');
    QString serverVersion;
    const int packed = ServerText::AnnouncedVersion(updateLines, &serverVersion);
    if (packed < 0)
        return;
    serverVersionNumber = packed;
    appVersionNumber = ServerText::PackedVersion(TALVERIN_VERSION);
    if (serverVersionNumber == appVersionNumber)
        return;
    const auto answer =
        QMessageBox::question(mainWindow, DialogTitle(),
                              tr("This new version is available: ") + serverVersion + "\n " +
                                  tr("Do you want this upgrade ?"),
                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (answer != QMessageBox::Ok)
        return;
    QMessageBox::information(
        mainWindow, DialogTitle(),
        tr("To upgrade to version %1, install it from your distribution's packages or from the "
           "project's release. The program does not download or start an upgrade itself.")
            .arg(serverVersion),
        QMessageBox::Ok);
}

// Every reply is taken only for the open request it answers, and only while the logger it was
// asked for is connected; the handlers act on that logger, whichever is current.
void CMainApp::ReceivedData(QByteArray *body, CDownloader::Request request, int status)
{
    LoggerIdentity logger;
    if (!requests->Take(request, downloader->ticket, &logger))
        return DropReply();
    const bool ok = status == kHttpOk;
    if (request == Request::VersionText) {
        if (ok)
            CheckVersion(*body);
        return;
    }
    LoggerRecord *record = FindLogger(logger);
    if (record == nullptr)
        return DropReply();
    switch (request) {
    case Request::CalCoef:
        return ReceivedCalCoef(*body, ok, *record);
    case Request::CalCertificate:
        return ReceivedCalCertificate(*body, ok, *record);
    case Request::CalCertRecord:
        return ReceivedCalCertRecord(*body, ok, *record);
    case Request::CalCertUpdate:
        return ReceivedCalCertUpdate(ok, *record);
    case Request::CalFile:
        return ReceivedCalFile(*body, status, *record);
    default:
        return;
    }
}

// A reply to a request given up (time-out, its logger gone, a newer request) changes nothing.
void CMainApp::DropReply()
{
    givenUpTicket = downloader->ticket;
    ShowServerStatus(
        tr("The server's reply %1 came after its request was given up and was dropped.")
            .arg(downloader->url.fileName()));
}

void CMainApp::ShowDropReason(const QString &reason)
{
    if (downloader->ticket != givenUpTicket)
        ShowServerStatus(reason);
}

// The file's coefficients, point count and dates go into the oTub's image, which the next
// configuration writes to it.
void CMainApp::ReceivedCalCoef(const QByteArray &body, bool ok, LoggerRecord &record)
{
    QString text;
    if (!ok || !body.startsWith("[Settings]") || !ServerText::ToPlainText(body, text))
        return;
    QTemporaryFile reply;
    if (!reply.open() || reply.write(body) != body.size() || !reply.flush() ||
        !CFile::ReadCalibration(reply.fileName(), &settings))
        return;
    if (mainWindow != nullptr) {
        mainWindow->ShowCalibrationRecordDates();
        if (!mainWindow->SetCalibrationToLogger(&record))
            return;
    }
    QMessageBox::information(
        mainWindow, DialogTitle(),
        tr("New calibration coeficient have been downloaded and will be transfered into the uJar "
           "during the next configuration.\n") +
            tr("The new calibration date is: %1\n")
                .arg(settings.cal.calDate.toString("dd/MM/yyyy")) +
            tr("The due calibration date is: %1").arg(settings.cal.calDue.toString("dd/MM/yyyy")),
        QMessageBox::Ok);
}

// The certificate's dates go to its logger; a configuration waiting for them is dropped when
// none came.
void CMainApp::ReceivedCalCertificate(const QByteArray &body, bool ok, LoggerRecord &record)
{
    if (mainWindow == nullptr)
        return;
    if (!ok) {
        mainWindow->flagConfigureAfterCalDates = 0;
        ShowServerStatus(tr("The calibration certificate could not be downloaded."));
        return;
    }
    mainWindow->SetCalibrationDates(QString::fromUtf8(body), record);
}

// Any failure leaves calFileNotFound set, so that nothing goes on with the old calibration.
void CMainApp::ReceivedCalFile(const QByteArray &body, int status, LoggerRecord &record)
{
    const bool apply = applyCalFile;
    applyCalFile = 0;
    QString text;
    const bool isText = ServerText::ToPlainText(body, text);
    if (status == kHttpNotFound || (status == kHttpOk && text.contains("404 Not Found"))) {
        ShowServerStatus(tr("Calibration file not found on the server."));
        calFileNotFound = kCalFileMissing;
        return;
    }
    static const QRegularExpression sensorId("^sensorId=\\S", QRegularExpression::MultilineOption);
    if (status != kHttpOk || !isText || !sensorId.match(text).hasMatch()) {
        ShowServerStatus(tr("The calibration file could not be downloaded."));
        calFileNotFound = kCalFileUnusable;
        return;
    }
    if (mainWindow == nullptr || !mainWindow->LoadCalibrationBySensorId(text)) {
        calFileNotFound = kCalFileUnusable;
        return;
    }
    calFileNotFound = 0;
    if (!apply || !mainWindow->SetCalibrationToLogger(&record))
        return;
    QMessageBox::information(mainWindow, DialogTitle(),
                             tr("New calibration coeficient have been downloaded and will be "
                                "transfered into the logger during the next configuration."),
                             QMessageBox::Ok);
}
