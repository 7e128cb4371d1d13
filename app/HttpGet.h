#pragma once

#include "app/ReplyReader.h"

#include <QObject>
#include <QTimer>
#include <QUrl>

class QTcpSocket;

// One GET on a connection of its own (TLS for https), read a step at a time: at every turn of
// the event loop at most one piece of the connection (ReplyBody::kStep bytes) is read and at
// most one step inflated, so that no reply, however large, compressed or endless, holds the
// thread, and the timers, the deadline's among them, run between steps. Redirects are not
// followed: a redirect is a reply like any other. The GET ends when its reply is complete,
// refused, cut, idle for the timeout or past the deadline; Ended() tells it, always from the
// event loop.
class HttpGet : public QObject
{
    Q_OBJECT

public:
    HttpGet(const QUrl &url, qint64 limit, int timeoutMs, int deadlineMs,
            QObject *parent = nullptr);

    const QUrl &Url() const { return url; }
    bool IsEnded() const { return ended; }
    // The HTTP status of a complete reply, 0 for any other.
    int Status() const;
    QByteArray TakeBody() { return reader.TakeBody(); }
    ReplyBody::Refusal Refused() const { return reader.Refused(); }
    // The deadline ended the GET.
    bool IsLate() const { return late; }
    // Some byte of a reply came: the server answered, whatever became of its reply.
    bool Answered() const { return reader.Started(); }
    // The server refused the connection.
    bool ConnectionRefused() const { return refused; }

signals:
    void Ended();

private:
    void Connect();
    void SendRequest();
    void Step();
    void End();

    const QUrl url;
    ReplyReader reader;
    QTcpSocket *socket = nullptr;
    // Runs a step at every turn while there is work.
    QTimer pump;
    QTimer idle;
    QTimer deadline;
    bool closed = false;
    bool late = false;
    bool refused = false;
    bool ended = false;
};
