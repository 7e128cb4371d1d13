/*
 * Sends the calibration-certificate requests of a logger record to the server and handles two of
 * their replies. A record fetch, a description update and a dates update each put the record's
 * serial into the query, so each first checks that the serial fits a query. Calibration files and
 * certificates are asked for by a file name made from the serial. The record reply compares the
 * server's description with the record's and may send a description update. That update's reply
 * shows a status line chosen by the follow-up flags it was sent with.
 */
#include "hub/CMainApp.h"

#include "app/CCipher.h"
#include "app/SafeFileName.h"
#include "app/ServerText.h"
#include "platform/ServerAddress.h"
#include "report/LoggerName.h"

#include <QDate>

using Request = CDownloader::Request;

namespace {

// The base of every certificate query: the fields are appended after it, each starting with a
// space.
const char *const kCalCertQuery = "/update.php?set=PATH=/var/www/html/Talverin/calCert/";
// Splits the clear part of an update URL from the part that is enciphered.
const char *const kSetMarker = "?set=";

} // namespace

// Returns false without sending when the serial cannot go into a query; the reply is handled by
// ReceivedCalCertRecord for this record.
bool CMainApp::RequestCalCertRecord(const LoggerRecord &record)
{
    if (!ServerText::IsQuerySerial(record.serial))
        return false;
    requests->Send(ServerAddress::Get() + kCalCertQuery +
                       " SERIAL=" + ServerText::QuerySerial(record.serial) + " GET",
                   Request::CalCertRecord, RecordKey::Of(record));
    return true;
}

// Returns what Send returns for the request; the serial is made safe as a file-name component
// before it goes into the URL.
quint64 CMainApp::RequestCalibrationFile(const LoggerRecord &record,
                                         ServerRequests::FollowUps followUps)
{
    return requests->Send(ServerText::CalibrationFileUrl(SafeFileNameComponent(record.serial)),
                          Request::CalFile, RecordKey::Of(record), followUps);
}

quint64 CMainApp::RequestCalCertificate(const LoggerRecord &record,
                                        ServerRequests::FollowUps followUps)
{
    return requests->Send(ServerText::CertificateUrl(SafeFileNameComponent(record.serial)),
                          Request::CalCertificate, RecordKey::Of(record), followUps);
}

void CMainApp::UpdateCalCertDates(const LoggerRecord &record, int days)
{
    if (!ServerText::IsQuerySerial(record.serial))
        return;
    // The calibration date is today minus days (0 gives today), and it is due one year later; both
    // are sent as dd-MM-yyyy.
    const QDate calDate = QDate::currentDate().addDays(-days);
    const QDate calDue = calDate.addYears(1);
    SendCalCertUpdate(record,
                      QString(" SERIAL=%1 CALDATE=%2 CALDUE=%3")
                          .arg(ServerText::QuerySerial(record.serial),
                               calDate.toString("dd-MM-yyyy"), calDue.toString("dd-MM-yyyy")),
                      ServerRequests::DatesSent);
}

void CMainApp::UpdateCalCertDescription(const LoggerRecord &record)
{
    if (!ServerText::IsQuerySerial(record.serial))
        return;
    SendCalCertUpdate(record,
                      QString(" SERIAL=%1 DESC=%2")
                          .arg(ServerText::QuerySerial(record.serial),
                               ServerText::QueryDescription(record.description)),
                      ServerRequests::DescriptionSent);
}

// The query after "?set=" travels enciphered, each "+" of the cipher text as "%PLUS%"; the request
// is known by it in clear.
void CMainApp::SendCalCertUpdate(const LoggerRecord &record, const QString &fields,
                                 ServerRequests::FollowUps sent)
{
    const QString url = ServerAddress::Get() + kCalCertQuery + fields;
    // The index just past the marker: for "...update.php?set=PATH=...", query points at "PATH", so
    // only the path and fields are enciphered.
    const int query = url.indexOf(kSetMarker) + int(qstrlen(kSetMarker));
    QString cipherText = cipher->EncryptToString(url.mid(query));
    cipherText.replace("+", "%PLUS%");
    requests->Send(url.left(query) + cipherText, Request::CalCertUpdate, RecordKey::Of(record),
                   sent, url);
}

// The server keeps the logger's description: a record that holds another one is updated.
void CMainApp::ReceivedCalCertRecord(const CDownloader::Reply &reply, bool ok,
                                     const LoggerRecord &record)
{
    // The reply is ignored when it failed, is not plain text, is no certificate record, or names
    // another serial than this record's.
    QString text;
    if (!ok || !ServerText::ToPlainText(reply.body, text) ||
        !ServerText::IsCertificateRecord(text) ||
        record.serial != ServerText::SerialOfRecordRequest(reply.url))
        return;
    QString description;
    // The last part starting with "Desc=" wins. With no such part the description stays empty, so
    // a record with a description is updated.
    for (QString part : text.split(ServerText::kRecordSeparator)) {
        if (part.startsWith("Desc="))
            description = part.remove("Desc=");
    }
    if (settings.modeCalUpdateEnable != 0 && description != record.description)
        UpdateCalCertDescription(record);
}

void CMainApp::ReceivedCalCertUpdate(const CDownloader::Reply &reply, bool ok,
                                     const LoggerRecord &record,
                                     const ServerRequests::Request &request)
{
    // A failure is told only for a dates update; a failed description update shows nothing.
    const bool datesSent = request.followUps & ServerRequests::DatesSent;
    if (!ok) {
        if (datesSent)
            ShowServerStatus(tr("The calibration certificate of %1 could not be updated: %2.")
                                 .arg(LoggerName(record), reply.answer.Text()));
        return;
    }
    if (request.followUps & ServerRequests::DescriptionSent)
        ShowServerStatus(tr("Calibration Certificate Description updated:") +
                         QString("%1 %2").arg(record.serial, record.description));
    if (datesSent)
        ShowServerStatus(tr("Calibration Certificate Dates updated:") + record.serial);
}
