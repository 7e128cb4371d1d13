/*
 * Names a logger from its record's device name and serial.
 */
#include "report/LoggerName.h"

#include "loggers/LoggerRecord.h"

QString LoggerName(const LoggerRecord &record)
{
    if (record.deviceName.isEmpty())
        return record.serial;
    return record.deviceName + ' ' + record.serial;
}
