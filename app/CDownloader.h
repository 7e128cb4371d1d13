#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// HTTP client for the maker's server: plain GET requests, each reply handed on
// whole together with the request that asked for it.
class CDownloader : public QObject
{
    Q_OBJECT

public:
    enum class Request
    {
        Unknown,
        VersionText,
        UpgradeTool,
        CalCertRecord,
        CalCertUpdate,
        CalFile,
        CalCertificate,
        CalCoef,
    };
    Q_ENUM(Request)

    static constexpr int kDefaultTimeoutMs = 30000;

    explicit CDownloader(QObject *parent = nullptr);

    // Sends a GET for the request that the URL's path names.
    void Download(const QString &url);
    void Download(const QString &url, Request request);
    void SetTimeout(int milliseconds) { timeoutMs = milliseconds; }

    static Request RequestOf(const QUrl &url);

    QByteArray buffer;
    // The address that the last reply answered.
    QUrl url;
    QNetworkAccessManager *manager;

signals:
    // status: the HTTP status (200 for a complete body), 0 when the transfer failed
    // or timed out; body holds what the server sent (empty when nothing came).
    void DataReadyRead(QByteArray *body, CDownloader::Request request, int status);

private slots:
    void Read(QNetworkReply *reply);

private:
    int timeoutMs = kDefaultTimeoutMs;
};
