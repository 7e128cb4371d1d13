#pragma once

#include <QByteArray>
#include <QString>

// Field access on a configuration image or raw data file: numbers little-endian unless named
// otherwise, texts NUL-terminated in fixed-width fields, Latin-1 but for the UTF-8 fields named
// in the image maps. Reads outside the buffer give 0 (an empty text); writes outside it are
// dropped.
namespace ImageBytes {

// How a text field keeps its letters.
enum class Encoding
{
    Latin1,
    Utf8
};

quint8 U8(const QByteArray &bytes, int offset);
quint16 U16(const QByteArray &bytes, int offset);
qint16 I16(const QByteArray &bytes, int offset);
quint32 U32(const QByteArray &bytes, int offset);
float F32(const QByteArray &bytes, int offset);
double F64(const QByteArray &bytes, int offset);
quint16 U16BigEndian(const QByteArray &bytes, int offset);

void SetU8(QByteArray &bytes, int offset, quint8 value);
void SetU16(QByteArray &bytes, int offset, quint16 value);
void SetU32(QByteArray &bytes, int offset, quint32 value);
void SetF32(QByteArray &bytes, int offset, float value);
void SetF64(QByteArray &bytes, int offset, double value);
void Fill(QByteArray &bytes, int offset, int length, quint8 value);
// Whether any of bits (the names of a flag byte's bits in the image maps) is set in the byte at
// offset.
bool IsSet(const QByteArray &bytes, int offset, quint8 bits);
// Sets (on) or clears bits in the byte at offset; its other bits stay.
void SetBits(QByteArray &bytes, int offset, quint8 bits, bool on);

// Bytes from offset up to the first NUL, at most width bytes.
QByteArray TextBytes(const QByteArray &bytes, int offset, int width);
// Whether the text field at offset is unwritten flash: its first byte 0xFF.
bool UnwrittenText(const QByteArray &bytes, int offset);
// The text of a field, its bytes read in the field's encoding (a byte that is no part of a UTF-8
// letter reads as U+FFFD); unwritten flash (UnwrittenText) reads as an empty text, whoever reads
// it: the poll from a logger's volume, File > Open from a saved file.
QString Text(const QByteArray &bytes, int offset, int width, Encoding encoding = Encoding::Latin1);
// The text cut to width - 1 bytes after a whole letter (WholeLetters), NUL-terminated; the rest of
// the field is left as it is. Letters the encoding lacks are the caller's to keep out (Holds).
void SetText(QByteArray &bytes, int offset, int width, const QString &text,
             Encoding encoding = Encoding::Latin1);
// Whether the encoding has every letter of the text (a NUL ends a field: none has it).
bool HoldsLetters(Encoding encoding, const QString &text);
// Whether a field of the encoding and width holds the text whole.
bool Holds(Encoding encoding, int width, const QString &text);

} // namespace ImageBytes
