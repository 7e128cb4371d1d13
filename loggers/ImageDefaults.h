#pragma once

#include "loggers/ImageBytes.h"

#include <QByteArray>
#include <QString>

struct LoggerFamily;
struct SettingsRecord;

// Header fields of a new file's image (offsets 0..67).
struct NewFileHeader
{
    quint16 modelCode;
    quint16 tripsAllowed;
    bool setsFlagB5;      // byte 9 bit 5
    quint8 layout;        // byte 11
    quint16 capacity;     // u16 at 66
    bool keepsStartDelay; // start delay (16..19) is not cleared
};

// Values of one channel block in a new file.
struct NewChannelBlock
{
    quint16 blockWord;
    qint16 rangeLow;
    qint16 rangeHigh;
    qint16 thresholds[4];
};

constexpr NewChannelBlock newTemperatureBlock = {1, -40, 80, {3200, 3000, 2000, 1800}};
constexpr NewChannelBlock newHumidityBlock = {1, 0, 100, {9000, 8000, 2000, 1000}};

void SetNewFileHeader(QByteArray &image, const NewFileHeader &header,
                      const SettingsRecord &settings);
void SetNewChannelBlock(QByteArray &image, int base, const NewChannelBlock &block);

// Run state cleared and the settings' export, unit and MKT fields written (first steps of a reset
// before programming).
void ResetRunState(QByteArray &image, const LoggerFamily &family, quint32 pdfFileSize,
                   const SettingsRecord &settings);
// Temperature calibration of the Tak families: seven f32 coefficients.
constexpr int takCalibrationOffset = 120;

// Default calibration coefficients for firmware below limit, raw-data and display flags.
void ResetTakCalibration(QByteArray &image, bool belowFirmwareLimit,
                         const SettingsRecord &settings);
// The firmware word, image bytes 2 (high) and 3 (low).
quint16 FirmwareWord(const QByteArray &image);

// Device name, serial "00000000", description and no password of a new file, and the family's
// battery word of a new file where it has one. The description is the translated "New file..."
// where the field holds it, else the English text.
void SetNewIdentity(QByteArray &image, const LoggerFamily &family, const QString &deviceName,
                    const QString &description);
// Clears the temperature calibration block (120..147) and its flags.
void ClearTakCalibration(QByteArray &image);
