#include "common/TestHttpServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

TestHttpServer::TestHttpServer(QObject *parent) : QObject(parent)
{
    connect(&server, &QTcpServer::newConnection, this, &TestHttpServer::Accept);
}

bool TestHttpServer::Start()
{
    return server.listen(QHostAddress::LocalHost, 0);
}

QString TestHttpServer::BaseUrl() const
{
    return QString("http://127.0.0.1:%1").arg(server.serverPort());
}

void TestHttpServer::Serve(const QString &path, const QByteArray &body, int status)
{
    routes.insert(path, {status, body});
    dripping.remove(path);
}

void TestHttpServer::ServeEncoded(const QString &path, const QByteArray &body,
                                  const QByteArray &encoding)
{
    routes.insert(path, {200, body, encoding});
    dripping.remove(path);
}

void TestHttpServer::ServeTyped(const QString &path, const QByteArray &body,
                                const QByteArray &contentType)
{
    routes.insert(path, {200, body, QByteArray(), contentType});
    dripping.remove(path);
}

void TestHttpServer::Stall(const QString &path)
{
    stalled.insert(path);
}

void TestHttpServer::Release(const QString &path)
{
    stalled.remove(path);
    for (const QPointer<QTcpSocket> &socket : waiting.values(path)) {
        if (!socket.isNull())
            Answer(socket, path);
    }
    waiting.remove(path);
}

void TestHttpServer::Drip(const QString &path, qint64 announcedLength, int intervalMs)
{
    dripping.insert(path, {announcedLength, intervalMs});
}

void TestHttpServer::StartDripping(QTcpSocket *socket, const Dripping &drip)
{
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(drip.announcedLength) +
                  "\r\nConnection: close\r\n\r\n");
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<qint64>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, sent, drip]() {
        socket->write("x");
        if (++*sent < drip.announcedLength)
            return;
        timer->stop();
        socket->disconnectFromHost();
    });
    timer->start(drip.intervalMs);
}

void TestHttpServer::Accept()
{
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() {
            const QByteArray request =
                socket->property("request").toByteArray() + socket->readAll();
            socket->setProperty("request", request);
            if (!request.contains("\r\n\r\n"))
                return;
            socket->setProperty("request", QByteArray());
            const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
            const QString target =
                requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : QString();
            targets.append(target);
            Answer(socket, target);
        });
    }
}

void TestHttpServer::Answer(QTcpSocket *socket, const QString &target)
{
    const QString path = QUrl(target).path();
    if (stalled.contains(path)) {
        waiting.insert(path, socket);
        return;
    }
    if (dripping.contains(path)) {
        StartDripping(socket, dripping.value(path));
        return;
    }
    const Route route =
        routes.value(path, {404, "<html><body><h1>404 Not Found</h1></body></html>"});
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(route.status) +
                       (route.status == 200 ? " OK" : " Error") + "\r\n";
    reply += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    if (!route.encoding.isEmpty())
        reply += "Content-Encoding: " + route.encoding + "\r\n";
    if (!route.contentType.isEmpty())
        reply += "Content-Type: " + route.contentType + "\r\n";
    reply += "Connection: close\r\n\r\n";
    reply += route.body;
    socket->write(reply);
    socket->disconnectFromHost();
}
