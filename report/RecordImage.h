#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct LoggerFamily;
struct LoggerRecord;

// Little-endian reads from a logger's configuration image; a field outside the
// image (or a record without its model object) reads as zero or an empty text.
class RecordImage
{
public:
    explicit RecordImage(const LoggerRecord &record);

    quint8 U8(int offset) const;
    quint16 U16(int offset) const;
    qint16 I16(int offset) const;
    quint32 U32(int offset) const;
    // The clock word at offset, read by the recording's clock (VxlFile::BcdTime).
    QDateTime ClockTime(int offset) const;
    // The description of the image's family; null for a record of no .vxl family.
    const LoggerFamily *Family() const;
    // NUL-terminated text of a 17-byte identity field, in the field's encoding.
    QString Text(int offset) const;
    // NUL-terminated text of the description field (up to 32 bytes), in the field's encoding.
    QString Description(int offset) const;

private:
    QByteArray bytes;
    quint16 modelCode = 0;
};

// A TakLcdMu or TakMu logger whose image says it records humidity.
bool HasHumidity(const LoggerRecord &record);
// oTub (second temperature) or a humidity logger.
bool HasSecondChannel(const LoggerRecord &record);
// Base of the humidity channel block, 0 for a family without one.
int HumidityBlock(int modelCode);
// When the recording was read from the logger, in local time (LocalTime::Of); invalid when
// unknown.
QDateTime DownloadTime(const LoggerRecord &record);
