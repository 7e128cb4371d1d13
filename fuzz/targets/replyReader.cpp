// Fuzz target: a server's reply as its connection brings it, status line, header and body, read
// within a limit as the downloader reads it: a piece at a time, each compressed piece inflated
// step by step before the next is taken, then the connection's end. The first byte gives the
// size of the pieces, the rest is the reply as sent.
#include "app/ReplyReader.h"
#include "common/Deflate.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

namespace {

constexpr qint64 kLimit = 64 * 1024;

void Run(const uint8_t *data, size_t size)
{
    if (size < 1)
        return;
    const QByteArray sent = InputBytes(data + 1, size - 1);
    const int piece = 1 + data[0] * 64;
    ReplyReader reader(kLimit);
    for (int offset = 0; offset < sent.size() && !reader.Done(); offset += piece) {
        reader.Take(sent.mid(offset, piece));
        while (reader.Inflating())
            reader.Inflate();
    }
    reader.Closed();
    if (!reader.Done())
        qFatal("a reply was still read after its connection ended");
    const QByteArray body = reader.TakeBody();
    if (body.size() > kLimit || (!reader.Complete() && !body.isEmpty()))
        qFatal("a reply body went past its limit or outlived its refusal");
    if (reader.Complete() &&
        (reader.Refused() != ReplyBody::Refusal::None || reader.Status() < 100))
        qFatal("a reply was complete without its status or after its refusal");
}

// A reply framed by its length, in chunks, and up to the connection's end; compressed; with a
// header over the limit; a gzip body that inflates past the limit; and an answer that is no HTTP.
QList<QByteArray> Seeds()
{
    const QByteArray text = "[Settings]\r\nsensorId=S-41\r\ncalNbPoint=0\r\n";
    const QByteArray gzip = Deflated(text, 15 + 16);
    const QByteArray zeros = Deflated(QByteArray(1 << 20, '\0'), 15 + 16);
    return {
        QByteArray(1, '\x00') + "HTTP/1.1 200 OK\r\nContent-Length: 41\r\n\r\n" + text,
        QByteArray(1, '\x01') + "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n29;x=y\r\n" +
            text + "\r\n0\r\nX-Sum: 1\r\n\r\n",
        QByteArray(1, '\x00') + "HTTP/1.0 404 Not Found\nConnection: close\n\n<html>",
        QByteArray(1, '\x02') + "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
            QByteArray::number(gzip.size()) + "\r\n\r\n" + gzip,
        QByteArray(1, '\x10') + "HTTP/1.1 200 OK\r\n" +
            QByteArray("X-Filler: xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\r\n").repeated(1400),
        QByteArray(1, '\x04') + "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\n\r\n" +
            Deflated(QByteArray(1 << 20, '\0'), 15),
        QByteArray(1, '\x04') + "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + zeros,
        QByteArray(1, '\x00') + "SSH-2.0-OpenSSH_9.2\r\n"};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"replyReader", Run, Seeds});

} // namespace
