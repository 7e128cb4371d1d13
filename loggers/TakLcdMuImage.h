#pragma once

#include "loggers/ImageBytes.h"
#include "loggers/ImageField.h"
#include "loggers/VxlFile.h"

#include <QtGlobal>

// Configuration image of the TakLcdMu family: the first 876 bytes of its data file and of every
// saved TakLcdMu .vxl file. Offsets of its own fields; numbers little-endian. The common head
// (0..67) is in Vxl, the channel block layout in ChannelBlock.
namespace TakLcdMuImage {

constexpr quint16 modelCode = 18;
constexpr int imageSize = 876; // the configuration image at a data file's start

constexpr int volumeFileSize = 65520; // data file written to a logger
constexpr quint16 capacity = 44543;
constexpr quint16 firmwareWithFiller = 0x0114; // from this firmware word samples start at 1024

constexpr int cloudMarker = 78;       // u16, 8100: calibration offered from the cloud
constexpr int calCoefficients = 120;  // 7 x f32
constexpr int lcdMenuWord = 148;      // u16: nine menu screens, bit 9, display options
constexpr int startButtonDelay = 150; // u8 preference index
constexpr int language = 151;         // u8 interface language index
constexpr int decimalMark = 152;      // char
constexpr int calDate = 153;          // day, month, year - 2000
constexpr int calDue = 156;           // day, month, year - 2000
constexpr int csvSeparator = 159;     // char
constexpr int pdfFileSize = 160;      // u32
constexpr int deviceName = 164;       // char[17]
constexpr int serial = 181;           // char[17]
constexpr int description = 198;      // char[33]
constexpr ImageBytes::Encoding descriptionEncoding = ImageBytes::Encoding::Latin1;
constexpr int password = 231;                 // char[17], scrambled
constexpr int reassessWindow = 248;           // u32, bit 0: window applied
constexpr int text252 = 252;                  // char[15]
constexpr int text267 = 267;                  // char[15]
constexpr int reassessFirst = 282;            // u16
constexpr int reassessLast = 284;             // u16
constexpr int firmwareLetter = 286;           // u8
constexpr int utcOffsetCode = 287;            // u8
constexpr int battery = 288;                  // u16
constexpr int configState = 290;              // u8, 2 once a configuration was written
constexpr int bookmarkCount = 291;            // u8, then 8 x u16 sample indexes
constexpr int pdfPlotLeftTemperature = 314;   // u16 x of the temperature page's curve
constexpr int pdfGraphHeight = 318;           // u16 points, both pages
constexpr int pdfSlotsTemperature = 328;      // slot block of the logger PDF's temperature page
constexpr int pdfBarLength = 444;             // u16, fullest histogram bar, both pages
constexpr int pdfMarkerSizeTemperature = 503; // u8 of the bookmark marks, every page
constexpr int humidityBlock = 508;            // channel block base: fields 516..563
constexpr int humidityCalibration = 564;      // 2 x f32, C0 and C1
constexpr int calTableCount = 672;            // u16 points of the calibration table
constexpr int calTableReferences = 674;       // 32 x i16 1/100 degC
constexpr int pdfPlotLeftHumidity = 676;      // u16 x of the humidity page's curve
constexpr int pdfSlotsHumidity = 690;         // slot block of the logger PDF's humidity page
constexpr int calTableLoggerValues = 738;     // 32 x i16
constexpr int calTableEnd = 802;
constexpr int pdfMarkerSizeHumidity = 865; // u8 of the humidity page's bookmark marks

// Value of configState once a configuration was written.
constexpr quint8 configuredState = 2;
// Bit of the record layout byte beyond Vxl's: manual restart allowed.
constexpr quint8 layoutRestartButton = 0x10;
// Bit of the option flags: an external probe.
constexpr quint8 externalProbe = 0x20;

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
// its configuration (its calibration, both channels'); an "EL" unit also keeps its calibration
// table (elUnitFields), whose bytes on any other unit are its logger PDF's humidity page.
constexpr ImageField unitFields[] = {
    {calCoefficients, 28, nullptr},
    {humidityCalibration, 8, nullptr},
};
constexpr ImageField elUnitFields[] = {
    {calTableCount, calTableEnd - calTableCount, nullptr},
};

// The family's own fields that its logger writes itself, whatever was written to it: its
// firmware's letter, its battery and the recording's bookmarks (the count, then eight indexes).
constexpr ImageField stateFields[] = {
    {firmwareLetter, 1, nullptr},
    {battery, 2, nullptr},
    {bookmarkCount, 17, nullptr},
};

} // namespace TakLcdMuImage
