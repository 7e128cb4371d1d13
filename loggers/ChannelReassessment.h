#pragma once

#include "loggers/ImageField.h"

#include <QByteArray>
#include <QList>

// Offsets inside a channel block, from its base (64 for the first temperature channel).
namespace ChannelBlock {
constexpr int blockWord = 4;  // u16, 1 (oTub 20)
constexpr int loggerWord = 6; // u16, written by the logger
constexpr int rangeLow = 10;
constexpr int rangeHigh = 12;
constexpr int lastValue = 8;
constexpr int minimum = 14;
constexpr int average = 16;
constexpr int maximum = 18;
constexpr int mkt = 20;        // i16 1/100 degC, temperature block only
constexpr int thresholds = 22; // HH, H, L, LL
constexpr int consecutiveDelays = 30;
constexpr int totalDelays = 38;
constexpr int levelCounters = 46;
constexpr int enable = 54;
constexpr int reached = 55;
// Bits of the enable and reached bytes per level.
constexpr quint8 levelHH = 0x01;
constexpr quint8 levelH = 0x02;
constexpr quint8 levelL = 0x04;
constexpr quint8 levelLL = 0x08;
// The bit of level (0 HH, 1 H, 2 L, 3 LL).
constexpr quint8 LevelBit(int level)
{
    return quint8(levelHH << level);
}
// Bits of the reached byte: the four levels reached (HH first); the two low bits of the
// calibration point count (temperature block); samples are raw counts (temperature block);
// calibration coefficients present, applied to the samples.
constexpr quint8 reachedLevels = 0x0F;
constexpr quint8 calibrationPointLow = 0x10;
constexpr quint8 calibrationPointMiddle = 0x20;
constexpr quint8 calibrationPointBits = calibrationPointLow | calibrationPointMiddle;
constexpr quint8 rawCounts = 0x40;
constexpr quint8 calibrationPresent = 0x80;
// Bits of the Tak families' temperature enable byte: the logger carries no calibration entry (a
// statement of accuracy stands for its certificate); the high bit of the calibration point count.
constexpr quint8 noCalibrationEntry = 0x20;
constexpr quint8 calibrationPointHigh = 0x40;
// Bit of the enable byte: the channel is in use; every configuration sets it.
constexpr quint8 channelInUse = 0x80;

// The block's fields that the configuration tab writes, at their offsets from the block's base:
// per level (HH first) its threshold, consecutive and total delays, and the enable byte, whose
// other bits a calibration sets.
constexpr const char *levelNames[] = {"HH", "H", "L", "LL"};
constexpr const char *thresholdName = QT_TRANSLATE_NOOP("ImageField", "alarm level");
constexpr const char *delayName = QT_TRANSLATE_NOOP("ImageField", "alarm delay");
constexpr const char *totalName = QT_TRANSLATE_NOOP("ImageField", "alarm total time");
constexpr ImageField tabFields[] = {
    {thresholds, 2, thresholdName, levelNames[0]},
    {thresholds + 2, 2, thresholdName, levelNames[1]},
    {thresholds + 4, 2, thresholdName, levelNames[2]},
    {thresholds + 6, 2, thresholdName, levelNames[3]},
    {consecutiveDelays, 2, delayName, levelNames[0]},
    {consecutiveDelays + 2, 2, delayName, levelNames[1]},
    {consecutiveDelays + 4, 2, delayName, levelNames[2]},
    {consecutiveDelays + 6, 2, delayName, levelNames[3]},
    {totalDelays, 2, totalName, levelNames[0]},
    {totalDelays + 2, 2, totalName, levelNames[1]},
    {totalDelays + 4, 2, totalName, levelNames[2]},
    {totalDelays + 6, 2, totalName, levelNames[3]},
    {enable, 1, QT_TRANSLATE_NOOP("ImageField", "alarm and calibration switches")},
};
// The block's fields that its logger writes itself as it measures, whatever was written to it:
// the logger word and the last reading.
constexpr ImageField stateFields[] = {
    {loggerWord, 4, nullptr},
};
} // namespace ChannelBlock

struct ReassessmentOptions
{
    bool valuesInFahrenheit = false;  // the list holds degrees Fahrenheit: compare in Celsius
    bool resetStatePerSample = false; // a level counts only samples that are themselves beyond it
};

// Re-evaluates the four alarm levels of the channel block at base over values and writes the
// reached bits, level counters, last value, minimum, average and maximum into the image. With no
// value only the reached bits and counters are cleared.
void ReassessChannel(QByteArray &image, int base, const QList<double> &values,
                     ReassessmentOptions options = {});

struct LoggerRecord;

// ReassessChannel over the record's value list curve (no value when the record lacks it).
void ReassessCurve(QByteArray &image, int base, const LoggerRecord &record, int curve,
                   ReassessmentOptions options = {});
