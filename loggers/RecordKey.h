#pragma once

#include "loggers/LoggerIdentity.h"
#include "loggers/LoggerRecord.h"

// One record as it was read: its logger's identity and the record's generation. A unit read
// afresh under the same identity is another generation, and not the record this key names.
struct RecordKey
{
    LoggerIdentity logger;
    quint64 generation = 0;

    static RecordKey Of(const LoggerRecord &record)
    {
        return {LoggerIdentity::Of(record), record.generation};
    }
    bool IsEmpty() const { return logger.IsEmpty() && generation == 0; }
    bool Names(const LoggerRecord &record) const
    {
        return record.generation == generation && logger.Names(record);
    }
    bool operator==(const RecordKey &other) const
    {
        return generation == other.generation && logger == other.logger;
    }
    bool operator!=(const RecordKey &other) const { return !(*this == other); }
};
