/*
 * Fetches a logger's calibration-certificate record from the server, sends updates of its dates or
 * description, and handles the replies. Each request sets its flags (requestCalCertInfo,
 * requestCalCertUpdate, calCertDatesUpdate, calCertDescUpdate) before downloading. Each reply
 * handler returns at once unless its flag is set, and clears the flag so that a second reply does
 * nothing. Both kinds of update go through SendCalCertUpdate, which enciphers the query part of
 * the URL.
 */
#include "app/CMainApp.h"

#include "app/CCipher.h"
#include "app/ServerText.h"
#include "platform/ServerAddress.h"

#include <QDate>

using Request = CDownloader::Request;

namespace {

const char *const kCalCertQuery = "/update.php?set=PATH=/var/www/html/Talverin/calCert/";
const char *const kSetMarker = "?set=";

} // namespace

bool CMainApp::RequestCalCertRecord(const QString &serial)
{
    // A serial that ServerText does not accept for a query sends nothing and returns false, so the
    // caller can tell that no request went out.
    if (!ServerText::IsQuerySerial(serial))
        return false;
    // The flags are set before Download so that ReceivedCalCertRecord accepts the reply.
    requestCalCertInfo = 1;
    requestCalCoef = 0;
    requestCalDates = 0;
    downloader->Download(ServerAddress::Get() + kCalCertQuery +
                             " SERIAL=" + ServerText::QuerySerial(serial) + " GET",
                         Request::CalCertRecord);
    return true;
}

void CMainApp::UpdateCalCertDates(int days)
{
    const LoggerRecord *logger = CurrentRecord();
    if (!logger || !ServerText::IsQuerySerial(logger->serial))
        return;
    // For example, days = 3 gives a CALDATE three days before today and a CALDUE one year after
    // that, both sent as dd-MM-yyyy.
    const QDate calDate = QDate::currentDate().addDays(-days);
    const QDate calDue = calDate.addYears(1);
    // Marking this as a dates update makes ReceivedCalCertUpdate report both its failure and its
    // success. The description flag is cleared so that the reply reports only this kind of update.
    requestCalCertUpdate = 1;
    calCertDatesUpdate = 1;
    calCertDescUpdate = 0;
    requestCalCoef = 0;
    SendCalCertUpdate(QString(" SERIAL=%1 CALDATE=%2 CALDUE=%3")
                          .arg(ServerText::QuerySerial(logger->serial),
                               calDate.toString("dd-MM-yyyy"), calDue.toString("dd-MM-yyyy")));
}

void CMainApp::UpdateCalCertDescription(const QString &serial, const QString &description)
{
    if (!ServerText::IsQuerySerial(serial))
        return;
    requestCalCertUpdate = 1;
    calCertDescUpdate = 1;
    calCertDatesUpdate = 0;
    requestCalCoef = 0;
    SendCalCertUpdate(
        QString(" SERIAL=%1 DESC=%2")
            .arg(ServerText::QuerySerial(serial), ServerText::QueryDescription(description)));
}

// The query after "?set=" travels enciphered, each "+" of the cipher text as "%PLUS%".
void CMainApp::SendCalCertUpdate(const QString &fields)
{
    const QString url = ServerAddress::Get() + kCalCertQuery + fields;
    // This is the offset just past "?set=", found as its index plus its 5 characters: the part
    // before it stays plain and the part after it is enciphered.
    const int query = url.indexOf(kSetMarker) + int(qstrlen(kSetMarker));
    QString cipherText = cipher->EncryptToString(url.mid(query));
    // A '+' in a URL query can be read as a space, so the cipher text's '+' characters are sent as
    // a marker instead.
    cipherText.replace("+", "%PLUS%");
    downloader->Download(url.left(query) + cipherText, Request::CalCertUpdate);
}

// The server keeps the logger's description: a record that holds another one is updated.
void CMainApp::ReceivedCalCertRecord(const QByteArray &body, bool ok)
{
    // The flag is cleared before the reply is parsed, so a failed reply or a repeated one is never
    // handled twice.
    if (!requestCalCertInfo)
        return;
    requestCalCertInfo = 0;
    QString text;
    if (!ok || !ServerText::ToPlainText(body, text) || !ServerText::IsCertificateRecord(text))
        return;
    const LoggerRecord *logger = CurrentRecord();
    // The reply is applied only while the current logger is the one whose serial the request URL
    // carries.
    if (!logger || logger->serial != ServerText::SerialOfRecordRequest(downloader->url))
        return;
    QString description;
    // The value comes from the last part that starts with "Desc="; remove drops every "Desc="
    // inside that part.
    for (QString part : text.split(ServerText::kRecordSeparator)) {
        if (part.startsWith("Desc="))
            description = part.remove("Desc=");
    }
    // An update is sent only when modeCalUpdateEnable is non-zero and the descriptions differ.
    // This includes a record with no Desc part when the logger has a non-empty description.
    if (settings.modeCalUpdateEnable != 0 && description != logger->description)
        UpdateCalCertDescription(logger->serial, logger->description);
}

void CMainApp::ReceivedCalCertUpdate(bool ok)
{
    if (!requestCalCertUpdate)
        return;
    requestCalCertUpdate = 0;
    // Both flags are copied and then cleared before any early return, so the next update starts
    // with both of them cleared.
    const bool descriptionSent = calCertDescUpdate;
    const bool datesSent = calCertDatesUpdate;
    calCertDescUpdate = 0;
    calCertDatesUpdate = 0;
    if (!ok) {
        // A failed description update stays silent; only a failed dates update is reported.
        if (datesSent)
            ShowServerStatus(tr("The calibration certificate could not be updated."));
        return;
    }
    const LoggerRecord *logger = CurrentRecord();
    if (!logger)
        return;
    if (descriptionSent)
        ShowServerStatus(tr("Calibration Certificate Description updated:") +
                         QString("%1 %2").arg(logger->serial, logger->description));
    if (datesSent)
        ShowServerStatus(tr("Calibration Certificate Dates updated:") + logger->serial);
}
