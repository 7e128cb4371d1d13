#pragma once

#include "loggers/VxlFile.h"
#include "report/Surface.h"

#include <QDateTime>
#include <QString>
#include <optional>

struct LoggerRecord;
class RecordImage;

// Figures of a logger that the Data tab and the data reports both show, each computed here once.

// "v.vvV - ppp%" of the image's battery word, read by its family's scale; empty for an image of
// no family.
QString BatteryText(const RecordImage &image);

// The trip as the recording holds it.
struct TripFigures
{
    int records = 0;                // samples held: the header's count, at most the samples decoded
    int words = 0;                  // the sample words of those samples (the memory figure)
    qint64 seconds = 0;             // from the first to the last sample
    qint64 withinSpecification = 0; // samples neither above High nor below Low of the block
};

// wordsPerSample: sample words per record; block: the channel block whose High and Low counters
// are read.
TripFigures TripFiguresOf(const LoggerRecord &record, const RecordImage &image, int wordsPerSample,
                          int block = Vxl::temperatureBlock);

// "pp% words/capacity": the memory the trip's sample words take.
QString MemoryUsedText(const TripFigures &trip, const RecordImage &image);

// "Temp. Unit:": the unit every temperature is shown in, the preference's ("Celsius",
// "Fahrenheit"), whatever unit the logger's own display was given.
QString TemperatureUnitText(bool celsius, Surface surface);
// "Status:": of the state bits (offset 8) the furthest stage a trip has reached: "Ready", "In
// start delay", "Recording", "Stopped" (a logger keeps the bits of the stages it passed).
QString StatusText(quint8 state, Surface surface);
// "Started by:": of the start bits (offset 10) the last that is set: "Manual", "Start timer",
// "Temperature".
QString StartedByText(quint8 causes, Surface surface);
// "Stopped by:": of the stop bits (offset 10) the first that applies.
QString StoppedByText(quint8 causes, Surface surface);
// "Start Time:" and "Stop Time:": the programmed start (offset 24) or stop (offset 32) when its
// state bit (3 or 4) is set, else "Parameter not set".
QString ProgrammedStartText(const RecordImage &image, const QString &format, Surface surface);
QString ProgrammedStopText(const RecordImage &image, const QString &format, Surface surface);
// "Time Zone": "GMT:" with the offset (hours, then the minutes of the quarter hours without a
// separator: "+530") and a blank, the daylight-saving word between them when its bit is set.
QString TimeZoneText(quint8 zone, const QString &daylightWord);
QString TimeZoneText(quint8 zone, Surface surface);

// "Started Time:": the first reading's time; invalid for a trip without readings.
QDateTime StartedTime(const TripFigures &trip, const RecordImage &image);
// "Stopped Time:": the last reading's time once the trip has stopped, as "Status:" says (an oTub
// keeps no stopped bit: once it records no more); invalid while it records or for a trip without
// readings.
QDateTime StoppedTime(int modelCode, const TripFigures &trip, const RecordImage &image);
// A statistics word of a channel block in hundredths (ChannelBlock::minimum, average, maximum or
// mkt); none for a trip without readings, whose words hold what a reset or an earlier trip left.
std::optional<qint16> StatisticOf(const TripFigures &trip, const RecordImage &image, int block,
                                  int field);
