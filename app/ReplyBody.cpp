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
    // The compressed bytes taken; the stream reads its last avail_in bytes.
    QByteArray input;
    bool ready = false;
    // The last step filled its whole output, or left input: another step is due.
    bool more = false;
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
    received = received || !bytes.isEmpty();
    if (inflater == nullptr) {
        body += bytes;
        if (body.size() > limit)
            Refuse(Refusal::TooLarge);
        return refusal == Refusal::None;
    }
    if (!inflater->ready) {
        Refuse(Refusal::Unreadable);
        return false;
    }
    if (inflater->ended) {
        if (!bytes.isEmpty())
            Refuse(Refusal::Unreadable);
        return refusal == Refusal::None;
    }
    // The stream keeps reading what it left of the pieces before (nothing once they were
    // inflated: the reader inflates before it takes more).
    z_stream &stream = inflater->stream;
    inflater->input = inflater->input.right(int(stream.avail_in)) + bytes;
    stream.next_in = reinterpret_cast<Bytef *>(inflater->input.data());
    stream.avail_in = uInt(inflater->input.size());
    inflater->more = true;
    Inflate();
    return refusal == Refusal::None;
}

bool ReplyBody::Inflating() const
{
    return inflater != nullptr && inflater->more;
}

// Inflates at most one step into the body's end. Bytes after the end of the compressed data make
// the body unreadable: a reply is one compressed stream and nothing else.
void ReplyBody::Inflate()
{
    if (!Inflating())
        return;
    z_stream &stream = inflater->stream;
    const int before = body.size();
    body.resize(before + kStep);
    stream.next_out = reinterpret_cast<Bytef *>(body.data() + before);
    stream.avail_out = kStep;
    const int result = inflate(&stream, Z_NO_FLUSH);
    body.resize(before + kStep - int(stream.avail_out));
    if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
        return Refuse(Refusal::Unreadable);
    if (body.size() > limit)
        return Refuse(Refusal::TooLarge);
    inflater->ended = result == Z_STREAM_END;
    if (inflater->ended && stream.avail_in > 0)
        return Refuse(Refusal::Unreadable);
    inflater->more =
        result == Z_OK && (stream.avail_in > 0 || stream.avail_out == 0) && !inflater->ended;
}

void ReplyBody::Finish()
{
    if (inflater != nullptr && !inflater->ended && received)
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
