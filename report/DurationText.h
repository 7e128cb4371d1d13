#pragma once

#include <QString>

// Duration texts from whole seconds; the day count is never wrapped.

// "hh:mm:ss" below one day, else "%02dd hh:mm:ss" (withDays gives the day form).
QString SplitDurationText(qint64 seconds, const char *withDays = "%02lldd %02lld:%02lld:%02lld");
// The text of a duration below one minute, "%1 sec" (context "CPdf").
extern const char *const kSecondsForm;
// "s sec" below one minute, "hh:mm:ss" below one day, else "dd'd' hh:mm:ss"; the seconds in
// secondsForm, or in the translation of kSecondsForm.
QString DurationText(qint64 seconds, const QString &secondsForm);
QString DurationText(qint64 seconds);
// Duration of count samples of interval seconds: "[dd]d hh:mm:ss", days padded to two.
QString FormatDuration(qint64 count, qint64 interval);
// Duration of seconds: "[d]d hh:mm:ss", days unpadded.
QString FormatDurationShort(qint64 seconds);
// "ddd'd' hh'h'mm'm'ss's'" with at least three day digits.
QString LongDurationText(qint64 seconds);
