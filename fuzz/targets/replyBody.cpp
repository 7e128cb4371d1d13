// Fuzz target: a server reply's body decoded as it arrives, within a limit, each piece inflated
// step by step before the next is taken. The first byte picks the Content-Encoding, the second
// the size of the pieces the body comes in, the rest is the body as sent.
#include "app/ReplyBody.h"
#include "common/Deflate.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

namespace {

const char *const kEncodings[] = {"", "gzip", "deflate", "identity", "br"};
constexpr qint64 kLimit = 64 * 1024;

// Whether sent, inflated whole by zlib itself, is one gzip or zlib stream and nothing after it.
bool IsOneStream(const QByteArray &sent)
{
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 32) != Z_OK)
        return false;
    QByteArray out(int(kLimit), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(sent.constData()));
    stream.avail_in = uInt(sent.size());
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(out.data());
        stream.avail_out = uInt(out.size());
        result = inflate(&stream, Z_NO_FLUSH);
    }
    const bool one = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return one;
}

void Run(const uint8_t *data, size_t size)
{
    if (size < 2)
        return;
    const QByteArray sent = InputBytes(data + 2, size - 2);
    const int piece = 1 + data[1] * 64;
    const QByteArray encoding = kEncodings[data[0] % std::size(kEncodings)];
    ReplyBody body(encoding, kLimit);
    for (int offset = 0; offset < sent.size() && body.Take(sent.mid(offset, piece));
         offset += piece) {
        while (body.Inflating())
            body.Inflate();
    }
    body.Finish();
    const QByteArray whole = body.TakeBody();
    if (whole.size() > kLimit || (body.Refused() != ReplyBody::Refusal::None && !whole.isEmpty()))
        qFatal("a reply body went past its limit or outlived its refusal");
    const bool compressed = encoding == "gzip" || encoding == "deflate";
    if (compressed && !sent.isEmpty() && body.Refused() == ReplyBody::Refusal::None &&
        !IsOneStream(sent))
        qFatal("a compressed body was taken that is not one whole stream");
}

// A calibration file plain, as gzip and as deflate, in whole and in small pieces; a gzip body
// that inflates past the limit; and compressed bodies followed by more: junk in pieces of one
// byte and of 257 bytes, a byte after a zlib stream, a second gzip member.
QList<QByteArray> Seeds()
{
    const QByteArray text = "[Settings]\r\nsensorId=S-41\r\ncalNbPoint=0\r\n";
    const QByteArray zeros(1 << 20, '\0');
    const QByteArray gzip = Deflated(text, 15 + 16);
    const QByteArray junk(16 * 1024, 'j');
    return {QByteArray("\x00\x00", 2) + text,
            QByteArray("\x01\x00", 2) + gzip,
            QByteArray("\x01\x01", 2) + gzip,
            QByteArray("\x02\x00", 2) + Deflated(text, 15),
            QByteArray("\x01\x04", 2) + Deflated(zeros, 15 + 16),
            QByteArray("\x01\x00", 2) + gzip + junk,
            QByteArray("\x01\x04", 2) + gzip + junk.repeated(3),
            QByteArray("\x02\x00", 2) + Deflated(text, 15) + "x",
            QByteArray("\x01\x00", 2) + gzip + gzip};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"replyBody", Run, Seeds});

} // namespace
