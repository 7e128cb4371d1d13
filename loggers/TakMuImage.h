#pragma once

#include "loggers/ImageBytes.h"
#include "loggers/ImageField.h"
#include "loggers/VxlFile.h"

#include <QtGlobal>

// Configuration image of the TakMu family: the first 764 bytes of its data file and of every
// saved TakMu .vxl file. Offsets of the family's own fields; numbers little-endian. The head
// shared by every family (0..67) is named in Vxl, the channel blocks' fields in ChannelBlock.
namespace TakMuImage {

constexpr quint16 modelCode = 16;
constexpr int imageSize = 764; // the configuration image at a data file's start

constexpr int volumeFileSize = 65520; // data file written to a logger
constexpr quint16 capacity = 12792;

constexpr int cloudMarker = 82;          // u16, 6815: calibration offered from the cloud
constexpr int calCoefficients = 120;     // 7 x f32
constexpr int humidityBlock = 144;       // channel block base: fields 148..199
constexpr int humidityCalibration = 200; // 2 x f32, C0 and C1, then 12 reserved bytes
constexpr int reserved220 = 220;         // 10 bytes
constexpr int startButtonDelay = 230;    // u8 preference index
constexpr int language = 231;            // u8 interface language index
constexpr int decimalMark = 232;         // char
constexpr int calDate = 233;             // day, month, year - 2000
constexpr int calDue = 236;              // day, month, year - 2000
constexpr int csvSeparator = 239;        // char
constexpr int pdfFileSize = 240;         // u32
constexpr int deviceName = 244;          // char[17]
constexpr int serial = 261;              // char[17]
constexpr int description = 278;         // char[33], UTF-8
constexpr ImageBytes::Encoding descriptionEncoding = ImageBytes::Encoding::Utf8;
constexpr int password = 311;       // char[17], scrambled
constexpr int firmwareLetter = 328; // u8
constexpr int utcOffsetCode = 329;  // u8
constexpr int battery = 330;        // u16
constexpr int pdfKind = 332;        // u8
constexpr int bookmarkCount = 333;  // u8, then 8 x u16 sample indexes
constexpr int bookmarks = 334;
constexpr int reserved350 = 350;              // 2 bytes
constexpr int pdfPlotLeftTemperature = 356;   // u16 x of the temperature page's curve
constexpr int pdfGraphHeight = 360;           // u16 points, both pages
constexpr int pdfSlotsTemperature = 370;      // slot block of the logger PDF's temperature page
constexpr int pdfMarkerSizeTemperature = 545; // u8 of the bookmark marks, every page
constexpr int pdfPlotLeftHumidity = 558;      // u16 x of the humidity page's curve
constexpr int pdfSlotsHumidity = 572;         // slot block of the logger PDF's humidity page
constexpr int pdfMarkerSizeHumidity = 747;    // u8 of the humidity page's bookmark marks
constexpr int reassessWindow = 756;           // u32, bit 0: window applied
constexpr int reassessFirst = 760;            // u16
constexpr int reassessLast = 762;             // u16

// Bit of the record layout byte beyond Vxl's: the LED lights on demand.
constexpr quint8 layoutLedOnDemand = 0x10;
// Bit of the option flags beyond Vxl's: the user may reset the alarms on the logger.
constexpr quint8 manualResetAlarms = 0x80;

// The family's own fields that the configuration tab writes, and the bases of its alarm channel
// blocks: with Vxl::tabFields and ChannelBlock::tabFields at each base, every field the tab
// writes into the image.
constexpr ImageField tabFields[] = {
    {calDate, 3, FieldName::calDate},
    {calDue, 3, FieldName::calDue},
    {deviceName, Vxl::deviceNameWidth, FieldName::deviceName},
    {serial, Vxl::serialWidth, FieldName::serial},
    {description, Vxl::descriptionWidth, FieldName::description},
    {password, Vxl::passwordWidth, FieldName::password},
};
constexpr int alarmBlocks[] = {Vxl::temperatureBlock, humidityBlock};

// The unit's own fields, beyond the tab's: what tells one unit from another of its serial beside
// its configuration (its calibration, both channels').
constexpr ImageField unitFields[] = {
    {calCoefficients, 28, nullptr},
    {humidityCalibration, 8, nullptr},
};

// The family's own fields that its logger writes itself, whatever was written to it: its
// firmware's letter, its battery and the recording's bookmarks (the count, then eight indexes).
constexpr ImageField stateFields[] = {
    {firmwareLetter, 1, nullptr},
    {battery, 2, nullptr},
    {bookmarkCount, 17, nullptr},
};

} // namespace TakMuImage
