/*
 * Reads a Tor data file into a record's byte image and converts date-times to and from the
 * eight-byte binary clock record. RtcFields splits the record's two little-endian words into date
 * and time fields. RtcToDateTime and RtcClock share that decoding: the first reads the fields
 * through a given LoggerClock, or through LoggerLocalTime without one, and the second builds the
 * clock itself. DateTimeToSeconds turns a duration date-time into seconds.
 */
#include "loggers/CTor.h"

#include "loggers/LoggerRecord.h"
#include "loggers/VxlFile.h"

CTor::CTor(AppState *owner) : owner(owner) {}

bool CTor::ReadFile(const QString &path, loggerInternalStruct &destination)
{
    QByteArray bytes;
    // On any result but Read, both destination and fileBytes keep their old contents.
    if (VxlFile::ReadBytes(path, bytes) != WholeFile::Reading::Read)
        return false;
    fileBytes = bytes.size();
    int index = 0;
    for (quint8 &byte : destination.bytes) {
        // Image bytes past the file's end become zero. For example, a 500-byte file fills bytes 0
        // to 499 and zeroes the rest. File bytes beyond the image's size are not copied.
        byte = index < bytes.size() ? quint8(bytes.at(index)) : 0;
        ++index;
    }
    return true;
}

quint8 *CTor::DateTimeToRtc(quint8 *out, const QDateTime &dateTime)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    // out must hold at least eight bytes. Byte 1 is never written.
    out[0] = static_cast<quint8>(date.year() + 48);
    out[2] = static_cast<quint8>(date.day());
    out[3] = static_cast<quint8>(date.month());
    out[4] = static_cast<quint8>(time.hour());
    out[5] = static_cast<quint8>(date.dayOfWeek());
    out[6] = static_cast<quint8>(time.second());
    out[7] = static_cast<quint8>(time.minute());
    return out;
}

namespace {

// The date and time a binary clock record holds, as fields of a UTC date-time; invalid when a
// field is out of range.
QDateTime RtcFields(quint32 word0, quint32 word1)
{
    // Index 0 is the word's lowest byte. word0 gives the year past 2000 (byte 0), the day (byte 2)
    // and the month (byte 3). word1 gives the hour (byte 0), the second (byte 2) and the minute
    // (byte 3). Byte 1 of each word is not read.
    const auto byte = [](quint32 word, int index) { return int(word >> (8 * index) & 0xFF); };
    const QDate date(2000 + byte(word0, 0), byte(word0, 3), byte(word0, 2));
    const QTime time(byte(word1, 0), byte(word1, 3), byte(word1, 2));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

} // namespace

QDateTime CTor::RtcToDateTime(quint32 word0, quint32 word1, const std::optional<LoggerClock> &clock)
{
    const QDateTime fields = RtcFields(word0, word1);
    return clock ? clock->Read(fields.date(), fields.time())
                 : LoggerLocalTime(fields.date(), fields.time());
}

std::optional<LoggerClock> CTor::RtcClock(quint32 word0, quint32 word1)
{
    const QDateTime fields = RtcFields(word0, word1);
    if (!fields.isValid())
        return std::nullopt;
    return LoggerClock::Showing(fields.date(), fields.time());
}

quint32 CTor::DateTimeToSeconds(const QDateTime &duration)
{
    const QTime time = duration.time();
    // The year field counts days. For example, a year of 23 and a time of 01:02:03 give 23 × 86400
    // + 3723 = 1990923.
    return static_cast<quint32>(duration.date().year() % 100) * 86400u +
           static_cast<quint32>(time.hour() * 3600 + time.minute() * 60 + time.second());
}
