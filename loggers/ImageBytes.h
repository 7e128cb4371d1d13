#pragma once

#include <QByteArray>
#include <QString>

// Field access on a configuration image or raw data file: numbers little-endian unless named
// otherwise, texts Latin-1 and NUL-terminated in fixed-width fields. Reads outside the buffer
// give 0 (an empty text); writes outside it are dropped.
namespace ImageBytes {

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

// Bytes from offset up to the first NUL, at most width bytes.
QByteArray TextBytes(const QByteArray &bytes, int offset, int width);
QString Text(const QByteArray &bytes, int offset, int width);
// Latin-1 text cut to width - 1 bytes, NUL-terminated; the rest of the field is left as it is.
void SetText(QByteArray &bytes, int offset, int width, const QString &text);

} // namespace ImageBytes
