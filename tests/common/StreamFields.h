#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <QVector>

// Fields of the stored formats (the .vxl trailer, the user file) laid out as a data stream of Qt
// 5.12 is documented to write them: numbers big-endian; a string as its 32-bit byte count, then
// UTF-16 big-endian units; a date-time as the date's 64-bit Julian day, the time's 32-bit
// milliseconds, the time spec byte, then for a zone (spec 3) its id as a string.
namespace StreamFields {

// A stream string of UTF-16 units, whatever they are (a lone surrogate included).
inline QByteArray StreamUnits(const QVector<ushort> &units)
{
    QByteArray bytes;
    const quint32 count = quint32(units.size() * 2);
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(count >> shift));
    for (const ushort unit : units)
        bytes.append(char(unit >> 8)).append(char(unit & 0xFF));
    return bytes;
}

inline QByteArray StreamString(const QString &text)
{
    QVector<ushort> units;
    for (const QChar c : text)
        units.append(c.unicode());
    return StreamUnits(units);
}

inline QByteArray BigEndian(quint64 value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char(value >> (8 * i)));
    return out;
}

// A date-time field of spec, followed by what that spec carries (an offset, a zone).
inline QByteArray DateTimeField(const QDate &date, const QTime &time, quint8 spec,
                                const QByteArray &carried = QByteArray())
{
    return BigEndian(quint64(date.toJulianDay()), 8) +
           BigEndian(quint32(time.msecsSinceStartOfDay()), 4) + char(spec) + carried;
}

// A zone (spec 3) named by a stream string.
inline QByteArray ZoneField(const QDate &date, const QTime &time, const QByteArray &zoneString)
{
    return DateTimeField(date, time, 3, zoneString);
}

// A zone stored with its offset: the mark "OffsetFromUtc", the zone's id, its offset in seconds, a
// name, an abbreviation, a country number and a comment.
inline QByteArray OffsetZoneField(const QDate &date, const QTime &time, const QString &id,
                                  qint32 offset)
{
    return ZoneField(date, time,
                     StreamString("OffsetFromUtc") + StreamString(id) +
                         BigEndian(quint32(offset), 4) + StreamString("Lab") + StreamString("LAB") +
                         BigEndian(0, 4) + StreamString(""));
}

} // namespace StreamFields
