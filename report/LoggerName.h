#pragma once

#include <QString>

struct LoggerRecord;

// A logger as the texts told to the user name it: its device name and serial ("TakLcdMu
// AB123456"), the serial alone while the record holds no device name.
QString LoggerName(const LoggerRecord &record);
