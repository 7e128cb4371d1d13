#pragma once

#include "loggers/ImageField.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/VxlData.h"
#include "platform/WholeFile.h"

#include <optional>

// Where one family keeps its samples, texts and window in a .vxl file.
struct VxlLayout
{
    int headerBytes; // image bytes written at the head of the file
    int fillerBytes; // 0xFF bytes after them
    int sampleStart; // file offset of the first sample
    int unitBytes;   // bytes per unit of the count at offset 64
    int deviceNameOffset;
    int serialOffset;
    int descriptionOffset;
    int windowFlagsOffset;
    int windowFirstOffset;
    int windowLastOffset;
};

// Image fields common to the .vxl families (offsets 0..67) and field widths.
namespace Vxl {
constexpr int magicOffset = 0;           // u8 0xAA
constexpr int modelCodeOffset = 1;       // u8
constexpr int firmwareMajorOffset = 2;   // u8, with the minor byte a big-endian word
constexpr int firmwareMinorOffset = 3;   // u8
constexpr int tripsUsedOffset = 4;       // u16
constexpr int tripsAllowedOffset = 6;    // u16, 0xFFFF any number
constexpr int statusFlagsOffset = 8;     // u8, bit 0 recording, bits 1..4 start/stop settings
constexpr int optionFlagsOffset = 9;     // u8, bit 0 Fahrenheit, bit 2 start on temperature
constexpr int causeFlagsOffset = 10;     // u8, start and stop causes
constexpr int layoutOffset = 11;         // u8, record layout bits 0..3, bit 7 display on
constexpr int intervalOffset = 12;       // u32 seconds
constexpr int startDelayOffset = 16;     // u32 seconds
constexpr int stopDelayOffset = 20;      // u32 samples
constexpr int startAtOffset = 24;        // logger time, configured start
constexpr int stopAtOffset = 32;         // logger time, configured stop
constexpr int mktEnergyOffset = 40;      // f32 kJ/mol
constexpr int startTempDelayOffset = 44; // u16 minutes
constexpr int startTempOffset = 46;      // i16 1/100 degC
constexpr int startTimeOffset = 48;      // logger time of the first sample
constexpr int stopTimeOffset = 56;       // logger time of the last sample
constexpr int countOffset = 64;          // u16 sample words (oTub: records)
constexpr int capacityOffset = 66;       // u16 sample words
constexpr int temperatureBlock = 64;     // base of the first channel block
constexpr int deviceNameWidth = 17;
constexpr int serialWidth = 17;
constexpr int descriptionWidth = 33;
constexpr int passwordWidth = 17;
// Bits of the record layout byte: the channels recorded (bits 0..3), the stop button, the
// upgrade request, the display forced on (bit 4 is the family's own).
constexpr quint8 layoutTemperature = 0x01;
constexpr quint8 layoutSecondTemperature = 0x02; // the external or second temperature channel
constexpr quint8 layoutHumidity = 0x04;          // with temperature, two words per sample
constexpr quint8 layoutHumidityOnly = 0x08;      // one word per sample
constexpr quint8 layoutStopButton = 0x20;        // the logger's button stops a recording
constexpr quint8 layoutUpgradeRequest = 0x40;    // the logger restarts into its upgrade mode
constexpr quint8 layoutDisplayOn = 0x80;
// Bits 1..4, cleared when a one-channel logger is configured for its temperature alone.
constexpr quint8 layoutBeyondTemperature = 0x1E;
// Bits of the status flags: recording; ready; stopped, the stored stop time is final; in the
// start delay.
constexpr quint8 recording = 0x01;
constexpr quint8 ready = 0x20;
constexpr quint8 stopTimeFinal = 0x40;
constexpr quint8 inStartDelay = 0x80;
// Bits of the status flags: the start and stop delays and the programmed start and stop times
// are used.
constexpr quint8 startDelaySet = 0x02;
constexpr quint8 stopDelaySet = 0x04;
constexpr quint8 startAtSet = 0x08;
constexpr quint8 stopAtSet = 0x10;
// Bits of the cause flags: how the recording stopped (both of the first two: low battery) and
// how it started.
constexpr quint8 stoppedManually = 0x01;
constexpr quint8 stoppedAtRecordCount = 0x02;
constexpr quint8 stoppedLowBattery = 0x03;
constexpr quint8 stoppedByTimer = 0x04;
constexpr quint8 stoppedMemoryFull = 0x08;
constexpr quint8 stoppedByReset = 0x10;
constexpr quint8 startedManually = 0x20;
constexpr quint8 startedByTimer = 0x40;
constexpr quint8 startedByTemperature = 0x80;
// Bits of the option flags: Fahrenheit; the graph's y scale is the sensor range; the recording
// starts on the start temperature, reached from below (">=", set) or from above ("<=", clear);
// manual restart allowed.
constexpr quint8 fahrenheit = 0x01;
constexpr quint8 scaleOnSensorRange = 0x02;
constexpr quint8 startOnTemperature = 0x04;
constexpr quint8 startAtOrAbove = 0x08;
constexpr quint8 manualRestart = 0x20;
// The status bits a logger sets itself as it records.
constexpr quint8 statusStateBits = recording | ready | stopTimeFinal | inStartDelay;
// Bit of the reassessment window word (VxlLayout::windowFlagsOffset): the window is applied.
constexpr quint8 windowApplied = 0x01;
// Far beyond the largest recording (1024 + 4 x 65535 bytes) and its note.
constexpr qint64 maxFileBytes = 16 * 1024 * 1024;
// The head's fields that the configuration tab writes.
constexpr ImageField tabFields[] = {
    {statusFlagsOffset, 1, QT_TRANSLATE_NOOP("ImageField", "start and stop options")},
    {optionFlagsOffset, 1, QT_TRANSLATE_NOOP("ImageField", "options")},
    {layoutOffset, 1, QT_TRANSLATE_NOOP("ImageField", "options")},
    {intervalOffset, 4, QT_TRANSLATE_NOOP("ImageField", "recording interval")},
    {startDelayOffset, 4, QT_TRANSLATE_NOOP("ImageField", "start delay")},
    {stopDelayOffset, 4, QT_TRANSLATE_NOOP("ImageField", "stop delay")},
    {startAtOffset, 8, QT_TRANSLATE_NOOP("ImageField", "start time")},
    {stopAtOffset, 8, QT_TRANSLATE_NOOP("ImageField", "stop time")},
    {startTempDelayOffset, 2, QT_TRANSLATE_NOOP("ImageField", "start temperature delay")},
    {startTempOffset, 2, QT_TRANSLATE_NOOP("ImageField", "start temperature")},
};
// The head's fields that a logger writes itself, whatever was written to it: its firmware's
// version, its trip count, how its recording started and stopped, the recording's start, stop and
// count. So are the status bits statusStateBits.
constexpr ImageField stateFields[] = {
    {firmwareMajorOffset, 2, nullptr}, {tripsUsedOffset, 2, nullptr},
    {causeFlagsOffset, 1, nullptr},    {startTimeOffset, 8, nullptr},
    {stopTimeOffset, 8, nullptr},      {countOffset, 2, nullptr},
};
} // namespace Vxl

