#pragma once

#include <QString>

// Duration texts from whole seconds; the day count is never wrapped.

// "hh:mm:ss" below one day, else "%02dd hh:mm:ss" (withDays gives the day form).
QString SplitDurationText(qint64 seconds, const char *withDays = "%02lldd %02lld:%02lld:%02lld");
// "s sec" below one minute, "hh:mm:ss" below one day, else "dd'd' hh:mm:ss".
QString DurationText(qint64 seconds);
// "ddd'd' hh'h'mm'm'ss's'" with at least three day digits.
QString LongDurationText(qint64 seconds);
