/*
 * Handles the program's server traffic: the version check, the upgrade tool download, and the
 * dispatch of calibration replies. CheckUpdate asks for the version text. CheckVersion compares it
 * with the built version and, once the user agrees, asks for the tool; ReceivedUpgradeTool then
 * saves the tool in a hidden folder and starts it. ReceivedData matches each reply to its open
 * request through requests->Take and the downloader's ticket, and drops replies that answer
 * nothing open or whose logger is gone. DropReply records the dropped ticket so that
 * ShowDropReason stays silent for that reply.
 */
#include "app/CMainApp.h"

#include "app/CFile.h"
#include "app/ServerText.h"
#include "dialogs/DialogTitle.h"
#include "mainwindow/MainWindow.h"
#include "platform/Desktop.h"
#include "platform/HiddenFolder.h"
#include "platform/ServerAddress.h"
#include "platform/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

using Request = CDownloader::Request;

namespace {

const char *const kVersionTextPath = "/app/Windows/TalverinUpdate.txt";
const char *const kUpgradeToolPath = "/app/Windows/vUpgrade.exe";
constexpr int kHttpOk = 200;
constexpr int kHttpNotFound = 404;
// upgradeState holds this value only between the user's consent and the tool's reply.
constexpr int kUpgradeAwaited = 10;
// The number of seconds a status message stays shown.
constexpr int kStatusSeconds = 10;

QString UpgradeToolName()
{
    const QString path = kUpgradeToolPath;
    // Takes the last path component of kUpgradeToolPath; the same name is used to save the tool
    // and to remove it.
    return path.mid(path.lastIndexOf('/') + 1);
}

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
    // Removes a tool left from an earlier download; the result is ignored, so a missing file is
    // not an error.
    QFile::remove(QDir(UpgradeFolder()).filePath(UpgradeToolName()));
}

// The requests of loggers stay open: each reply is matched to its own request.
void CMainApp::CheckUpdate()
{
    // Clearing the state first means a tool reply from an earlier check is no longer awaited.
    upgradeState = 0;
    updateLines.clear();
    requests->Send(ServerAddress::Get() + kVersionTextPath, Request::VersionText);
}

