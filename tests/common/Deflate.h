#pragma once

#include <QByteArray>
#include <zlib.h>

// One step of a deflate stream: input deflated up to the flush, into at most capacity bytes.
inline QByteArray DeflateStep(z_stream &stream, const QByteArray &input, int flush,
                              int capacity = 64 * 1024)
{
    QByteArray out(capacity, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
    stream.avail_in = uInt(input.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, flush);
    out.resize(out.size() - int(stream.avail_out));
    return out;
}

// data deflated at level 9 with zlib's window bits: 15 + 16 gives a gzip stream, 15 a zlib one.
inline QByteArray Deflated(const QByteArray &data, int windowBits)
{
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
    const QByteArray out =
        DeflateStep(stream, data, Z_FINISH, int(deflateBound(&stream, uLong(data.size()))));
    deflateEnd(&stream);
    return out;
}
