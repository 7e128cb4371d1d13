#include "hub/CMainApp.h"

#include "app/CFile.h"
#include "app/ServerText.h"
#include "app/StatusSeconds.h"
#include "app/UserStore.h"
#include "loggers/CalibrationImage.h"
#include "loggers/ModelDispatch.h"
#include "platform/ServerAddress.h"
#include "report/LoggerName.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

using Request = CDownloader::Request;

namespace {

const char *const kVersionTextPath = "/app/Windows/TalverinUpdate.txt";
// The upgrade tool that earlier versions downloaded and started.
const char *const kLeftoverUpgradeTool = "vUpgrade.exe";
constexpr int kHttpOk = 200;
constexpr int kHttpNotFound = 404;

// The requests a logger sends by itself when it is read, which nobody waits for: their failure
// to reach the server is told once for all of them.
bool SentByItself(const ServerRequests::Request &request)
{
    switch (request.kind) {
    case Request::CalCertificate:
        return !request.followUps;
    case Request::CalCertRecord:
    case Request::CalCoef:
        return true;
    case Request::CalCertUpdate:
        return !(request.followUps & ServerRequests::DatesSent);
    default:
        return false;
    }
}

} // namespace

void CMainApp::ShowServerStatus(const QString &text)
{
    emit RoutineStatus(text, kStatusSeconds);
}

