#include "app/ReplyReader.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// Bytes the network layer may hold before they are read.
constexpr qint64 kNetworkBuffer = 4 * ReplyBody::kStep;

} // namespace

void ReplyReader::AskForPlainBody(QNetworkRequest &request)
{
    request.setRawHeader("Accept-Encoding", "identity");
}

ReplyReader::ReplyReader(QNetworkReply *reply, qint64 limit)
    : QObject(reply), reply(reply), limit(limit)
{
    reply->setReadBufferSize(kNetworkBuffer);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64, qint64 announced) {
        if (announced > this->limit)
            Refuse(ReplyBody::Refusal::TooLarge);
    });
    connect(reply, &QNetworkReply::readyRead, this, &ReplyReader::ReadAvailable);
}

ReplyReader::~ReplyReader() = default;

ReplyBody &ReplyReader::Body()
{
    if (body == nullptr)
        body = std::make_unique<ReplyBody>(reply->rawHeader("Content-Encoding"), limit);
    return *body;
}

QByteArray ReplyReader::TakeBody()
{
    ReadAvailable();
    if (body == nullptr)
        return QByteArray();
    if (reply->error() == QNetworkReply::NoError)
        body->Finish();
    return body->TakeBody();
}

ReplyBody::Refusal ReplyReader::Refused() const
{
    return body != nullptr ? body->Refused() : ReplyBody::Refusal::None;
}

void ReplyReader::ReadAvailable()
{
    while (Refused() == ReplyBody::Refusal::None && reply->bytesAvailable() > 0) {
        if (!Body().Take(reply->read(ReplyBody::kStep)))
            Refuse(Body().Refused());
    }
}

// Ends the transfer; the body keeps why it was refused.
void ReplyReader::Refuse(ReplyBody::Refusal why)
{
    Body().Refuse(why);
    if (!reply->isFinished())
        reply->abort();
}
