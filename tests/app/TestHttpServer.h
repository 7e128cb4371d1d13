#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 for the server-client tests. Paths not
// served answer "404 Not Found"; stalled paths are read but never answered.
class TestHttpServer : public QObject
{
    Q_OBJECT

public:
    explicit TestHttpServer(QObject *parent = nullptr);

    bool Start();
    // "http://127.0.0.1:<port>"
    QString BaseUrl() const;
    void Serve(const QString &path, const QByteArray &body, int status = 200);
    void Stall(const QString &path);

    // Request targets (path and query as sent), oldest first.
    QStringList targets;

private slots:
    void Accept();

private:
    struct Route
    {
        int status;
        QByteArray body;
    };

    void Answer(QTcpSocket *socket, const QString &target);

    QTcpServer server;
    QHash<QString, Route> routes;
    QSet<QString> stalled;
};
