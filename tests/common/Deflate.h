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

// A deflate stream of about 1 KB per MiB that inflates to mebibytes MiB of zeros, under zlib's
// window bits: 15 + 16 gives a gzip stream, 15 a zlib one, -15 raw deflate. After a full flush
// every further MiB deflates to the same bytes, so they are repeated instead of compressed; the
// trailer carries the check of the whole (gzip: CRC-32 and size; zlib: Adler-32).
inline QByteArray DeflateBomb(int windowBits, int mebibytes)
{
    const QByteArray zeros(1 << 20, '\0');
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
    QByteArray bomb = DeflateStep(stream, zeros, Z_FULL_FLUSH);
    const QByteArray repeated = DeflateStep(stream, zeros, Z_FULL_FLUSH);
    for (int i = 1; i < mebibytes; ++i)
        bomb += repeated;
    const QByteArray end = DeflateStep(stream, QByteArray(), Z_FINISH);
    deflateEnd(&stream);
    const auto *bytes = reinterpret_cast<const Bytef *>(zeros.constData());
    const uLong zerosCrc = crc32(0, bytes, 1u << 20);
    const uLong zerosAdler = adler32(1, bytes, 1u << 20);
    uLong crc = zerosCrc;
    uLong adler = zerosAdler;
    for (int i = 1; i < mebibytes; ++i) {
        crc = crc32_combine(crc, zerosCrc, 1 << 20);
        adler = adler32_combine(adler, zerosAdler, 1 << 20);
    }
    if (windowBits > 15) {
        bomb += end.chopped(8);
        for (const quint32 word : {quint32(crc), quint32(quint64(mebibytes) << 20)})
            for (int shift = 0; shift < 32; shift += 8)
                bomb.append(char(word >> shift));
    } else if (windowBits > 0) {
        bomb += end.chopped(4);
        for (int shift = 24; shift >= 0; shift -= 8)
            bomb.append(char(adler >> shift));
    } else {
        bomb += end;
    }
    return bomb;
}
