#include "app/CDownloader.h"

#include "app/ReplyReader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

const char *const kRequestProperty = "serverRequest";
const char *const kTicketProperty = "serverTicket";
const char *const kLoggerProperty = "serverLogger";
const char *const kDropReasonProperty = "dropReason";
constexpr qint64 kBytesPerKb = 1024;

QString RefusalText(ReplyBody::Refusal refusal, qint64 limit)
{
    switch (refusal) {
    case ReplyBody::Refusal::TooLarge:
        return CDownloader::tr("The server's reply was larger than %1 KB and was dropped.")
            .arg(limit / kBytesPerKb);
    case ReplyBody::Refusal::Unreadable:
        return CDownloader::tr("The server's reply came in a form that cannot be read and was "
                               "dropped.");
    case ReplyBody::Refusal::None:
        break;
    }
    return QString();
}

} // namespace

CDownloader::CDownloader(QObject *parent)
    : QObject(parent), manager(new QNetworkAccessManager(this))
{
    connect(manager, &QNetworkAccessManager::finished, this, &CDownloader::Read);
}

quint64 CDownloader::Download(const QString &url)
{
    return Download(url, RequestOf(QUrl(url, QUrl::TolerantMode)));
}

quint64 CDownloader::Download(const QString &url, Request request, const QString &logger)
{
    QNetworkRequest networkRequest(QUrl(url, QUrl::TolerantMode));
    networkRequest.setTransferTimeout(timeoutMs);
    ReplyReader::AskForPlainBody(networkRequest);
    QNetworkReply *reply = manager->get(networkRequest);
    reply->setProperty(kRequestProperty, QVariant::fromValue(request));
    reply->setProperty(kTicketProperty, ++lastTicket);
    reply->setProperty(kLoggerProperty, logger);
    new ReplyReader(reply, ReplyLimit(request));
    QTimer::singleShot(deadlineMs, reply, [this, reply]() {
        Drop(reply, tr("The server's reply did not arrive in time and was dropped."));
    });
    return lastTicket;
}

qint64 CDownloader::ReplyLimit(Request request)
{
    switch (request) {
    case Request::CalCertificate:
        return kCertificateReplyLimit;
    default:
        return kTextReplyLimit;
    }
}

void CDownloader::Drop(QNetworkReply *reply, const QString &reason)
{
    if (reply->isFinished())
        return;
    reply->setProperty(kDropReasonProperty, reason);
    reply->abort();
}

CDownloader::Request CDownloader::RequestOf(const QUrl &url)
{
    const QString path = url.path();
    if (path.endsWith("/TalverinUpdate.txt"))
        return Request::VersionText;
    if (path.endsWith("/update.php")) {
        const QString set = QUrlQuery(url).queryItemValue("set", QUrl::FullyDecoded);
        return set.startsWith("PATH=") ? Request::CalCertRecord : Request::CalCertUpdate;
    }
    if (path.contains("/calCoef/"))
        return Request::CalCoef;
    if (path.contains("/calCert/") && path.endsWith("_Latest.pdf"))
        return Request::CalCertificate;
    if (path.contains("/calCert/") && path.endsWith(".ini"))
        return Request::CalFile;
    return Request::Unknown;
}

void CDownloader::Read(QNetworkReply *reply)
{
    reply->deleteLater();
    const Request request = reply->property(kRequestProperty).value<Request>();
    auto *reader = reply->findChild<ReplyReader *>(QString(), Qt::FindDirectChildrenOnly);
    const QByteArray body = reader->TakeBody();
    QString dropReason = reply->property(kDropReasonProperty).toString();
    if (dropReason.isEmpty())
        dropReason = RefusalText(reader->Refused(), ReplyLimit(request));
    int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!dropReason.isEmpty() || (reply->error() != QNetworkReply::NoError && status == 200))
        status = 0;
    buffer = status != 0 ? body : QByteArray();
    url = reply->url();
    ticket = reply->property(kTicketProperty).toULongLong();
    logger = reply->property(kLoggerProperty).toString();
    emit DataReadyRead(&buffer, request, status);
    if (!dropReason.isEmpty())
        emit ReplyDropped(dropReason);
}
