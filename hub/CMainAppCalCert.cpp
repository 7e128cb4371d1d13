#include "hub/CMainApp.h"

#include "app/CCipher.h"
#include "app/ServerText.h"
#include "platform/ServerAddress.h"

#include <QDate>

using Request = CDownloader::Request;

namespace {

const char *const kCalCertQuery = "/update.php?set=PATH=/var/www/html/Talverin/calCert/";
const char *const kSetMarker = "?set=";

} // namespace

bool CMainApp::RequestCalCertRecord(const LoggerRecord &record)
{
    if (!ServerText::IsQuerySerial(record.serial))
        return false;
    requests->Send(ServerAddress::Get() + kCalCertQuery +
                       " SERIAL=" + ServerText::QuerySerial(record.serial) + " GET",
                   Request::CalCertRecord, LoggerIdentity::Of(record));
    return true;
}

void CMainApp::UpdateCalCertDates(int days)
{
    const LoggerRecord *logger = CurrentRecord();
    if (!logger || !ServerText::IsQuerySerial(logger->serial))
        return;
    const QDate calDate = QDate::currentDate().addDays(-days);
    const QDate calDue = calDate.addYears(1);
    calCertDatesUpdate = 1;
    calCertDescUpdate = 0;
    SendCalCertUpdate(*logger,
                      QString(" SERIAL=%1 CALDATE=%2 CALDUE=%3")
                          .arg(ServerText::QuerySerial(logger->serial),
                               calDate.toString("dd-MM-yyyy"), calDue.toString("dd-MM-yyyy")));
}

void CMainApp::UpdateCalCertDescription(const LoggerRecord &record)
{
    if (!ServerText::IsQuerySerial(record.serial))
        return;
    calCertDescUpdate = 1;
    calCertDatesUpdate = 0;
    SendCalCertUpdate(record, QString(" SERIAL=%1 DESC=%2")
                                  .arg(ServerText::QuerySerial(record.serial),
                                       ServerText::QueryDescription(record.description)));
}

// The query after "?set=" travels enciphered, each "+" of the cipher text as "%PLUS%".
void CMainApp::SendCalCertUpdate(const LoggerRecord &record, const QString &fields)
{
    const QString url = ServerAddress::Get() + kCalCertQuery + fields;
    const int query = url.indexOf(kSetMarker) + int(qstrlen(kSetMarker));
    QString cipherText = cipher->EncryptToString(url.mid(query));
    cipherText.replace("+", "%PLUS%");
    requests->Send(url.left(query) + cipherText, Request::CalCertUpdate,
                   LoggerIdentity::Of(record));
}

// The server keeps the logger's description: a record that holds another one is updated.
void CMainApp::ReceivedCalCertRecord(const QByteArray &body, bool ok, const LoggerRecord &record)
{
    QString text;
    if (!ok || !ServerText::ToPlainText(body, text) || !ServerText::IsCertificateRecord(text) ||
        record.serial != ServerText::SerialOfRecordRequest(downloader->url))
        return;
    QString description;
    for (QString part : text.split(ServerText::kRecordSeparator)) {
        if (part.startsWith("Desc="))
            description = part.remove("Desc=");
    }
    if (settings.modeCalUpdateEnable != 0 && description != record.description)
        UpdateCalCertDescription(record);
}

void CMainApp::ReceivedCalCertUpdate(bool ok, const LoggerRecord &record)
{
    const bool descriptionSent = calCertDescUpdate;
    const bool datesSent = calCertDatesUpdate;
    calCertDescUpdate = 0;
    calCertDatesUpdate = 0;
    if (!ok) {
        if (datesSent)
            ShowServerStatus(tr("The calibration certificate could not be updated."));
        return;
    }
    if (descriptionSent)
        ShowServerStatus(tr("Calibration Certificate Description updated:") +
                         QString("%1 %2").arg(record.serial, record.description));
    if (datesSent)
        ShowServerStatus(tr("Calibration Certificate Dates updated:") + record.serial);
}