void CMainApp::CheckVersion(const QByteArray &body)
{
    upgradeState = 0;
    updateLines = QString::fromUtf8(body).split('\n');
    QString serverVersion;
    // A negative result means the text announces no version, and nothing more happens.
    const int packed = ServerText::AnnouncedVersion(updateLines, &serverVersion);
    if (packed < 0)
        return;
    serverVersionNumber = packed;
    appVersionNumber = ServerText::PackedVersion(TALVERIN_VERSION);
    // Only equal packed numbers stop here, so any different server version leads to the offer.
    if (serverVersionNumber == appVersionNumber)
        return;
    const auto answer =
        QMessageBox::question(mainWindow, DialogTitle(),
                              tr("This new version is available: ") + serverVersion + "\n " +
                                  tr("Do you want this upgrade ?"),
                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (answer != QMessageBox::Ok)
        return;
    // split always returns at least one element, so removeFirst always has a line to drop.
    updateLines.removeFirst();
    // This is set before Send so that ReceivedUpgradeTool accepts the reply.
    upgradeState = kUpgradeAwaited;
    upgradeFileName = UpgradeToolName();
    requests->Send(ServerAddress::Get() + kUpgradeToolPath, Request::UpgradeTool);
}

// Every reply is taken only for the open request it answers, and only while the logger it was
// asked for is connected; the handlers act on that logger, whichever is current.
void CMainApp::ReceivedData(QByteArray *body, CDownloader::Request request, int status)
{
    LoggerIdentity logger;
    // Take fails when the reply answers no open request for this ticket; the reply is then
    // dropped. It also yields the identity of the logger the request was made for.
    if (!requests->Take(request, downloader->ticket, &logger))
        return DropReply();
    // Only HTTP 200 counts as success; ReceivedCalFile gets the raw status so it can tell a 404
    // apart.
    const bool ok = status == kHttpOk;
    // The version text and tool replies belong to no logger, so they are handled before any logger
    // lookup.
    if (request == Request::VersionText) {
        if (ok)
            CheckVersion(*body);
        return;
    }
    if (request == Request::UpgradeTool)
        return ReceivedUpgradeTool(*body, ok);
    // The logger is looked up by the identity stored with the request, not taken as the current
    // one.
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
    // Recording the ticket lets ShowDropReason skip a second message for this same reply.
    givenUpTicket = downloader->ticket;
    ShowServerStatus(
        tr("The server's reply %1 came after its request was given up and was dropped.")
            .arg(downloader->url.fileName()));
}

void CMainApp::ShowDropReason(const QString &reason)
{
    // A reason is shown only for a reply that DropReply has not already reported.
    if (downloader->ticket != givenUpTicket)
        ShowServerStatus(reason);
}

// The tool is kept in a private folder and started, with an argument list, only
// once the user has confirmed it by name and origin.
void CMainApp::ReceivedUpgradeTool(const QByteArray &body, bool ok)
{
    // Only a reply awaited since CheckVersion is taken. The state is cleared before any check, so
    // a later tool reply is ignored.
    if (upgradeState != kUpgradeAwaited)
        return;
    upgradeState = 0;
    if (!ok || body.isEmpty()) {
        ShowServerStatus(tr("The upgrade tool could not be downloaded."));
        return;
    }
    const QString folder = UpgradeFolder();
    const QString tool = QDir(folder).filePath(upgradeFileName);
    // The steps run in order: hide the folder, write the file, then limit it to the owner with
    // read, write and execute. Any failure removes whatever was written.
    if (!HiddenFolder::Hide(folder) || !WholeFile::Write(tool, body) ||
        !QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        QFile::remove(tool);
        ShowServerStatus(tr("The upgrade tool could not be saved."));
        return;
    }

    const QString server = ServerAddress::Get();
    const auto answer = QMessageBox::question(
        mainWindow, DialogTitle(),
        tr("The upgrade tool %1 was downloaded from %2.\nStart it now and close the program?")
            .arg(tool, server),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // If the user declines, or closes the dialog (the default is No), the saved tool is removed.
    if (answer != QMessageBox::Yes) {
        QFile::remove(tool);
        return;
    }
    // The tool gets the version text's URL and the application's name.
    const QStringList arguments = {server + kVersionTextPath, QCoreApplication::applicationName()};
    if (!Desktop::StartProgram(tool, arguments)) {
        ShowServerStatus(tr("The upgrade tool could not be started."));
        return;
    }
    // The program closes only after the tool has started.
    if (mainWindow)
        mainWindow->close();
}

// The file's coefficients, point count and dates go into the oTub's image, which the next
// configuration writes to it.
void CMainApp::ReceivedCalCoef(const QByteArray &body, bool ok, LoggerRecord &record)
{
    // Clearing upgradeState also makes a pending upgrade tool reply be ignored.
    upgradeState = 0;
    QString text;
    // The body must start with "[Settings]" and convert to plain text; otherwise nothing changes.
    if (!ok || !body.startsWith("[Settings]") || !ServerText::ToPlainText(body, text))
        return;
    // CFile::ReadCalibration reads from a file path, so the reply is written to a temporary file
    // and flushed first. The file is deleted when reply goes out of scope.
    QTemporaryFile reply;
    if (!reply.open() || reply.write(body) != body.size() || !reply.flush() ||
        !CFile::ReadCalibration(reply.fileName(), &settings))
        return;
    if (mainWindow != nullptr) {
        mainWindow->ShowCalibrationRecordDates();
        mainWindow->SetCalibrationToLogger(&record);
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
    // Without a main window nothing is done, and flagConfigureAfterCalDates is left as it is.
    if (mainWindow == nullptr)
        return;
    if (!ok) {
        // Clearing the flag drops the configuration that was waiting for these dates.
        mainWindow->flagConfigureAfterCalDates = 0;
        ShowServerStatus(tr("The calibration certificate could not be downloaded."));
        return;
    }
    mainWindow->SetCalibrationDates(QString::fromUtf8(body), record);
}

// Any failure leaves calFileNotFound set, so that nothing goes on with the old calibration.
void CMainApp::ReceivedCalFile(const QByteArray &body, int status, LoggerRecord &record)
{
    // applyCalFile is copied and cleared first, so every exit leaves it cleared.
    const bool apply = applyCalFile;
    applyCalFile = 0;
    QString text;
    const bool isText = ServerText::ToPlainText(body, text);
    // A 404 status, or a 200 page that reads "404 Not Found", counts as missing (kCalFileMissing);
    // every other failure is kCalFileUnusable.
    if (status == kHttpNotFound || (status == kHttpOk && text.contains("404 Not Found"))) {
        ShowServerStatus(tr("Calibration file not found on the server."));
        calFileNotFound = kCalFileMissing;
        return;
    }
    // Some line must start with "sensorId=" followed by a non-blank character; MultilineOption
    // lets ^ match at any line. The static expression is compiled once.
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
    // The flag is cleared only after the calibration has loaded.
    calFileNotFound = 0;
    // The message appears only when the request asked for the file to be applied and
    // SetCalibrationToLogger succeeds.
    if (!apply || !mainWindow->SetCalibrationToLogger(&record))
        return;
    QMessageBox::information(mainWindow, DialogTitle(),
                             tr("New calibration coeficient have been downloaded and will be "
                                "transfered into the logger during the next configuration."),
                             QMessageBox::Ok);
}
