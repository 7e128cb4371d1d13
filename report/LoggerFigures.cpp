/*
 * Works out the figures of a logger's recording that the Data tab and the data reports both show,
 * reading the header through RecordImage. Each Word pairs a window text, translated in CTable,
 * with a paper text, translated in CPdf. The flag tables map status, start and stop bits to words:
 * LastSet reads status and start causes, FirstSet reads stop causes. TripFiguresOf comes first,
 * since StartedTime, StoppedTime and StatisticOf return nothing for a trip whose record count is
 * zero.
 */
#include "report/LoggerFigures.h"

#include "app/SettingsBits.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Families.h"
#include "loggers/LoggerRecord.h"
#include "report/RecordImage.h"

#include <QCoreApplication>

namespace {

// A word of the figures as the window (CTable) and paper (CPdf) translate it.
struct Word
{
    const char *screen;
    const char *paper;

    QString On(Surface surface) const
    {
        return surface == Surface::Screen ? QCoreApplication::translate("CTable", screen)
                                          : QCoreApplication::translate("CPdf", paper);
    }
};

// A bit of a flag byte and its word.
struct FlaggedWord
{
    quint8 bits;
    Word word;
};

// In the order of the trip's stages.
const FlaggedWord kStatus[] = {
    {Vxl::ready, {QT_TRANSLATE_NOOP("CTable", "Ready"), QT_TRANSLATE_NOOP("CPdf", "Ready")}},
    {Vxl::inStartDelay,
     {QT_TRANSLATE_NOOP("CTable", "In start delay"), QT_TRANSLATE_NOOP("CPdf", "In start delay")}},
    {Vxl::recording,
     {QT_TRANSLATE_NOOP("CTable", "Recording"), QT_TRANSLATE_NOOP("CPdf", "Recording")}},
    {Vxl::stopTimeFinal,
     {QT_TRANSLATE_NOOP("CTable", "Stopped"), QT_TRANSLATE_NOOP("CPdf", "Stopped")}},
};

// Read by LastSet, so when several start bits are set the entry listed later wins: manual and
// timer bits both set give "Start timer".
const FlaggedWord kStartCauses[] = {
    {Vxl::startedManually,
     {QT_TRANSLATE_NOOP("CTable", "Manual"), QT_TRANSLATE_NOOP("CPdf", "Manual")}},
    {Vxl::startedByTimer,
     {QT_TRANSLATE_NOOP("CTable", "Start timer"), QT_TRANSLATE_NOOP("CPdf", "Start timer")}},
    {Vxl::startedByTemperature,
     {QT_TRANSLATE_NOOP("CTable", "Temperature"), QT_TRANSLATE_NOOP("CPdf", "Temperature")}},
};

// Tried in this order; a low battery sets both of the first two bits.
const FlaggedWord kStopCauses[] = {
    {Vxl::stoppedLowBattery,
     {QT_TRANSLATE_NOOP("CTable", "Low batt."), QT_TRANSLATE_NOOP("CPdf", "Low batt.")}},
    {Vxl::stoppedManually,
     {QT_TRANSLATE_NOOP("CTable", "Manual"), QT_TRANSLATE_NOOP("CPdf", "Manual")}},
    {Vxl::stoppedMemoryFull,
     {QT_TRANSLATE_NOOP("CTable", "Memory full"), QT_TRANSLATE_NOOP("CPdf", "Memory full")}},
    {Vxl::stoppedAtRecordCount,
     {QT_TRANSLATE_NOOP("CTable", "#Records reached"),
      QT_TRANSLATE_NOOP("CPdf", "#Records reached")}},
    {Vxl::stoppedByReset,
     {QT_TRANSLATE_NOOP("CTable", "Reset"), QT_TRANSLATE_NOOP("CPdf", "Reset")}},
    {Vxl::stoppedByTimer,
     {QT_TRANSLATE_NOOP("CTable", "Stop  timer"), QT_TRANSLATE_NOOP("CPdf", "Stop  timer")}},
};

// Shown by ProgrammedText instead of a time when the programmed start or stop bit is clear.
const Word kNotSet = {QT_TRANSLATE_NOOP("CTable", "Parameter not set"),
                      QT_TRANSLATE_NOOP("CPdf", "Parameter not set")};
const Word kDaylight = {QT_TRANSLATE_NOOP("CTable", "DST"), QT_TRANSLATE_NOOP("CPdf", "DST")};
const Word kCelsius = {QT_TRANSLATE_NOOP("CTable", "Celsius"),
                       QT_TRANSLATE_NOOP("CPdf", "Celsius")};
const Word kFahrenheit = {QT_TRANSLATE_NOOP("CTable", "Fahrenheit"),
                          QT_TRANSLATE_NOOP("CPdf", "Fahrenheit")};

// Walks every entry and keeps the word of the last one sharing any bit with bits, so a later entry
// overrides an earlier one; empty when none is set. Example: the bits of Ready and Recording both
// set give "Recording".
template <size_t N> QString LastSet(const FlaggedWord (&words)[N], quint8 bits, Surface surface)
{
    QString text;
    for (const FlaggedWord &entry : words)
        if (bits & entry.bits)
            text = entry.word.On(surface);
    return text;
}

// Returns the word of the first entry whose bits are all set, so an entry of several bits matches
// only when every one of them is present; empty when none matches.
template <size_t N> QString FirstSet(const FlaggedWord (&words)[N], quint8 bits, Surface surface)
{
    for (const FlaggedWord &entry : words)
        if ((bits & entry.bits) == entry.bits)
            return entry.word.On(surface);
    return QString();
}

QString ProgrammedText(const RecordImage &image, quint8 bit, int offset, const QString &format,
                       Surface surface)
{
    if (!(image.U8(Vxl::statusFlagsOffset) & bit))
        return kNotSet.On(surface);
    return image.ClockTime(offset).toString(format);
}

} // namespace

