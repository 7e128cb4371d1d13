#include "platform/StoredDateTime.h"

#include "platform/SystemZones.h"

#include <limits>
#include <optional>

namespace StoredDateTime {

namespace {

// The byte count of a null string.
constexpr quint32 kNullString = 0xFFFFFFFF;
// The most bytes a zone's id is read of: twice the letters of the longest id on any system's list
// ("America/Argentina/ComodRivadavia" has 32).
constexpr quint32 kMostIdBytes = 2 * 64;
// Stands first in a zone stored with its offset.
const char kOffsetZoneMark[] = "OffsetFromUtc";

// The byte count of the next string of the stream; false (the stream's status set) when the
// stream ends or the count is odd, as no UTF-16 string is.
bool StringBytes(QDataStream &in, quint32 &bytes)
{
    in >> bytes;
    if (in.status() != QDataStream::Ok)
        return false;
    if (bytes == kNullString) {
        bytes = 0;
        return true;
    }
    if (bytes % 2 != 0) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

// Passes over bytes of the stream unread; false (ReadPastEnd) when it holds fewer.
bool Skip(QDataStream &in, quint32 bytes)
{
    if (bytes > quint32(std::numeric_limits<int>::max())) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    return in.skipRawData(int(bytes)) == int(bytes);
}

bool SkipString(QDataStream &in)
{
    quint32 bytes = 0;
    return StringBytes(in, bytes) && Skip(in, bytes);
}

// The next string as an id (its UTF-8 bytes): empty when it is longer than any id, which is
// passed over unread. False when the stream ends or holds no string.
bool ReadId(QDataStream &in, QByteArray &id)
{
    id.clear();
    quint32 bytes = 0;
    if (!StringBytes(in, bytes))
        return false;
    if (bytes > kMostIdBytes)
        return Skip(in, bytes);
    QByteArray raw(int(bytes), Qt::Uninitialized);
    if (in.readRawData(raw.data(), int(bytes)) != int(bytes)) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    QString text;
    for (int i = 0; i + 1 < raw.size(); i += 2)
        text.append(QChar(ushort(quint8(raw.at(i)) << 8 | quint8(raw.at(i + 1)))));
    id = text.toUtf8();
    return true;
}

QDateTime AtOffset(const QDate &date, const QTime &time, qint32 offset)
{
    if (offset < QTimeZone::MinUtcOffsetSecs || offset > QTimeZone::MaxUtcOffsetSecs)
        return QDateTime(date, time, Qt::UTC);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

QDateTime InZone(QDataStream &in, const QDate &date, const QTime &time)
{
    QByteArray id;
    if (!ReadId(in, id))
        return QDateTime();
    std::optional<qint32> statedOffset;
    if (id == kOffsetZoneMark) {
        qint32 offset = 0;
        qint32 country = 0;
        if (!ReadId(in, id))
            return QDateTime();
        in >> offset;
        if (!SkipString(in) || !SkipString(in))
            return QDateTime();
        in >> country;
        if (!SkipString(in))
            return QDateTime();
        statedOffset = offset;
    }
    const QTimeZone zone = SystemZones::Zone(id);
    if (zone.isValid())
        return QDateTime(date, time, zone);
    return statedOffset ? AtOffset(date, time, *statedOffset) : QDateTime(date, time, Qt::UTC);
}

} // namespace

QDateTime Read(QDataStream &in)
{
    qint64 julianDay = 0;
    quint32 msecs = 0;
    qint8 spec = 0;
    in >> julianDay >> msecs >> spec;
    if (in.status() != QDataStream::Ok)
        return QDateTime();
    const QDate date = QDate::fromJulianDay(julianDay);
    // As QDataStream reads it: 0xFFFFFFFF is the null time, a count of a day or more no valid time
    // (the date's midnight then).
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(msecs));
    switch (spec) {
    case Qt::LocalTime:
        return QDateTime(date, time, Qt::LocalTime);
    case Qt::UTC:
        return QDateTime(date, time, Qt::UTC);
    case Qt::OffsetFromUTC: {
        qint32 offset = 0;
        in >> offset;
        return in.status() == QDataStream::Ok ? AtOffset(date, time, offset) : QDateTime();
    }
    case Qt::TimeZone:
        return InZone(in, date, time);
    default:
        return QDateTime(date, time, Qt::UTC);
    }
}

} // namespace StoredDateTime
