#include "common/TestHttpServer.h"

#include <QSslKey>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

// The server's own certificate for 127.0.0.1, valid from 2000 to 2999, and its key (P-256).
const char *const kCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBTjCB9qADAgECAhRkdlVhSHIwgOe6JSwtSSYJLUPoPTAKBggqhkjOPQQDAjAU
MRIwEAYDVQQDDAkxMjcuMC4wLjEwIBcNMDAwMTAxMDAwMDAwWhgPMjk5OTEyMzEw
MDAwMDBaMBQxEjAQBgNVBAMMCTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49
AwEHA0IABGAjkRBRmUiccWpmbfdBNem6UoLDai1lPK1mG3AdVJnPCaCkAFdrSc1r
OmyXRTNkgDMbStHmKckN1dl+hNJBXU6jJDAiMA8GA1UdEwEB/wQFMAMBAf8wDwYD
VR0RBAgwBocEfwAAATAKBggqhkjOPQQDAgNHADBEAh8Uw1gRlzezTCMOE1s2/Gvj
Z8JIMomcx86S0x528/LGAiEA5lPboGqJAh0/swQrwA8AM1q1wOUV/VNElcPqPyBL
RLY=
-----END CERTIFICATE-----
)";
const char *const kKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg2YQWZWVR4FIc7WPA
AhusdttDqCZZrLAYKA94J+FVH9KhRANCAARgI5EQUZlInHFqZm33QTXpulKCw2ot
ZTytZhtwHVSZzwmgpABXa0nNazpsl0UzZIAzG0rR5inJDdXZfoTSQV1O
-----END PRIVATE KEY-----
)";

// Bytes an endless header keeps queued for a client that reads as fast as it can.
constexpr qint64 kEndlessQueue = 64 * 1024;

} // namespace

void TestHttpServer::Listener::incomingConnection(qintptr descriptor)
{
    if (!encrypted)
        return QTcpServer::incomingConnection(descriptor);
    auto *socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    socket->setLocalCertificate(Certificate());
    socket->setPrivateKey(QSslKey(QByteArray(kKey), QSsl::Ec));
    socket->startServerEncryption();
    addPendingConnection(socket);
}

TestHttpServer::TestHttpServer(QObject *parent) : QObject(parent)
{
    connect(&server, &QTcpServer::newConnection, this, &TestHttpServer::Accept);
}

bool TestHttpServer::Start()
{
    return server.listen(QHostAddress::LocalHost, 0);
}

bool TestHttpServer::StartEncrypted()
{
    server.encrypted = true;
    return Start();
}

QSslCertificate TestHttpServer::Certificate()
{
    return QSslCertificate(QByteArray(kCertificate));
}

QString TestHttpServer::BaseUrl() const
{
    return QString("%1://127.0.0.1:%2")
        .arg(server.encrypted ? "https" : "http")
        .arg(server.serverPort());
}

void TestHttpServer::Serve(const QString &path, const QByteArray &body, int status)
{
    routes.insert(path, {status, body});
    Forget(path);
}

void TestHttpServer::ServeEncoded(const QString &path, const QByteArray &body,
                                  const QByteArray &encoding)
{
    routes.insert(path, {200, body, encoding});
    Forget(path);
}

void TestHttpServer::ServeTyped(const QString &path, const QByteArray &body,
                                const QByteArray &contentType)
{
    routes.insert(path, {200, body, QByteArray(), contentType});
    Forget(path);
}

void TestHttpServer::Forget(const QString &path)
{
    dripping.remove(path);
    raw.remove(path);
    endless.remove(path);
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

void TestHttpServer::ReleaseOne(const QString &path, int index)
{
    // The latest request held first.
    QList<QPointer<QTcpSocket>> held = waiting.values(path);
    std::reverse(held.begin(), held.end());
    if (index < 0 || index >= held.size())
        return;
    const QPointer<QTcpSocket> socket = held.at(index);
    waiting.remove(path, socket);
    if (!socket.isNull())
        Respond(socket, path);
}

void TestHttpServer::Drip(const QString &path, qint64 announcedLength, int intervalMs)
{
    Forget(path);
    dripping.insert(path, {announcedLength, intervalMs});
}

void TestHttpServer::ServeRaw(const QString &path, const QByteArray &reply)
{
    Forget(path);
    raw.insert(path, reply);
}

void TestHttpServer::SendEndlessHeader(const QString &path, bool oneLine, int intervalMs)
{
    Forget(path);
    endless.insert(path, {oneLine, intervalMs});
}

void TestHttpServer::StartEndless(QTcpSocket *socket, const Endless &endless)
{
    socket->write("HTTP/1.1 200 OK\r\n");
    const QByteArray line =
        endless.oneLine ? QByteArray(64, 'x') : "X-Filler: " + QByteArray(52, 'x') + "\r\n";
    if (endless.intervalMs > 0) {
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket, line]() { socket->write(line); });
        timer->start(endless.intervalMs);
        return;
    }
    const QByteArray lines = line.repeated(int(kEndlessQueue / line.size()));
    const auto refill = [socket, lines]() {
        if (socket->state() == QAbstractSocket::ConnectedState &&
            socket->bytesToWrite() < kEndlessQueue)
            socket->write(lines);
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, refill);
    refill();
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
    Respond(socket, path);
}

void TestHttpServer::Respond(QTcpSocket *socket, const QString &path)
{
    if (dripping.contains(path)) {
        StartDripping(socket, dripping.value(path));
        return;
    }
    if (endless.contains(path)) {
        StartEndless(socket, endless.value(path));
        return;
    }
    if (raw.contains(path)) {
        socket->write(raw.value(path));
        socket->disconnectFromHost();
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