QString BatteryText(const RecordImage &image)
{
    const LoggerFamily *family = image.Family();
    return family == nullptr ? QString() : family->BatteryText(image.U16(family->battery));
}

TripFigures TripFiguresOf(const LoggerRecord &record, const RecordImage &image, int wordsPerSample,
                          int block)
{
    // At least one word per sample, so a zero or negative wordsPerSample cannot divide by zero.
    const int perSample = qMax(1, wordsPerSample);
    const int counted = image.U16(Vxl::countOffset);
    TripFigures trip;
    // The header's count may exceed what was decoded; value(0) gives an empty list when there is
    // no channel, making records zero. Example: count 1000, two words a sample, 480 decoded values
    // give 480 records.
    trip.records = qMin(counted / perSample, int(record.channelValues.value(0).size()));
    // Continuing the example: min(1000, 480 × 2) gives 960 words.
    trip.words = qMin(counted, trip.records * perSample);
    if (trip.records == 0)
        return trip;
    const qint64 interval = image.U32(Vxl::intervalOffset);
    const int counters = block + ChannelBlock::levelCounters;
    // One interval fewer than samples: 480 samples at an interval of 60 give 28740.
    trip.seconds = (trip.records - 1) * interval;
    // The records less the block's two level counters (at +2 and +4 of its counter words) and one
    // more, never below zero: 480 records with counters 30 and 20 give 429.
    trip.withinSpecification =
        qMax<qint64>(0, trip.records - image.U16(counters + 2) - image.U16(counters + 4) - 1);
    return trip;
}

QString MemoryUsedText(const TripFigures &trip, const RecordImage &image)
{
    const int capacity = image.U16(Vxl::capacityOffset);
    // The percentage truncates toward zero; a zero capacity reads as 0% instead of dividing by
    // zero. Example: 960 words of 2000 give "48% 960/2000".
    return QString::asprintf("%d%% %d/%d", capacity == 0 ? 0 : trip.words * 100 / capacity,
                             trip.words, capacity);
}

QString TemperatureUnitText(bool celsius, Surface surface)
{
    return (celsius ? kCelsius : kFahrenheit).On(surface);
}

QString StatusText(quint8 state, Surface surface)
{
    return LastSet(kStatus, state, surface);
}

QString StartedByText(quint8 causes, Surface surface)
{
    return LastSet(kStartCauses, causes, surface);
}

QString StoppedByText(quint8 causes, Surface surface)
{
    return FirstSet(kStopCauses, causes, surface);
}

QString ProgrammedStartText(const RecordImage &image, const QString &format, Surface surface)
{
    return ProgrammedText(image, Vxl::startAtSet, Vxl::startAtOffset, format, surface);
}

QString ProgrammedStopText(const RecordImage &image, const QString &format, Surface surface)
{
    return ProgrammedText(image, Vxl::stopAtSet, Vxl::stopAtOffset, format, surface);
}

QString TimeZoneText(quint8 zone, const QString &daylightWord)
{
    const Gmt::Offset packed = Gmt::Unpacked(zone);
    QString offset = QString::asprintf(packed.negative ? "-%d" : "+%d", packed.hours);
    // Minutes are added, zero-padded, only when nonzero: five hours thirty give "+530", one hour
    // gives "+1", and minus three with daylight gives "GMT:-3 DST ".
    if (packed.minutes != 0)
        offset += QString::asprintf("%02d", packed.minutes);
    if (packed.daylight)
        offset += " " + daylightWord;
    return "GMT:" + offset + " ";
}

QString TimeZoneText(quint8 zone, Surface surface)
{
    return TimeZoneText(zone, kDaylight.On(surface));
}

QDateTime StartedTime(const TripFigures &trip, const RecordImage &image)
{
    return trip.records > 0 ? image.ClockTime(Vxl::startTimeOffset) : QDateTime();
}

QDateTime StoppedTime(int modelCode, const TripFigures &trip, const RecordImage &image)
{
    const quint8 state = image.U8(Vxl::statusFlagsOffset);
    // Stopped either by the final stop bit or, for a family with idleIsStopped, by the recording
    // bit being clear.
    const bool stopped =
        (state & Vxl::stopTimeFinal) ||
        (FamilyHas(modelCode, &LoggerFamily::idleIsStopped) && !(state & Vxl::recording));
    if (trip.records == 0 || !stopped)
        return QDateTime();
    return image.ClockTime(Vxl::stopTimeOffset);
}

std::optional<qint16> StatisticOf(const TripFigures &trip, const RecordImage &image, int block,
                                  int field)
{
    if (trip.records == 0)
        return std::nullopt;
    return image.I16(block + field);
}
