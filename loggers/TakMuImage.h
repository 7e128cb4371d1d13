#pragma once

#include <QtGlobal>

// Configuration image of the TakMu family: the first 764 bytes of its data file and of every
// saved TakMu .vxl file. Offsets of its fields; numbers little-endian. The channel blocks use
// the common block layout (ChannelBlock) from their base.
namespace TakMuImage {

constexpr int volumeFileSize = 65520; // data file written to a logger
constexpr quint16 capacity = 12792;

constexpr int magic = 0;                 // u8 0xAA
constexpr int modelCode = 1;             // u8 16
constexpr int firmwareMajor = 2;         // u8
constexpr int firmwareMinor = 3;         // u8
constexpr int tripsUsed = 4;             // u16
constexpr int tripsAllowed = 6;          // u16 0xFFFF multi-use, 1 single use
constexpr int startStopFlags = 8;        // u8
constexpr int optionFlags = 9;           // u8, bit 0 Fahrenheit
constexpr int statusFlags = 10;          // u8
constexpr int layoutFlags = 11;          // u8, bit 0 temperature only, bit 2 with humidity
constexpr int interval = 12;             // u32 seconds
constexpr int startDelay = 16;           // u32 seconds
constexpr int stopAfterWords = 20;       // u32
constexpr int startAt = 24;              // logger time, configured start
constexpr int stopAt = 32;               // logger time, configured stop
constexpr int mktActivationEnergy = 40;  // f32 kJ/mol
constexpr int startTempDelay = 44;       // u16 minutes
constexpr int startTemp = 46;            // i16 1/100 degC
constexpr int startTime = 48;            // logger time of the first sample
constexpr int stopTime = 56;             // logger time of the last sample
constexpr int wordCount = 64;            // u16 sample words recorded
constexpr int capacityWords = 66;        // u16
constexpr int temperatureBlock = 64;     // channel block base: fields 68..119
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
constexpr int description = 278;         // char[33]
constexpr int password = 311;            // char[17], scrambled
constexpr int firmwareLetter = 328;      // u8
constexpr int utcOffsetCode = 329;       // u8
constexpr int battery = 330;             // u16
constexpr int pdfKind = 332;             // u8
constexpr int bookmarkCount = 333;       // u8, then 8 x u16 sample indexes
constexpr int bookmarks = 334;
constexpr int reserved350 = 350;         // 2 bytes
constexpr int pdfSlotsTemperature = 370; // slot block of the logger PDF's temperature page
constexpr int pdfSlotsHumidity = 572;    // slot block of the logger PDF's humidity page
constexpr int reassessWindow = 756;      // u32, bit 0: window applied
constexpr int reassessFirst = 760;       // u16
constexpr int reassessLast = 762;        // u16

// Channel block fields that only this family uses, from the block's base.
constexpr int blockMarker = 4;     // u16, always 1
constexpr int blockLoggerWord = 6; // u16, written by the logger
constexpr int blockMkt = 20;       // i16 1/100 degC, temperature block only

// Bits of layoutFlags.
constexpr quint8 layoutTemperature = 0x01;
constexpr quint8 layoutHumidity = 0x04;
// Bits of startStopFlags.
constexpr quint8 recording = 0x01;
constexpr quint8 stopTimeKept = 0x40;
// Bit of the temperature block's reached byte: samples are raw counts.
constexpr quint8 rawCounts = 0x40;

} // namespace TakMuImage
