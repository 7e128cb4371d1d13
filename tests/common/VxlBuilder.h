#pragma once

#include "common/StreamFields.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

// Lays out a .vxl file byte by byte: header image, 0xFF filler up to the samples, sample words
// and the trailer (download time and note as a Qt 5.12 data stream writes them).
class VxlBuilder
{
public:
    VxlBuilder(int imageSize, int sampleStart) : bytes(imageSize, '\0'), sampleStart(sampleStart) {}

    VxlBuilder &U8(int offset, quint8 value)
    {
        bytes[offset] = static_cast<char>(value);
        return *this;
    }
    VxlBuilder &U16(int offset, quint16 value)
    {
        return U8(offset, value & 0xFF).U8(offset + 1, value >> 8);
    }
    VxlBuilder &U32(int offset, quint32 value)
    {
        return U16(offset, value & 0xFFFF).U16(offset + 2, value >> 16);
    }
    VxlBuilder &Text(int offset, const QByteArray &text)
    {
        bytes.replace(offset, text.size() + 1, text + '\0');
        return *this;
    }
    // BCD clock record.
    VxlBuilder &Time(int offset, const QDateTime &t)
    {
        const auto bcd = [](int v) { return static_cast<quint8>(v / 10 * 16 + v % 10); };
        return U8(offset, bcd(t.date().year() - 2000))
            .U8(offset + 2, bcd(t.date().day()))
            .U8(offset + 3, bcd(t.date().month()))
            .U8(offset + 4, bcd(t.time().hour()))
            .U8(offset + 5, static_cast<quint8>(t.date().dayOfWeek()))
            .U8(offset + 6, bcd(t.time().second()))
            .U8(offset + 7, bcd(t.time().minute()));
    }
    // Sample words after the header; the count at 64 is left to the caller.
    VxlBuilder &Words(const QList<quint16> &words, bool bigEndian = true)
    {
        if (bytes.size() < sampleStart)
            bytes.append(QByteArray(sampleStart - bytes.size(), '\xFF'));
        for (const quint16 w : words) {
            const char high = static_cast<char>(w >> 8);
            const char low = static_cast<char>(w & 0xFF);
            bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
        }
        return *this;
    }
    VxlBuilder &Trailer(const QDateTime &downloadTime, const QString &note)
    {
        return TrailerWith(StreamFields::DateTimeField(downloadTime.date(), downloadTime.time(),
                                                       0), // local time
                           note);
    }
    // The trailer with the download time's field as given (a date-time of any spec or zone).
    VxlBuilder &TrailerWith(const QByteArray &downloadField, const QString &note)
    {
        bytes.append(downloadField);
        if (note.isEmpty())
            bytes.append(StreamFields::BigEndian(1, 4)).append('\0');
        else
            bytes.append(StreamFields::StreamString(note));
        return *this;
    }
    QByteArray Bytes() const { return bytes; }
    bool WriteTo(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QByteArray bytes;
    int sampleStart;
};

// The offsets at which two byte arrays differ, those past the shorter one included, as a text
// ("" when they are equal).
inline QString DifferingOffsets(const QByteArray &a, const QByteArray &b)
{
    QStringList offsets;
    for (int i = 0; i < qMax(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a.at(i) != b.at(i))
            offsets << QString::number(i);
    return offsets.join(' ');
}
