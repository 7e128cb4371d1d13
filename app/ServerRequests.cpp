#include "app/ServerRequests.h"

#include <algorithm>

void ServerRequests::Send(const QString &url, CDownloader::Request kind,
                          const LoggerIdentity &logger)
{
    Opened(kind, downloader->Download(url, kind), logger);
}

void ServerRequests::Opened(CDownloader::Request kind, quint64 ticket, const LoggerIdentity &logger)
{
    GiveUp(kind, logger);
    open.append({kind, ticket, logger});
}

bool ServerRequests::Take(CDownloader::Request kind, quint64 ticket, LoggerIdentity *logger)
{
    const auto request = std::find_if(open.begin(), open.end(), [&](const Open &request) {
        return request.kind == kind && request.ticket == ticket;
    });
    if (request == open.end())
        return false;
    *logger = request->logger;
    open.erase(request);
    return true;
}

bool ServerRequests::IsOpen(CDownloader::Request kind) const
{
    return std::any_of(open.cbegin(), open.cend(),
                       [kind](const Open &request) { return request.kind == kind; });
}

bool ServerRequests::IsOpen(CDownloader::Request kind, const LoggerIdentity &logger) const
{
    return std::any_of(open.cbegin(), open.cend(), [&](const Open &request) {
        return request.kind == kind && request.logger == logger;
    });
}

void ServerRequests::GiveUp(CDownloader::Request kind, const LoggerIdentity &logger)
{
    open.erase(std::remove_if(open.begin(), open.end(),
                              [&](const Open &request) {
                                  return request.kind == kind && request.logger == logger;
                              }),
               open.end());
}

void ServerRequests::GiveUpAll(const LoggerIdentity &logger)
{
    open.erase(std::remove_if(open.begin(), open.end(),
                              [&](const Open &request) { return request.logger == logger; }),
               open.end());
}
