#pragma once

#include <QtGlobal>

// Named bits of the option words of SettingsRecord; each namespace offers IsSet and Set.

namespace SettingsBits {

// True when any of bits is set in word.
template <typename Word, typename Bits> constexpr bool IsSet(Word word, Bits bits)
{
    return (word & bits) != 0;
}

// Sets or clears bits in word.
template <typename Word, typename Bits> void Set(Word &word, Bits bits, bool on)
{
    word = on ? Word(word | bits) : Word(word & ~bits);
}

} // namespace SettingsBits

// SettingsRecord::automtion: what happens when a logger arrives and after its download.
namespace Automation {
using SettingsBits::IsSet;
using SettingsBits::Set;
enum Bit : quint16
{
    SelectTab = 0x01, // switch the main tab to autoSetTab
    SaveVxl = 0x02,
    SaveTxt = 0x04,
    SaveCsv = 0x08,
    SavePdf = 0x10,
    SaveJpg = 0x20,
    OpenPdf = 0x40,          // open the automatic PDF report once written
    TimeStampInNames = 0x80, // "_yyyyMMdd_hhmmss" in automatic file names
};
} // namespace Automation

// SettingsRecord::dataStatus: sections and colouring of the data report.
namespace DataStatus {
using SettingsBits::IsSet;
using SettingsBits::Set;
enum Bit : quint16
{
    AddSpecification = 0x01,
    AddAlarms = 0x02,
    AddStatistics = 0x04,
    AddData = 0x08,
    SyncFirstRecord = 0x10, // several loggers aligned by record number, not by time
    ColourBlack = 0x20,
    ColourText = 0x40,
    ColourBackground = 0x80,
};
constexpr quint16 kSections = AddSpecification | AddAlarms | AddStatistics | AddData;
constexpr quint16 kColours = ColourBlack | ColourText | ColourBackground; // one of three
} // namespace DataStatus

// SettingsRecord::pdfstatus: options of the PDF data report.
namespace PdfStatus {
using SettingsBits::IsSet;
using SettingsBits::Set;
enum Bit : quint16
{
    AddData = 0x01,
    OpenPdf = 0x02, // open a saved report
};
} // namespace PdfStatus

// SettingsRecord::subFolder: the sub-folder of the output folder; the first set bit wins.
namespace SubFolder {
using SettingsBits::IsSet;
using SettingsBits::Set;
enum Bit : quint8
{
    Date = 0x01,
    DeviceName = 0x02,
    Serial = 0x04,
    Description = 0x08,
};
} // namespace SubFolder

// SettingsRecord::GMT, the packed UTC offset, also the time-zone byte of the logger images.
namespace Gmt {
using SettingsBits::IsSet;
using SettingsBits::Set;
enum Bit : quint8
{
    QuarterHours = 0x03, // minutes = 15 x value
    Negative = 0x04,
    Daylight = 0x08, // daylight-saving time in force; the hours hold the standard offset
};
constexpr int kHoursShift = 4; // whole hours without sign from bit 4 up

// The offset a packed value holds, as every surface prints it: west of UTC or not, the whole
// hours and the minutes of the standard part, and whether daylight-saving time was in force.
struct Offset
{
    bool negative;
    int hours;
    int minutes;
    bool daylight;
};
constexpr Offset Unpacked(int gmt)
{
    return {IsSet(gmt, Negative), gmt >> kHoursShift, (gmt & QuarterHours) * 15,
            IsSet(gmt, Daylight)};
}
} // namespace Gmt
