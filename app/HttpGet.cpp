/*
 * Runs one GET over its own socket. The constructor arms the idle and deadline timers and queues
 * Connect. Connect opens a plain or TLS socket and sends the request once it is connected or
 * encrypted. Each arrival and the close restart the zero-interval pump, whose Step does one unit
 * of reading or inflating per turn. End can be reached from a complete reply, a socket error, the
 * idle timer or the deadline; it runs once, stops the timers, detaches and aborts the socket, and
 * emits Ended.
 */
#include "app/HttpGet.h"

#include <QSslSocket>

namespace {

constexpr quint16 kHttpPort = 80;
constexpr quint16 kHttpsPort = 443;
// Bytes the socket may hold before they are read.
constexpr qint64 kSocketBuffer = 4 * ReplyBody::kStep;

} // namespace

HttpGet::HttpGet(const QUrl &url, qint64 limit, int timeoutMs, int deadlineMs, QObject *parent)
    : QObject(parent), url(url), reader(limit)
{
    pump.setInterval(0);
    connect(&pump, &QTimer::timeout, this, &HttpGet::Step);
    idle.setSingleShot(true);
    connect(&idle, &QTimer::timeout, this, &HttpGet::End);
    idle.start(timeoutMs);
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, [this]() {
        late = true;
        End();
    });
    deadline.start(deadlineMs);
    // Queued, so neither End nor Ended runs inside the constructor, even for an unsupported
    // scheme, and the caller can connect to Ended first.
    QMetaObject::invokeMethod(this, &HttpGet::Connect, Qt::QueuedConnection);
}

int HttpGet::Status() const
{
    return reader.Complete() ? reader.Status() : 0;
}

void HttpGet::Connect()
{
    if (ended)
        return;
    const bool encrypted = url.scheme() == "https";
    if (!encrypted && url.scheme() != "http")
        return End();
    socket = encrypted ? new QSslSocket(this) : new QTcpSocket(this);
    socket->setReadBufferSize(kSocketBuffer);
    connect(socket, &QTcpSocket::readyRead, this, [this]() {
        // Restarting with no argument reuses the interval given in the constructor.
        idle.start();
        pump.start();
    });
    connect(socket, &QTcpSocket::disconnected, this, [this]() {
        closed = true;
        pump.start();
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        refused = error == QAbstractSocket::ConnectionRefusedError;
        // A remote close is left to the disconnected handler, so bytes already buffered are still
        // read before the reply is judged.
        if (error != QAbstractSocket::RemoteHostClosedError)
            End();
    });
    if (encrypted) {
        auto *tls = static_cast<QSslSocket *>(socket);
        connect(tls, &QSslSocket::encrypted, this, &HttpGet::SendRequest);
        tls->connectToHostEncrypted(url.host(), quint16(url.port(kHttpsPort)));
    } else {
        connect(socket, &QTcpSocket::connected, this, &HttpGet::SendRequest);
        socket->connectToHost(url.host(), quint16(url.port(kHttpPort)));
    }
}

// The request asks for the body without any content encoding, and for the connection to end
// with the reply.
void HttpGet::SendRequest()
{
    QUrl target = url;
    QUrl::FormattingOptions form =
        QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment | QUrl::FullyEncoded;
    if (target.path().isEmpty())
        target.setPath("/");
    else
        form |= QUrl::NormalizePathSegments;
    const QByteArray host =
        url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1();
    // Connection: close lets the server's close mark the reply's end, which Step passes on through
    // reader.Closed().
    socket->write("GET " + target.toEncoded(form) + " HTTP/1.1\r\nHost: " + host +
                  "\r\nAccept-Encoding: identity\r\nUser-Agent: Mozilla/5.0\r\n"
                  "Connection: close\r\n\r\n");
}

void HttpGet::Step()
{
    // At most one unit of work per turn: a pending inflate step first, then one piece of the
    // socket, then the close once nothing is left to read.
    if (reader.Inflating())
        reader.Inflate();
    else if (socket->bytesAvailable() > 0)
        reader.Take(socket->read(ReplyBody::kStep));
    else if (closed)
        reader.Closed();
    if (reader.Done())
        return End();
    // The readyRead and disconnected handlers restart the pump when more work comes.
    if (!reader.Inflating() && socket->bytesAvailable() == 0 && !closed)
        pump.stop();
}

void HttpGet::End()
{
    if (ended)
        return;
    ended = true;
    pump.stop();
    idle.stop();
    deadline.stop();
    if (socket != nullptr) {
        socket->disconnect(this);
        socket->abort();
    }
    emit Ended();
}
