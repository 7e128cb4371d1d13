#pragma once

#include "loggers/ImageBytes.h"
#include "loggers/ImageField.h"
#include "loggers/VxlFile.h"

#include <QtGlobal>

// Configuration image of the TakLcd family: the first 512 bytes of its data file and of every
// saved TakLcd .vxl file, samples follow from 512. Offsets of its own fields; numbers
// little-endian. The common head (0..67) is in Vxl, the channel block layout in ChannelBlock.
namespace TakLcdImage {

constexpr quint16 modelCode = 17;
constexpr int imageSize = 512; // the configuration image at a data file's start

constexpr int volumeFileSize = 65520; // data file written to a logger
constexpr quint16 capacity = 20216;

constexpr int cloudMarker = 78;       // u16, 8100: calibration offered from the cloud
constexpr int calCoefficients = 120;  // 7 x f32
constexpr int startButtonDelay = 150; // u8 preference index
constexpr int reserved151 = 151;      // u8, the logger's own
constexpr int decimalMark = 152;      // char
constexpr int calDate = 153;          // day, month, year - 2000
constexpr int calDue = 156;           // day, month, year - 2000
constexpr int csvSeparator = 159;     // char
constexpr int pdfFileSize = 160;      // u32
constexpr int deviceName = 164;       // char[17]
constexpr int serial = 181;           // char[17]
constexpr int description = 198;      // char[33]
constexpr ImageBytes::Encoding descriptionEncoding = ImageBytes::Encoding::Latin1;
constexpr int password = 231;               // char[17], scrambled
constexpr int reassessWindow = 276;         // u32, bit 0: window applied
constexpr int reassessFirst = 280;          // u16
constexpr int reassessLast = 282;           // u16
constexpr int firmwareLetter = 286;         // u8
constexpr int utcOffsetCode = 287;          // u8
constexpr int battery = 288;                // u16
constexpr int configState = 290;            // u8, 2 once a configuration was written
constexpr int bookmarkCount = 291;          // u8, then 8 x u16 sample indexes
constexpr int pdfPlotLeft = 314;            // u16 x of the logger PDF's curve
constexpr int pdfGraphHeight = 318;         // u16 points
constexpr int pdfSlots = 328;               // slot block of the logger PDF's page
constexpr int pdfBarLength = 444;           // u16, fullest histogram bar
constexpr int pdfTripsRemainingSlot = 472;  // u16, last slot
constexpr int pdfMarkerSize = 503;          // u8 of the logger PDF's bookmark marks
constexpr int pdfTripsRemainingWidth = 510; // u8, last width

// Value of configState once a configuration was written.
constexpr quint8 configuredState = 2;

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
constexpr int alarmBlocks[] = {Vxl::temperatureBlock};

// The unit's own fields, beyond the tab's: what tells one unit from another of its serial beside
// its configuration (its calibration).
constexpr ImageField unitFields[] = {
    {calCoefficients, 28, nullptr},
};

// The family's own fields that its logger writes itself, whatever was written to it: byte 151,
// its firmware's letter, its battery and the recording's bookmarks (the count, then eight
// indexes).
constexpr ImageField stateFields[] = {
    {reserved151, 1, nullptr},
    {firmwareLetter, 1, nullptr},
    {battery, 2, nullptr},
    {bookmarkCount, 17, nullptr},
};

} // namespace TakLcdImage
