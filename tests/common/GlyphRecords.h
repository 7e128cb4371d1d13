#pragma once

#include <QByteArray>
#include <QList>

// Records of a TrueType font's 'glyf' table as the format lays them out, big-endian: the number
// of contours and the glyph's box (four words), then a simple glyph's outline or a composite's
// components, each its flags, its glyph index, its offset (one word of two bytes, or two words
// with flag 0x0001) and its transform (one word with 0x0008, two with 0x0040, four with 0x0080);
// 0x0020 announces another component.
namespace GlyphRecords {

constexpr quint16 kWordOffsets = 0x0001;
constexpr quint16 kScale = 0x0008;
constexpr quint16 kMoreComponents = 0x0020;
constexpr quint16 kTwoByTwo = 0x0080;

// A record of contours (negative: a composite) whose body is the given words.
inline QByteArray Record(qint16 contours, const QList<quint16> &body)
{
    QByteArray record;
    for (const quint16 word : QList<quint16>{quint16(contours), 0, 0, 0, 0} + body) {
        record += char(word >> 8);
        record += char(word & 0xFF);
    }
    return record;
}

// A glyph of one contour of one point.
inline QByteArray Simple()
{
    return Record(1, {0, 1, 0x0100, 0});
}

// A composite of the components, each its flags, glyph index, offset and transform words.
inline QByteArray Composite(const QList<QList<quint16>> &components)
{
    QList<quint16> body;
    for (const QList<quint16> &component : components)
        body += component;
    return Record(-1, body);
}

} // namespace GlyphRecords
