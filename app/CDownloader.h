#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// HTTP client for the maker's server: plain GET requests, each reply handed on
// whole together with the request that asked for it (its kind, ticket and URL). A reply larger
// than its request's limit (ReplyReader), or not complete by the deadline, is dropped as a
// failed one.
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

    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr int kDefaultDeadlineMs = 120000;
    // Largest replies taken, counted after any inflation: a text (version text, calibration
    // files and records), the calibration certificate.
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

    static Request RequestOf(const QUrl &url);
    static qint64 ReplyLimit(Request request);

    QByteArray buffer;
    // The address and the ticket of the request that the last reply answered, and the logger it
    // was sent for (empty for none).
    QUrl url;
    quint64 ticket = 0;
    QString logger;
    QNetworkAccessManager *manager;

signals:
    // status: the HTTP status (200 for a complete body), 0 when the transfer failed
    // or timed out; body holds what the server sent (empty when nothing came).
    void DataReadyRead(QByteArray *body, CDownloader::Request request, int status);
    // Why a reply was dropped (after its DataReadyRead with status 0); url, ticket and logger
    // still name its request.
    void ReplyDropped(const QString &reason);

private slots:
    void Read(QNetworkReply *reply);

private:
    void Drop(QNetworkReply *reply, const QString &reason);

    quint64 lastTicket = 0;
    int timeoutMs = kDefaultTimeoutMs;
    int deadlineMs = kDefaultDeadlineMs;
};
