#include "app/ReplyBody.h"

#include <utility>
#include <zlib.h>

namespace {

// zlib's window bits, plus 32: a gzip or a zlib header, whichever the data has.
constexpr int kGzipOrZlib = 15 + 32;

} // namespace

struct ReplyBody::Inflater
{
    Inflater() { ready = inflateInit2(&stream, kGzipOrZlib) == Z_OK; }
    ~Inflater()
    {
        if (ready)
            inflateEnd(&stream);
    }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    z_stream stream{};
    bool ready = false;
    bool ended = false;
};

ReplyBody::ReplyBody(const QByteArray &contentEncoding, qint64 limit) : limit(limit)
{
    const QByteArray encoding = contentEncoding.trimmed().toLower();
    if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate")
        inflater = std::make_unique<Inflater>();
    else if (!encoding.isEmpty() && encoding != "identity")
        refusal = Refusal::Unreadable;
}

ReplyBody::~ReplyBody() = default;

bool ReplyBody::Take(const QByteArray &bytes)
{
    if (refusal != Refusal::None)
        return false;
    received += bytes.size();
    if (OverLimit(received))
        Refuse(Refusal::TooLarge);
    else if (inflater != nullptr)
        Inflate(bytes);
    else
        body += bytes;
    return refusal == Refusal::None;
}

// Inflates step by step, so that the body never grows more than one step past its limit. Bytes
// after the end of the compressed data are ignored.
void ReplyBody::Inflate(const QByteArray &compressed)
{
    if (!inflater->ready) {
        Refuse(Refusal::Unreadable);
        return;
    }
    z_stream &stream = inflater->stream;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    char step[kStep];
    while (!inflater->ended && (stream.avail_in > 0 || stream.avail_out == 0)) {
        stream.next_out = reinterpret_cast<Bytef *>(step);
        stream.avail_out = kStep;
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
            Refuse(Refusal::Unreadable);
            return;
        }
        body.append(step, kStep - int(stream.avail_out));
        if (OverLimit(body.size())) {
            Refuse(Refusal::TooLarge);
            return;
        }
        if (result == Z_BUF_ERROR)
            return;
        inflater->ended = result == Z_STREAM_END;
    }
}

void ReplyBody::Finish()
{
    if (inflater != nullptr && !inflater->ended && received > 0)
        Refuse(Refusal::Unreadable);
}

void ReplyBody::Refuse(Refusal why)
{
    if (refusal != Refusal::None)
        return;
    refusal = why;
    body.clear();
    body.squeeze();
    inflater.reset();
}

QByteArray ReplyBody::TakeBody()
{
    return std::exchange(body, QByteArray());
}
