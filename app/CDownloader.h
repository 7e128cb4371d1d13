#pragma once

#include "app/ServerAnswer.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class HttpGet;

// HTTP client for the maker's server: plain GET requests, each on a connection of its own
// (HttpGet), each reply handed on whole in one signal together with the request that asked for
// it. A reply larger than its request's limit (its header included), unreadable, broken off, or
// not complete by the deadline, is dropped as a failed one and says why; other requests go on
// meanwhile.
class CDownloader : public QObject
{
    Q_OBJECT

public:
    enum class Request
    {
        Unknown,
        VersionText,
        CalCertRecord,
        CalCertUpdate,
        CalFile,
        CalCertificate,
        CalCoef,
    };
    Q_ENUM(Request)

    // A reply with the request it answers.
    struct Reply
    {
        Request request = Request::Unknown;
        // The ticket Download() gave the request, its address, and the logger it was sent for
        // (empty for none).
        quint64 ticket = 0;
        QUrl url;
        QString logger;
        // The HTTP status of a complete reply, 0 for any other.
        int status = 0;
        // What the server sent; empty unless status is set.
        QByteArray body;
        // What the server answered: the status of a complete reply, else how the reply came or
        // why none did.
        ServerAnswer answer;
        // Why a reply that came was dropped (too large, unreadable, broken off, late); empty for
        // a complete reply, and when nothing answered (see Unanswered).
        QString dropReason;
        // No reply came at all: the server was not reached, or sent nothing.
        bool Unanswered() const { return status == 0 && dropReason.isEmpty(); }
    };

    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr int kDefaultDeadlineMs = 120000;
    // Largest replies taken, header included, the body counted after any inflation: a text
    // (version text, calibration files and records), the calibration certificate.
    static constexpr qint64 kTextReplyLimit = 256 * 1024;
    static constexpr qint64 kCertificateReplyLimit = 16 * 1024 * 1024;

    explicit CDownloader(QObject *parent = nullptr);

    // Sends a GET for the request that the URL's path names, for logger (its serial; empty for a
    // request of no logger); the request's ticket, which its reply carries.
    quint64 Download(const QString &url);
    quint64 Download(const QString &url, Request request, const QString &logger = QString());
    // Longest wait without data.
    void SetTimeout(int milliseconds) { timeoutMs = milliseconds; }
    // Longest time for a whole reply.
    void SetDeadline(int milliseconds) { deadlineMs = milliseconds; }
    // The addresses of the requests whose replies have not yet been handed on.
    QList<QUrl> InFlight() const;

    static Request RequestOf(const QUrl &url);
    static qint64 ReplyLimit(Request request);

signals:
    void ReplyArrived(const CDownloader::Reply &reply);

private:
    void Hand(HttpGet *get, Reply reply);

    quint64 lastTicket = 0;
    int timeoutMs = kDefaultTimeoutMs;
    int deadlineMs = kDefaultDeadlineMs;
};
