#pragma once

#include "app/ToldText.h"

#include <QByteArray>

// The one rule for the alarm levels of a configuration that is written, to a logger or into a
// data file: on every channel whose levels the configuration tab lets the user edit, the levels
// ticked stand Extra low < Low < High < Extra high, each above the next one ticked below it. A
// level not ticked raises no alarm and is not compared. What the user typed is kept as typed until
// then; the writing roads ask this before they write anything, and write nothing when it refuses.
namespace AlarmOrder {

// Why image, a configuration image of the family of modelCode, may not be written: the first
// channel whose ticked levels are out of order, named as the configuration tab's alarm pages name
// it, with the two levels and their values as their value boxes show them (BoxValueText, in
// degrees Fahrenheit unless celsius); empty when every channel is in order, and for a code of no
// family. Only the channels the tab lets the user edit for the family are looked at
// (LoggerFamily::alarmPages): the levels of another one are the unit's own, which the user cannot
// put in order, and are written back as they were read.
// kept is the image the levels came from where image puts them back as they were: the data file
// the record was read from, where image goes into a data file, and the unit's own image, where a
// firmware upgrade gives a logger its configuration back. A channel that holds its levels and
// their boxes exactly as kept holds them is kept as it was read. Empty where image configures a
// logger: no configuration out of order reaches a logger, whatever wrote it there.
ToldText Refusal(int modelCode, const QByteArray &image, bool celsius, const QByteArray &kept);

} // namespace AlarmOrder
