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

void Run(const uint8_t *data, size_t size)
{
    if (size < 2)
        return;
    const QByteArray sent = InputBytes(data + 2, size - 2);
    const int piece = 1 + data[1] * 64;
    ReplyBody body(kEncodings[data[0] % std::size(kEncodings)], kLimit);
    for (int offset = 0; offset < sent.size() && body.Take(sent.mid(offset, piece));
         offset += piece) {
        while (body.Inflating())
            body.Inflate();
    }
    body.Finish();
    const QByteArray whole = body.TakeBody();
    if (whole.size() > kLimit || (body.Refused() != ReplyBody::Refusal::None && !whole.isEmpty()))
        qFatal("a reply body went past its limit or outlived its refusal");
}

// A calibration file plain, as gzip and as deflate, in whole and in small pieces, and a gzip body
// that inflates past the limit.
QList<QByteArray> Seeds()
{
    const QByteArray text = "[Settings]\r\nsensorId=S-41\r\ncalNbPoint=0\r\n";
    const QByteArray zeros(1 << 20, '\0');
    return {QByteArray("\x00\x00", 2) + text, QByteArray("\x01\x00", 2) + Deflated(text, 15 + 16),
            QByteArray("\x01\x01", 2) + Deflated(text, 15 + 16),
            QByteArray("\x02\x00", 2) + Deflated(text, 15),
            QByteArray("\x01\x04", 2) + Deflated(zeros, 15 + 16)};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"replyBody", Run, Seeds});

} // namespace