// Once to each login: a notice raised while nobody is logged in is the next login's.
void CMainApp::TellServerUnreachable()
{
    if (serverUnreachableToldTo == userStore->Audience())
        return;
    serverUnreachableToldTo = userStore->Audience();
    emit ServerUnreachable(ServerAddress::Get());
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

// Another version than this one is told, newer or older; the window asks the user about it. A
// version text that names none is told as such.
void CMainApp::CheckVersion(const QByteArray &body)
{
    updateLines = QString::fromUtf8(body).split('\n');
    QString serverVersion;
    const int packed = ServerText::AnnouncedVersion(updateLines, &serverVersion);
    if (packed < 0) {
        ShowServerStatus(tr("The update check failed: the server's version text %1 names no "
                            "version.")
                             .arg(ServerAddress::Get() + kVersionTextPath));
        return;
    }
    serverVersionNumber = packed;
    appVersionNumber = ServerText::PackedVersion(TALVERIN_VERSION);
    if (serverVersionNumber != appVersionNumber)
        emit NewVersionAnnounced(serverVersion, serverVersionNumber > appVersionNumber);
}

// Every reply is taken only for the open request it answers, and only while the record it was
// asked for is listed (the same reading of its logger: a unit read afresh under the same serial is
// another record); the handlers act on that record, whichever is current, and do what the request
// asked of its reply.
void CMainApp::ReceivedData(const CDownloader::Reply &reply)
{
    const Request request = reply.request;
    const int status = reply.status;
    ServerRequests::Request asked;
    const bool taken = requests->Take(request, reply.ticket, status != 0, &asked);
    if (!taken) {
        // Its request is answered, or is to be, by another send of it, whose reply tells it.
        if (requests->Untold(reply.ticket)) {
            givenUpTicket = reply.ticket;
            return;
        }
        RecordKey removed;
        RecordKey renamedTo;
        if (!requests->RemovedWith(reply.ticket, &removed, &renamedTo))
            return DropReply(reply);
        return DropReply(reply, &removed, renamedTo);
    }
    takenTicket = reply.ticket;
    takenFor = asked.record;
    if (!reply.Unanswered())
        serverUnreachableToldTo = kToldNobody;
    const bool ok = status == kHttpOk;
    // Every answer to the update check is told once, for what it is: a version, a text that names
    // none, an error status, nothing at all; a reply dropped, by its reason (ShowDropReason).
    if (request == Request::VersionText) {
        if (ok)
            CheckVersion(reply.body);
        else if (reply.Unanswered())
            TellServerUnreachable();
        else if (reply.dropReason.isEmpty())
            ShowServerStatus(tr("The update check at the server %1 failed: %2.")
                                 .arg(ServerAddress::Get(), reply.answer.Text()));
        return;
    }
    LoggerRecord *record = FindRecord(asked.record);
    if (record == nullptr) {
        requests->Settle(asked, ServerRequests::Outcome::GivenUp, reply.answer);
        return DropReply(reply, &asked.record);
    }
    // A reply dropped is told by its reason alone (ShowDropReason); a request the logger sent by
    // itself that nothing answered, as the server out of reach.
    const bool unreachable = reply.Unanswered() && SentByItself(asked);
    if (!reply.dropReason.isEmpty() || unreachable) {
        requests->Settle(asked, ServerRequests::Outcome::Failed, reply.answer);
        if (unreachable)
            TellServerUnreachable();
        return;
    }
    switch (request) {
    case Request::CalCoef:
        return ReceivedCalCoef(reply, ok, *record, asked);
    case Request::CalCertificate:
        return ReceivedCalCertificate(reply, ok, *record, asked);
    case Request::CalCertRecord:
        return ReceivedCalCertRecord(reply, ok, *record);
    case Request::CalCertUpdate:
        return ReceivedCalCertUpdate(reply, ok, *record, asked);
    case Request::CalFile:
        return ReceivedCalFile(reply, *record, asked);
    default:
        return;
    }
}

// A reply to a request given up (time-out, its record removed or renamed) changes nothing; it is
// named with the logger its request was for, and a reply whose record has gone says whether that
// logger was renamed, left or was read afresh since.
void CMainApp::DropReply(const CDownloader::Reply &dropped, const RecordKey *gone,
                         const RecordKey &renamedTo)
{
    givenUpTicket = dropped.ticket;
    const QString reply = dropped.url.fileName();
    const QString logger = dropped.logger;
    if (gone != nullptr && !renamedTo.IsEmpty()) {
        ShowServerStatus(tr("The server's reply %1 for logger %2 was dropped: that logger was "
                            "renamed %3 since it was asked for, and gets nothing of it.")
                             .arg(reply, gone->logger.serial, renamedTo.logger.serial));
        return;
    }
    if (gone != nullptr && FindRecord(*gone) == nullptr) {
        const bool readAfresh =
            std::any_of(loggers.cbegin(), loggers.cend(),
                        [gone](const LoggerRecord &record) { return gone->logger.Names(record); });
        ShowServerStatus(
            readAfresh ? tr("The server's reply %1 for logger %2 was dropped: it was asked for "
                            "before that logger was read afresh, and the unit read since gets "
                            "nothing of it.")
                             .arg(reply, gone->logger.serial)
                       : tr("The server's reply %1 for logger %2 was dropped: that logger was "
                            "disconnected or closed.")
                             .arg(reply, gone->logger.serial));
        return;
    }
    ShowServerStatus(
        logger.isEmpty()
            ? tr("The server's reply %1 came after its request was given up and was dropped.")
                  .arg(reply)
            : tr("The server's reply %1 for logger %2 came after its request was given up and "
                 "was dropped.")
                  .arg(reply, logger));
}

// Names the reply, and the logger it was asked for: by its name while its record is listed.
void CMainApp::ShowDropReason(const CDownloader::Reply &dropped)
{
    const QString reason = dropped.dropReason;
    if (reason.isEmpty() || dropped.ticket == givenUpTicket)
        return;
    const QString reply = dropped.url.fileName();
    const LoggerRecord *record = dropped.ticket == takenTicket ? FindRecord(takenFor) : nullptr;
    const QString logger = record != nullptr ? LoggerName(*record) : dropped.logger;
    ShowServerStatus(logger.isEmpty() ? tr("Reply %1: %2").arg(reply, reason)
                                      : tr("Logger %1, reply %2: %3").arg(logger, reply, reason));
}

// A calibration file's text for the record's logger: a valid sensor id and no more points than
// a logger holds; false, with the reason in the status line, for any other.
bool CMainApp::ReadCalibrationReply(const QString &text, const LoggerRecord &record,
                                    CalibrationRecord *calibration)
{
    static const QRegularExpression validId("^[A-Za-z0-9_-]{1,32}$");
    CalibrationRecord read;
    if (!CFile::ReadCalibrationText(text, &read)) {
        ShowServerStatus(
            tr("The calibration file for %1 could not be read.").arg(LoggerName(record)));
        return false;
    }
    if (!validId.match(read.sensorId).hasMatch()) {
        ShowServerStatus(
            tr("The calibration file for %1 names no valid sensor id.").arg(LoggerName(record)));
        return false;
    }
    if (!CalibrationImage::Holds(read)) {
        ShowServerStatus(tr("Calibration ERROR for %1: %2 points, a logger holds at most %3.")
                             .arg(LoggerName(record))
                             .arg(read.calNbPoint)
                             .arg(CalibrationImage::kMaxPoints));
        return false;
    }
    read.calTableNbPoint = qBound(0, read.calTableNbPoint, int(CalibrationRecord::TableSize));
    *calibration = read;
    return true;
}

// The file's coefficients, point count and dates go into the oTub's image, which the next
// configuration writes to it.
void CMainApp::ReceivedCalCoef(const CDownloader::Reply &reply, bool ok, LoggerRecord &record,
                               const ServerRequests::Request &request)
{
    QString text;
    CalibrationRecord calibration;
    if (!ok) {
        requests->Settle(request, ServerRequests::Outcome::Failed, reply.answer);
        ShowServerStatus(tr("The calibration coefficients for %1 could not be downloaded: %2.")
                             .arg(LoggerName(record), reply.answer.Text()));
        return;
    }
    const ServerAnswer unusable(ServerAnswer::Kind::Unusable, reply.status);
    if (!reply.body.startsWith("[Settings]") || !ServerText::ToPlainText(reply.body, text)) {
        requests->Settle(request, ServerRequests::Outcome::Failed, unusable);
        ShowServerStatus(tr("The server's reply %1 for %2 is no calibration file (plain text "
                            "starting with [Settings]) and was dropped.")
                             .arg(reply.url.fileName(), LoggerName(record)));
        return;
    }
    if (!ReadCalibrationReply(text, record, &calibration)) {
        requests->Settle(request, ServerRequests::Outcome::Failed, unusable);
        return;
    }
    requests->Settle(request, ServerRequests::Outcome::Found, reply.answer, calibration);
    if (request.followUps & ServerRequests::ApplyCalibration)
        emit CoefficientsArrived(RecordKey::Of(record), calibration);
}

// The certificate's dates go into its logger's image, and the record is made whole from it and
// told; the window shows them, and runs a configuration asked to follow them, while it shows that
// logger. Dates that cannot be read are
// told in a box, but to a step that awaits them: it tells them on its own line.
void CMainApp::ReceivedCalCertificate(const CDownloader::Reply &reply, bool ok,
                                      LoggerRecord &record, const ServerRequests::Request &request)
{
    QDate calibrated;
    QDate due;
    if (!ok) {
        requests->Settle(request, ServerRequests::Outcome::Failed, reply.answer);
        ShowServerStatus(tr("The calibration certificate of %1 could not be downloaded: %2.")
                             .arg(LoggerName(record), reply.answer.Text()));
        return;
    }
    if (!ServerText::CalibrationDates(QString::fromUtf8(reply.body), &calibrated, &due)) {
        requests->Settle(request, ServerRequests::Outcome::Failed,
                         ServerAnswer(ServerAnswer::Kind::Unusable, reply.status));
        const QString unread = tr("The calibration dates of %1 from the server cannot be read.")
                                   .arg(LoggerName(record));
        if (request.followUps & ServerRequests::Awaited)
            ShowServerStatus(unread);
        else
            emit Warning(unread);
        return;
    }
    if (QByteArray *image = ModelImage(record)) {
        CalibrationImage::WriteDates(*image, record.modelCode, calibrated, due);
        RecordWritten(*this, record);
    }
    requests->Settle(request, ServerRequests::Outcome::Found, reply.answer);
    emit CertificateDatesArrived(RecordKey::Of(record), calibrated, due, request.followUps);
}

// Any failure is the request's outcome, so that nothing goes on with another calibration.
void CMainApp::ReceivedCalFile(const CDownloader::Reply &reply, LoggerRecord &record,
                               const ServerRequests::Request &request)
{
    QString text;
    const int status = reply.status;
    const bool isText = ServerText::ToPlainText(reply.body, text);
    if (status == kHttpNotFound || (status == kHttpOk && text.contains("404 Not Found"))) {
        requests->Settle(request, ServerRequests::Outcome::NotFound, reply.answer);
        ShowServerStatus(tr("Calibration file not found on the server: %1 (%2).")
                             .arg(LoggerName(record), reply.answer.Text()));
        return;
    }
    CalibrationRecord calibration;
    const ServerAnswer answer =
        status == kHttpOk ? ServerAnswer(ServerAnswer::Kind::Unusable, status) : reply.answer;
    if (status != kHttpOk || !isText) {
        requests->Settle(request, ServerRequests::Outcome::Failed, answer);
        ShowServerStatus(tr("The calibration file for %1 could not be downloaded: %2.")
                             .arg(LoggerName(record), answer.Text()));
        return;
    }
    if (!ReadCalibrationReply(text, record, &calibration)) {
        requests->Settle(request, ServerRequests::Outcome::Failed, answer);
        return;
    }
    requests->Settle(request, ServerRequests::Outcome::Found, reply.answer, calibration);
    emit CalibrationFileArrived(RecordKey::Of(record), calibration, request.followUps);
}
