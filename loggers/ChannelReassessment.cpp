/*
 * Recomputes a channel block's alarm results from a list of readings. First the reached level bits
 * and the four level counters are cleared. Then the enable byte, thresholds and delays are read
 * from the image, and each sample is run through a consecutive pass and a total pass per level.
 * Finally the reached bits, counters, last value, minimum, maximum and average are written back in
 * hundredths of a degree Celsius. ReassessCurve picks one of a record's value lists and passes it
 * on.
 */
#include "loggers/ChannelReassessment.h"

#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "loggers/SampleStatistics.h"

namespace {

constexpr int levelCount = 4;
constexpr quint16 countLimit = 65535;

// state bit 0x01 marks a consecutive run beyond the threshold, 0x10 marks a sample counted by the
// total pass, and 0x02 means the level is counting samples.
struct LevelState
{
    quint8 state = 0;
    quint16 consecutive = 0;
    quint16 total = 0;
};

bool Beyond(int level, qint16 value, qint16 threshold)
{
    // Levels 0 and 1 (HH, H) are beyond when above the threshold, and levels 2 and 3 (L, LL) when
    // below it. A value equal to the threshold is never beyond.
    return level < 2 ? value > threshold : value < threshold;
}

quint16 Saturated(quint16 count)
{
    // Holds at 65535 instead of wrapping to zero.
    return count < countLimit ? static_cast<quint16>(count + 1) : countLimit;
}

} // namespace

void ReassessChannel(QByteArray &image, int base, const QList<double> &values,
                     ReassessmentOptions options)
{
    using namespace ChannelBlock;
    // Calibration and raw-count bits of the reached byte are kept.
    quint8 reachedBits = ImageBytes::U8(image, base + reached) & ~reachedLevels;
    ImageBytes::SetU8(image, base + reached, reachedBits);
    for (int level = 0; level < levelCount; ++level)
        ImageBytes::SetU16(image, base + levelCounters + 2 * level, 0);
    // With no samples the statistics fields keep their old values, and the average's division by n
    // is never reached.
    if (values.isEmpty())
        return;

    const quint8 enableBits = ImageBytes::U8(image, base + enable);
    qint16 thresholdOf[levelCount];
    qint16 consecutiveDelayOf[levelCount];
    qint16 totalDelayOf[levelCount];
    quint16 counterOf[levelCount] = {};
    for (int level = 0; level < levelCount; ++level) {
        thresholdOf[level] = ImageBytes::I16(image, base + thresholds + 2 * level);
        consecutiveDelayOf[level] = ImageBytes::I16(image, base + consecutiveDelays + 2 * level);
        totalDelayOf[level] = ImageBytes::I16(image, base + totalDelays + 2 * level);
    }

    LevelState levels[levelCount];
    qint16 last = 0;
    qint16 highest = 0;
    qint16 lowest = 0;
    qint64 sum = 0;
    qint64 n = 0;
    for (const double x : values) {
        // The value is converted to hundredths of a degree Celsius, rounded by RoundedInt16. For
        // example, 21.234 becomes about 2123.
        const qint16 v = RoundedInt16(CelsiusOf(x, !options.valuesInFahrenheit) * 100);
        last = v;
        if (n == 0 || v > highest)
            highest = v;
        if (n == 0 || v < lowest)
            lowest = v;
        ++n;
        sum += v;
        // Without this reset, a level that once reached state 2 keeps counting every later sample.
        // With it, only samples beyond the level in this pass are counted.
        if (options.resetStatePerSample) {
            for (LevelState &level : levels)
                level.state = 0;
        }
        for (int level = 0; level < levelCount; ++level) {
            LevelState &s = levels[level];
            // A disabled level, or one with zero consecutive delay, is skipped by this pass.
            if (!(enableBits & LevelBit(level)) || consecutiveDelayOf[level] == 0)
                continue;
            if (Beyond(level, v, thresholdOf[level])) {
                s.consecutive = Saturated(s.consecutive);
                s.state = 1;
            } else {
                s.consecutive = 0;
            }
            // For example, with a delay of 3, the third sample in a row beyond the threshold sets
            // the reached bit. A sample back within range restarts the run but keeps the state.
            if (s.consecutive >= consecutiveDelayOf[level]) {
                reachedBits |= LevelBit(level);
                if (s.state != 0)
                    s.state = 2;
            }
        }
        for (int level = 0; level < levelCount; ++level) {
            LevelState &s = levels[level];
            if (!(enableBits & LevelBit(level)) || totalDelayOf[level] == 0)
                continue;
            if (Beyond(level, v, thresholdOf[level])) {
                s.total = Saturated(s.total);
                s.state |= 0x10;
            }
            // Beyond samples count here whether or not they are in a row. With a total delay of 5,
            // the fifth such sample sets the reached bit.
            if (s.total >= totalDelayOf[level]) {
                reachedBits |= LevelBit(level);
                if (s.state & 0x10)
                    s.state |= 2;
            }
        }
        for (int level = 0; level < levelCount; ++level) {
            if (levels[level].state & 2)
                ++counterOf[level];
        }
    }

    ImageBytes::SetU8(image, base + reached, reachedBits);
    for (int level = 0; level < levelCount; ++level)
        ImageBytes::SetU16(image, base + levelCounters + 2 * level, counterOf[level]);
    ImageBytes::SetU16(image, base + lastValue, static_cast<quint16>(last));
    ImageBytes::SetU16(image, base + minimum, static_cast<quint16>(lowest));
    ImageBytes::SetU16(image, base + maximum, static_cast<quint16>(highest));
    // Integer division truncates. For example, 2100, 2101 and 2103 give 6304 / 3 = 2101. Negative
    // values keep their two's-complement bits in the u16 fields.
    ImageBytes::SetU16(image, base + average, static_cast<quint16>(sum / n));
}

void ReassessCurve(QByteArray &image, int base, const LoggerRecord &record, int curve,
                   ReassessmentOptions options)
{
    const QList<double> none;
    // A curve index past the record's lists gives an empty list, which only clears the reached
    // bits and counters.
    const QList<double> &values =
        curve < record.channelValues.size() ? record.channelValues.at(curve) : none;
    ReassessChannel(image, base, values, options);
}
