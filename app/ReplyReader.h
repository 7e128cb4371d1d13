#pragma once

#include "app/ReplyBody.h"

#include <QByteArray>
#include <QObject>
#include <memory>

class QNetworkReply;
class QNetworkRequest;

// Reads a server reply while it arrives, into a ReplyBody within a limit. The request asks for the
// body as it is, so the network layer inflates nothing and holds only a few kilobytes at a time;
// a reply whose body is refused is aborted at once.
class ReplyReader : public QObject
{
    Q_OBJECT

public:
    // Asks the server for the body without any content encoding.
    static void AskForPlainBody(QNetworkRequest &request);

    // Starts reading reply, whose child the reader becomes.
    ReplyReader(QNetworkReply *reply, qint64 limit);
    ~ReplyReader() override;

    // Reads what is left of the finished reply; the whole body, empty once it was refused.
    QByteArray TakeBody();
    ReplyBody::Refusal Refused() const;

private:
    ReplyBody &Body();
    void ReadAvailable();
    void Refuse(ReplyBody::Refusal why);

    QNetworkReply *reply;
    const qint64 limit;
    // Made with the first bytes, once the reply's headers are known.
    std::unique_ptr<ReplyBody> body;
};