namespace VxlFile {

// The data file at path whole, through the one bounded reader (at most Vxl::maxFileBytes): what
// stood there, bytes holding the file only when it was read.
WholeFile::Reading ReadBytes(const QString &path, QByteArray &bytes);
// The model code in byte 1 of a data file's bytes; 0 for a file too short to hold one.
int ModelCodeOf(const QByteArray &bytes);
// Reads the file (ReadBytes) into rawFile and its first bytes into the image (bytes past the end
// of a short file keep their values). False when it is no regular file of a data file's size or
// cannot be read; nothing changes then.
bool Load(VxlData &data, const QString &path);
// Empties unwritten texts, clamps the count to the samples present, keeps the saved count, start
// and stop, reads the trailer and switches off an unusable window.
void TakeContent(VxlData &data, const VxlLayout &layout);
// Keeps the image's count, start and stop as the whole recording's, which Write puts back under a
// window.
void KeepWholeRecording(VxlData &data);
// Puts the whole recording's count, start and stop kept back into image.
void PutWholeRecording(const VxlData &data, QByteArray &image);
// Writes image, filler, samples and trailer; with the window on, the whole recording is written
// from a copy of the image. Remembers path, and the digest of what it wrote there. False when the
// file cannot be written.
bool Write(VxlData &data, const VxlLayout &layout, const QString &path);
// The bytes Write writes (empty when they cannot be made); trailerAt takes where the trailer
// begins, after the samples.
QByteArray Bytes(const VxlData &data, const VxlLayout &layout, int *trailerAt = nullptr);

// True when raw holds from offset to its end the trailer that Write puts after the samples: a
// download time and a note, nothing more. A file the logger keeps has no trailer.
bool HoldsTrailerAt(const QByteArray &raw, int offset);
// The same, taking the trailer's note (empty when it holds none, or no trailer is there).
bool TrailerNote(const QByteArray &raw, int offset, QString &note);
// Samples of unitBytes bytes present in raw from offset on.
int UnitsPresent(const QByteArray &raw, int offset, int unitBytes);
bool WindowOn(const QByteArray &image, const VxlLayout &layout);
// With the window on, cuts count (window length times unitsPerSample), start and stop time to
// the window, first clamping the window to the recording (start <= stop <= last sample).
void ApplyWindow(QByteArray &image, const VxlLayout &layout, int unitsPerSample);
// Writes the date and time of dateTime as they are (a configured time, as the user set it).
void SetBcdTime(QByteArray &image, int offset, const QDateTime &dateTime);
// The clock of a recording's words (LoggerClock): the one showing the trip's start once the trip
// has samples, else the one showing the programmed start when that is used; none when that word
// holds no valid time.
std::optional<LoggerClock> ClockOf(const QByteArray &image);
// The clock word at offset, read by the recording's clock (on its own without one).
QDateTime BcdTime(const QByteArray &image, int offset);
// Writes an instant of the trip as the recording's clock shows it (as a local time without one).
void SetClockTime(QByteArray &image, int offset, const QDateTime &instant,
                  const std::optional<LoggerClock> &clock);

// The firmware version as every surface shows it (the configuration tab, the Data tab, the data
// report, the logger PDF, the production log, the firmware upgrade): the major and minor numbers
// ("1.20") and the release letter, a byte: a visible Latin-1 character adds itself; none (0x00),
// unwritten flash (0xFF), a blank or a control character adds nothing.
QString FirmwareText(uint major, uint minor, quint8 letter);
// The version of an image's head (Vxl::firmwareMajorOffset, Vxl::firmwareMinorOffset) with its
// family's letter at letterOffset.
QString FirmwareText(const QByteArray &image, int letterOffset);

} // namespace VxlFile
