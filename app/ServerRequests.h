#pragma once

#include "app/CDownloader.h"
#include "loggers/LoggerIdentity.h"

#include <QVector>

// The server requests awaiting their reply, each bound to the logger it was sent for: at most one
// per kind and logger, a newer one giving up the older. A reply is taken only for a request that
// is still open; the reply of a request given up (time-out, the logger gone, a newer request)
// finds none.
class ServerRequests
{
public:
    explicit ServerRequests(CDownloader *downloader) : downloader(downloader) {}

    // Sends the request for logger (empty for a request of no logger).
    void Send(const QString &url, CDownloader::Request kind,
              const LoggerIdentity &logger = LoggerIdentity());
    // Keeps the request sent with ticket open.
    void Opened(CDownloader::Request kind, quint64 ticket, const LoggerIdentity &logger);
    // Takes the open request of kind that the reply with ticket answers; false, with logger
    // untouched, when there is none.
    bool Take(CDownloader::Request kind, quint64 ticket, LoggerIdentity *logger);
    bool IsOpen(CDownloader::Request kind) const;
    bool IsOpen(CDownloader::Request kind, const LoggerIdentity &logger) const;
    void GiveUp(CDownloader::Request kind, const LoggerIdentity &logger);
    // Gives up every request of a logger that has gone.
    void GiveUpAll(const LoggerIdentity &logger);

private:
    struct Open
    {
        CDownloader::Request kind;
        quint64 ticket;
        LoggerIdentity logger;
    };

    CDownloader *downloader;
    QVector<Open> open;
};
