/*
 * Starts each GET as an HttpGet child numbered by an increasing ticket and, when it ends, turns it
 * into a Reply emitted through ReplyArrived. The request's kind, given or read from the URL path,
 * picks the reply size limit both for the transfer and for judging the answer. InFlight lists the
 * children whose transfers have not yet ended.
 */
#include "app/CDownloader.h"

#include "app/HttpGet.h"
#include "app/ServerAnswer.h"

#include <QUrlQuery>

CDownloader::CDownloader(QObject *parent) : QObject(parent) {}

quint64 CDownloader::Download(const QString &url)
{
    // The kind is read from the URL's path, and no logger is named.
    return Download(url, RequestOf(QUrl(url, QUrl::TolerantMode)));
}

quint64 CDownloader::Download(const QString &url, Request request, const QString &logger)
{
    Reply reply;
    reply.request = request;
    // Tickets start at 1, so 0 never names a request.
    reply.ticket = ++lastTicket;
    reply.url = QUrl(url, QUrl::TolerantMode);
    reply.logger = logger;
    auto *get = new HttpGet(reply.url, ReplyLimit(request), timeoutMs, deadlineMs, this);
    // The Reply is captured by value, so each call to Hand works on its own copy.
    connect(get, &HttpGet::Ended, this, [this, get, reply]() { Hand(get, reply); });
    return reply.ticket;
}

QList<QUrl> CDownloader::InFlight() const
{
    QList<QUrl> urls;
    // Only direct HttpGet children are looked at; an ended one stays a child until its deferred
    // deletion runs, hence the IsEnded test.
    for (const HttpGet *get : findChildren<HttpGet *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!get->IsEnded())
            urls.append(get->Url());
    }
    return urls;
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

CDownloader::Request CDownloader::RequestOf(const QUrl &url)
{
    const QString path = url.path();
    if (path.endsWith("/TalverinUpdate.txt"))
        return Request::VersionText;
    if (path.endsWith("/update.php")) {
        const QString set = QUrlQuery(url).queryItemValue("set", QUrl::FullyDecoded);
        // A "set" value starting with "PATH=" asks for the record; any other value asks for the
        // update.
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

// The reply is a value of its own, so a reply handed on while another one's handler runs an
// event loop leaves that one's untouched.
void CDownloader::Hand(HttpGet *get, Reply reply)
{
    // Deletion is deferred because Hand runs from the get's own Ended signal.
    get->deleteLater();
    reply.answer = ServerAnswer::Of(*get, ReplyLimit(reply.request));
    reply.dropReason = reply.answer.DropReason();
    reply.status = reply.answer.Status();
    // The body is taken only for a complete reply; any other keeps it empty.
    if (reply.status != 0)
        reply.body = get->TakeBody();
    emit ReplyArrived(reply);
}
