#pragma once

#include "loggers/ImageBytes.h"
#include "loggers/ImageField.h"
#include "loggers/VxlFile.h"

#include <QtGlobal>

// Configuration image of the oTub family: the first 796 bytes of its data file and of every
// saved oTub .vxl file, samples follow from 1024 (two words a record). Offsets of its own fields;
// numbers little-endian. The common head (0..67) and the first channel block's base are in Vxl,
// the channel block layout in ChannelBlock.
namespace OTubImage {

constexpr quint16 modelCode = 33;
constexpr int imageSize = 796; // the configuration image at a data file's start

constexpr int volumeFileSize = 1024; // data file written to a logger: image, then 0xFF

constexpr int calPoints = 120;              // u8 calibration points, non-zero: calibrated
constexpr int calDate = 121;                // day, month, year - 2000
constexpr int calDue = 124;                 // day, month, year - 2000
constexpr int sensorId = 128;               // 2 x u32
constexpr int calCoefficients = 136;        // 7 x f32
constexpr int calReferences = 164;          // 7 x f32
constexpr int calLoggerValues = 192;        // 7 x f32
constexpr int calErrors = 220;              // 7 x f32
constexpr int secondTemperatureBlock = 244; // channel block base: fields 248..299
constexpr int reserved316 = 316;            // 20 bytes
constexpr int decimalMark = 438;            // char
constexpr int csvSeparator = 439;           // char
constexpr int pdfFileSize = 440;            // u32
constexpr int deviceName = 444;             // char[17]
constexpr int serial = 461;                 // char[17]
constexpr int description = 478;            // char[33]
constexpr ImageBytes::Encoding descriptionEncoding = ImageBytes::Encoding::Latin1;
constexpr int password = 511;       // char[17], scrambled
constexpr int reassessWindow = 528; // u32, bit 0: window applied
constexpr int text532 = 532;        // char[15]
constexpr int text547 = 547;        // char[15]
constexpr int reassessFirst = 562;  // u16
constexpr int reassessLast = 564;   // u16
constexpr int firmwareLetter = 566; // u8
constexpr int utcOffsetCode = 567;  // u8
constexpr int battery = 568;        // u16
constexpr int bookmarkCount = 571;  // u8, then 8 x u16 sample indexes
constexpr int odometer = 592;       // u32 minutes
constexpr int pdfPlotLeft = 600;    // u16 x of the logger PDF's curve
constexpr int pdfGraphHeight = 604; // u16 plot height of the logger PDF
constexpr int pdfPage = 614;        // page block of the logger PDF
constexpr int pdfBarLength = 730;   // u16 of the logger PDF's bars
constexpr int pdfMarkerSize = 787;  // u8 of the logger PDF's bookmark markers

// The family's own fields that the configuration tab writes, and the bases of its alarm channel
// blocks: with Vxl::tabFields and ChannelBlock::tabFields at each base, every field the tab
// writes into the image.
constexpr ImageField tabFields[] = {
    {deviceName, Vxl::deviceNameWidth, FieldName::deviceName},
    {serial, Vxl::serialWidth, FieldName::serial},
    {description, Vxl::descriptionWidth, FieldName::description},
    {password, Vxl::passwordWidth, FieldName::password},
};
constexpr int alarmBlocks[] = {Vxl::temperatureBlock, secondTemperatureBlock};

// The unit's own fields, beyond the tab's: what tells one unit from another of its serial beside
// its configuration (its calibration with its points and dates, and its sensor's
// hardware identifier).
constexpr ImageField unitFields[] = {
    {calPoints, 1, nullptr},        {calDate, 3, nullptr},          {calDue, 3, nullptr},
    {sensorId, 8, nullptr},         {calCoefficients, 28, nullptr}, {calReferences, 28, nullptr},
    {calLoggerValues, 28, nullptr}, {calErrors, 28, nullptr},
};

} // namespace OTubImage
