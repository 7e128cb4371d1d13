/*
 * Reads and writes little-endian numbers, float bit patterns, flag bits and NUL-terminated texts
 * at byte offsets of a buffer. Every access first passes through Fits, so an out-of-range offset
 * reads as 0 and a write there changes nothing. Texts are cut through FieldBytes and WholeLetters
 * so they end on a whole letter.
 */
#include "loggers/ImageBytes.h"

#include "report/WholeLetters.h"

#include <algorithm>
#include <cstring>

namespace ImageBytes {

namespace {

bool Fits(const QByteArray &bytes, int offset, int length)
{
    // Written as offset <= size − length so that offset + length cannot overflow: with size 10,
    // offset 8 fits length 2 but not length 4.
    return offset >= 0 && length >= 0 && offset <= bytes.size() - length;
}

quint32 Unsigned(const QByteArray &bytes, int offset, int length)
{
    if (!Fits(bytes, offset, length))
        return 0;
    quint32 value = 0;
    // The last byte is shifted in first, so bytes 34 12 give 0x1234.
    for (int i = length - 1; i >= 0; --i)
        value = value << 8 | static_cast<quint8>(bytes[offset + i]);
    return value;
}

void SetUnsigned(QByteArray &bytes, int offset, int length, quint32 value)
{
    if (!Fits(bytes, offset, length))
        return;
    for (int i = 0; i < length; ++i)
        bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

} // namespace

quint8 U8(const QByteArray &bytes, int offset)
{
    return static_cast<quint8>(Unsigned(bytes, offset, 1));
}

quint16 U16(const QByteArray &bytes, int offset)
{
    return static_cast<quint16>(Unsigned(bytes, offset, 2));
}

qint16 I16(const QByteArray &bytes, int offset)
{
    return static_cast<qint16>(U16(bytes, offset));
}

quint32 U32(const QByteArray &bytes, int offset)
{
    return Unsigned(bytes, offset, 4);
}

float F32(const QByteArray &bytes, int offset)
{
    const quint32 pattern = U32(bytes, offset);
    float value;
    // memcpy moves the bit pattern as it is, with no numeric conversion.
    std::memcpy(&value, &pattern, sizeof value);
    return value;
}

double F64(const QByteArray &bytes, int offset)
{
    // The low word comes first. Each half is checked on its own, so with only four bytes left the
    // high half reads as 0.
    const quint64 pattern = U32(bytes, offset) | quint64(U32(bytes, offset + 4)) << 32;
    double value;
    std::memcpy(&value, &pattern, sizeof value);
    return value;
}

quint16 U16BigEndian(const QByteArray &bytes, int offset)
{
    const quint16 value = U16(bytes, offset);
    return static_cast<quint16>(value >> 8 | value << 8);
}

void SetU8(QByteArray &bytes, int offset, quint8 value)
{
    SetUnsigned(bytes, offset, 1, value);
}

void SetU16(QByteArray &bytes, int offset, quint16 value)
{
    SetUnsigned(bytes, offset, 2, value);
}

void SetU32(QByteArray &bytes, int offset, quint32 value)
{
    SetUnsigned(bytes, offset, 4, value);
}

void SetF32(QByteArray &bytes, int offset, float value)
{
    quint32 pattern;
    std::memcpy(&pattern, &value, sizeof pattern);
    SetU32(bytes, offset, pattern);
}

void SetF64(QByteArray &bytes, int offset, double value)
{
    quint64 pattern;
    std::memcpy(&pattern, &value, sizeof pattern);
    // All eight bytes are checked first, so a field that only half fits is not half written.
    if (Fits(bytes, offset, 8)) {
        SetU32(bytes, offset, quint32(pattern));
        SetU32(bytes, offset + 4, quint32(pattern >> 32));
    }
}

void Fill(QByteArray &bytes, int offset, int length, quint8 value)
{
    if (Fits(bytes, offset, length))
        std::memset(bytes.data() + offset, value, static_cast<size_t>(length));
}

bool IsSet(const QByteArray &bytes, int offset, quint8 bits)
{
    return (U8(bytes, offset) & bits) != 0;
}

void SetBits(QByteArray &bytes, int offset, quint8 bits, bool on)
{
    const quint8 value = U8(bytes, offset);
    // A read out of range gives 0, and the write to that same offset is then dropped too.
    SetU8(bytes, offset, on ? value | bits : value & ~bits);
}

QByteArray TextBytes(const QByteArray &bytes, int offset, int width)
{
    // Length 0 lets offset equal the size, which gives an empty text; mid stops at the end of the
    // buffer.
    if (!Fits(bytes, offset, 0))
        return QByteArray();
    const QByteArray field = bytes.mid(offset, width);
    const int end = field.indexOf('\0');
    return end < 0 ? field : field.left(end);
}

bool UnwrittenText(const QByteArray &bytes, int offset)
{
    // An offset out of range reads as 0, so it counts as written.
    return U8(bytes, offset) == 0xFF;
}

QString Text(const QByteArray &bytes, int offset, int width, Encoding encoding)
{
    if (UnwrittenText(bytes, offset))
        return QString();
    const QByteArray field = TextBytes(bytes, offset, width);
    return encoding == Encoding::Utf8 ? QString::fromUtf8(field) : QString::fromLatin1(field);
}

namespace {

// The bytes of text in the encoding, cut to at most limit bytes after a whole letter.
QByteArray FieldBytes(Encoding encoding, const QString &text, int limit)
{
    auto bytesOf = [encoding](const QString &part) {
        return encoding == Encoding::Latin1 ? part.toLatin1() : part.toUtf8();
    };
    return bytesOf(WholeLetters::Head(
        text, [&](const QString &head) { return bytesOf(head).size() <= limit; }));
}

} // namespace

void SetText(QByteArray &bytes, int offset, int width, const QString &text, Encoding encoding)
{
    if (width < 1 || !Fits(bytes, offset, width))
        return;
    // One byte is held back for the NUL: width 8 and "ABCDEFGHIJ" store "ABCDEFG" with the NUL at
    // offset + 7.
    const QByteArray field = FieldBytes(encoding, text, width - 1);
    std::memcpy(bytes.data() + offset, field.constData(), static_cast<size_t>(field.size()));
    bytes[offset + field.size()] = '\0';
}

bool HoldsLetters(Encoding encoding, const QString &text)
{
    if (text.contains(QChar(0)))
        return false;
    return encoding == Encoding::Utf8 ||
           std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; });
}

bool Holds(Encoding encoding, int width, const QString &text)
{
    // Latin-1 counts one byte per letter, while UTF-8 counts encoded bytes, so "é" needs width 3.
    const int size = encoding == Encoding::Latin1 ? text.size() : text.toUtf8().size();
    return HoldsLetters(encoding, text) && size <= width - 1;
}

} // namespace ImageBytes
