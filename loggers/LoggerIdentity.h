#pragma once

#include "loggers/LoggerRecord.h"

#include <QString>

// Which logger a step of a sequence or a server request belongs to: its serial and its data file
// (on its volume, or the file it was opened from). A logger is found again by both, never by
// which logger is current.
struct LoggerIdentity
{
    QString serial;
    QString filePath;

    static LoggerIdentity Of(const LoggerRecord &record)
    {
        return {record.serial, record.filePath};
    }
    // No logger: a request that belongs to none.
    bool IsEmpty() const { return serial.isEmpty() && filePath.isEmpty(); }
    bool Names(const LoggerRecord &record) const
    {
        return record.filePath == filePath && record.serial == serial;
    }
    bool operator==(const LoggerIdentity &other) const
    {
        return serial == other.serial && filePath == other.filePath;
    }
    bool operator!=(const LoggerIdentity &other) const { return !(*this == other); }
};
