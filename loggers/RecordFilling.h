#pragma once

#include <QByteArray>

struct ChannelInfo;
struct LoggerRecord;
struct VxlData;

// Offsets of the record's identity fields in one family's image.
struct IdentityOffsets
{
    quint16 modelCode;
    int deviceName;
    int serial;
    int description;
    int password;
    int bookmarkCount; // followed by eight u16 sample indexes
};

// Copies model code, texts, password, interval, bookmarks, the first channel's range, alarms and
// the word count into the record and marks it valid. The record's file path stays as it is: the
// poll sets it to the logger's data file, opening a file to that file.
void FillRecordFromImage(LoggerRecord &record, const VxlData &data, const IdentityOffsets &offsets);
void FillChannelRange(ChannelInfo &channel, const QByteArray &image, int base);
void FillChannelAlarms(ChannelInfo &channel, const QByteArray &image, int base);
// The six range indexes of the record set to -1 (none).
void SetRangeIndexesNone(LoggerRecord &record);
