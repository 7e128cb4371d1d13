#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSslCertificate>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 for the server-client tests. Paths not
// served answer "404 Not Found"; stalled paths are read but never answered;
// dripped paths announce a body length and send one byte at a time; raw paths
// answer bytes given whole; endless paths send a header that never ends.
class TestHttpServer : public QObject
{
    Q_OBJECT

public:
    explicit TestHttpServer(QObject *parent = nullptr);

    bool Start();
    // Serves over TLS, under a certificate of its own for 127.0.0.1 (Certificate()).
    bool StartEncrypted();
    static QSslCertificate Certificate();
    // "http://127.0.0.1:<port>", "https://…" once encrypted
    QString BaseUrl() const;
    void Serve(const QString &path, const QByteArray &body, int status = 200);
    // Answers path with body sent as it is, under the Content-Encoding header given.
    void ServeEncoded(const QString &path, const QByteArray &body, const QByteArray &encoding);
    // Answers path with body under the Content-Type header given.
    void ServeTyped(const QString &path, const QByteArray &body, const QByteArray &contentType);
    void Stall(const QString &path);
    // Answers the requests stalled on path, and those to come, as path is served.
    void Release(const QString &path);
    // Answers the index-th request still stalled on path, counted in the order they came; the
    // others, and those to come, stay stalled.
    void ReleaseOne(const QString &path, int index);
    // Answers path with a body of announced length, sending one byte every interval.
    void Drip(const QString &path, qint64 announcedLength, int intervalMs);
    // Answers path with reply sent as it is, status line and header included, then closes.
    void ServeRaw(const QString &path, const QByteArray &reply);
    // Answers path with a status line and a header that never ends: header lines of filler
    // (oneLine: a single line that never ends), as fast as the client reads them (intervalMs 0)
    // or a line's worth every interval.
    void SendEndlessHeader(const QString &path, bool oneLine, int intervalMs);

    // Request targets (path and query as sent), oldest first.
    QStringList targets;

private slots:
    void Accept();

private:
    struct Route
    {
        int status;
        QByteArray body;
        QByteArray encoding = QByteArray();
        QByteArray contentType = QByteArray();
    };

    struct Dripping
    {
        qint64 announcedLength;
        int intervalMs;
    };

    struct Endless
    {
        bool oneLine;
        int intervalMs;
    };

    // Hands on each connection, over TLS once encrypted.
    class Listener : public QTcpServer
    {
    public:
        bool encrypted = false;

    protected:
        void incomingConnection(qintptr descriptor) override;
    };

    // Takes path off the raw, dripping and endless paths.
    void Forget(const QString &path);
    // Holds the request while its path is stalled, else answers it.
    void Answer(QTcpSocket *socket, const QString &target);
    void Respond(QTcpSocket *socket, const QString &path);
    static void StartDripping(QTcpSocket *socket, const Dripping &drip);
    static void StartEndless(QTcpSocket *socket, const Endless &endless);

    Listener server;
    QHash<QString, Route> routes;
    QSet<QString> stalled;
    QMultiHash<QString, QPointer<QTcpSocket>> waiting;
    QHash<QString, Dripping> dripping;
    QHash<QString, QByteArray> raw;
    QHash<QString, Endless> endless;
};
