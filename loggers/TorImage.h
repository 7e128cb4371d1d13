#pragma once

#include <QtGlobal>

// Configuration image of the Tor family: the first 760 bytes of a Tor file, kept as the record's
// loggerInternalStruct. Offsets of its fields; numbers little-endian, clock records binary.
namespace TorImage {

constexpr quint16 modelCode = 32;
constexpr int header = 0;          // 4 bytes, configured as A5 A5 20 00
constexpr int modelWord = 2;       // u16 32
constexpr int startStopFlags = 12; // u8, bits 1..4 start delay, stop delay, start, stop time
constexpr int sensors = 15;    // u8, bit 0 internal, bit 1 external temperature, bits 2, 3 humidity
constexpr int interval = 16;   // u32 seconds
constexpr int startDelay = 20; // u32 seconds
constexpr int stopDelay = 24;  // u32 seconds
constexpr int startAt = 28;    // logger time, configured start
constexpr int stopAt = 36;     // logger time, configured stop
constexpr int rangeLow = 70;   // i16 degC
constexpr int rangeHigh = 72;  // i16 degC
constexpr int thresholds = 88; // 4 x f64 1/100 degC, HH first
constexpr int consecutiveDelays = 120; // 4 x u32 seconds
constexpr int totalDelays = 136;       // 4 x u32 seconds
constexpr int temperatureEnable = 168; // u16, bits 0..3 alarm levels, bit 7 set
constexpr int externalEnable = 304;    // u8, bits 0..3 alarm levels
constexpr int humidityEnable = 440;    // u8, bits 0..3 alarm levels
constexpr int deviceName = 608;        // char[16]
constexpr int serial = 624;            // char[16]
constexpr int description = 640;       // char[16]

constexpr int textWidth = 16;

// Bits of the sensors byte: internal and external temperature, humidity (bits 2, 3); bits 1..4,
// cleared for the internal sensor alone.
constexpr quint8 internalSensor = 0x01;
constexpr quint8 externalSensor = 0x02;
constexpr quint8 humiditySensors = 0x0C;
constexpr quint8 beyondInternalSensor = 0x1E;
// Bits of the start and stop flags: the start and stop delays and the programmed start and stop
// times are used.
constexpr quint8 startDelaySet = 0x02;
constexpr quint8 stopDelaySet = 0x04;
constexpr quint8 startAtSet = 0x08;
constexpr quint8 stopAtSet = 0x10;
// The temperature enable word of a configuration: the channel in use (bit 7) and no alarm level;
// the levels' bits (0..3, HH first) are ChannelBlock's.
constexpr quint16 temperatureInUse = 0x0080;

} // namespace TorImage
