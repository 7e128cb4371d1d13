#pragma once

#include <QByteArray>

struct ChannelInfo;
struct LoggerFamily;
struct LoggerRecord;
struct VxlData;

// Copies model code, texts, password, interval, bookmarks, the first channel's range, alarms and
// the word count into the record and marks it valid. The record's file path stays as it is: the
// poll sets it to the logger's data file, opening a file to that file.
void FillRecordFromImage(LoggerRecord &record, const VxlData &data, const LoggerFamily &family);
void FillChannelRange(ChannelInfo &channel, const QByteArray &image, int base);
void FillChannelAlarms(ChannelInfo &channel, const QByteArray &image, int base);
// The six range indexes of the record set to -1 (none).
void SetRangeIndexesNone(LoggerRecord &record);
