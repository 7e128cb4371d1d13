#include "app/CMainApp.h"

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
        mainWindow->ShowStatus(text, kStatusSeconds);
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

void CMainApp::CheckUpdate()
{
    requestCalCoef = 0;
    requestCalDates = 0;
    requestCalCertInfo = 0;
    requestCalFile = 0;
    applyCalFile = 0;
    updateLines.clear();
    downloader->Download(ServerAddress::Get() + kVersionTextPath, Request::VersionText);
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

void CMainApp::ReceivedData(QByteArray *body, CDownloader::Request request, int status)
{
    const bool ok = status == kHttpOk;
    switch (request) {
    case Request::VersionText:
        if (ok)
            CheckVersion(*body);
        break;
    case Request::CalCoef:
        ReceivedCalCoef(*body, ok);
        break;
    case Request::CalCertificate:
        ReceivedCalCertificate(*body, ok);
        break;
    case Request::CalCertRecord:
        ReceivedCalCertRecord(*body, ok);
        break;
    case Request::CalCertUpdate:
        ReceivedCalCertUpdate(ok);
        break;
    case Request::CalFile:
        ReceivedCalFile(*body, status);
        break;
    case Request::Unknown:
        break;
    }
}

void CMainApp::ReceivedCalCoef(const QByteArray &body, bool ok)
{
    if (!requestCalCoef)
        return;
    requestCalCoef = 0;
    QString text;
    if (!ok || !body.startsWith("[Settings]") || !ServerText::ToPlainText(body, text))
        return;
    QTemporaryFile reply;
    if (!reply.open() || reply.write(body) != body.size() || !reply.flush() ||
        !CFile::ReadCalibration(reply.fileName(), &settings))
        return;
    QMessageBox::information(
        mainWindow, DialogTitle(),
        tr("New calibration coeficient have been downloaded and will be transfered into the uJar "
           "during the next configuration.\n") +
            tr("The new calibration date is: %1\n")
                .arg(settings.cal.calDate.toString("dd/MM/yyyy")) +
            tr("The due calibration date is: %1").arg(settings.cal.calDue.toString("dd/MM/yyyy")),
        QMessageBox::Ok);
}

// The certificate's dates go to the configuration tab; a configuration waiting for them is
// dropped when none came.
void CMainApp::ReceivedCalCertificate(const QByteArray &body, bool ok)
{
    if (!requestCalDates)
        return;
    requestCalDates = 0;
    if (mainWindow == nullptr)
        return;
    if (!ok) {
        mainWindow->flagConfigureAfterCalDates = 0;
        ShowServerStatus(tr("The calibration certificate could not be downloaded."));
        return;
    }
    mainWindow->SetCalibrationDates(QString::fromUtf8(body));
}

// Any failure leaves calFileNotFound set, so that nothing goes on with the old calibration.
void CMainApp::ReceivedCalFile(const QByteArray &body, int status)
{
    if (!requestCalFile)
        return;
    requestCalFile = 0;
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
    if (!apply)
        return;
    mainWindow->SetCalibrationToLogger();
    QMessageBox::information(mainWindow, DialogTitle(),
                             tr("New calibration coeficient have been downloaded and will be "
                                "transfered into the logger during the next configuration."),
                             QMessageBox::Ok);
}
