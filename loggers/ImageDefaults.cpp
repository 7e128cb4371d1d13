/*
 * Writes the defaults of a new file's image, and resets an existing image before programming, all
 * through ImageBytes at Vxl and ChannelBlock offsets. The SetNew functions fill a fresh image.
 * ResetRunState and ResetTakCalibration rewrite run and calibration fields from the settings, and
 * ClearTakCalibration erases the calibration. The image must already have its full size, because
 * ImageBytes drops any write past the end or at a negative offset.
 */
#include "loggers/ImageDefaults.h"

#include "app/SettingsRecord.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerFamily.h"
#include "loggers/VxlFile.h"

namespace {

// Raw 32-bit patterns written with SetU32; ResetTakCalibration compares the first one to recognize
// an image that still holds these defaults.
constexpr quint32 defaultCoefficients[7] = {0x43048438, 0xBCEE1441, 0x365051CA, 0xAE569DED,
                                            0xA8EFB28A, 0x2232DE29, 0x9A9FE9A5};
// The temperature block's flag bytes of the Tak calibration.
constexpr int calibrationEnable = Vxl::temperatureBlock + ChannelBlock::enable;
constexpr int calibrationFlags = Vxl::temperatureBlock + ChannelBlock::reached;

} // namespace

void SetNewFileHeader(QByteArray &image, const NewFileHeader &header,
                      const SettingsRecord &settings)
{
    using namespace Vxl;
    ImageBytes::SetU8(image, magicOffset, 0xAA);
    // Only the low byte of the model code is stored.
    ImageBytes::SetU8(image, modelCodeOffset, static_cast<quint8>(header.modelCode));
    // New files get firmware bytes 0x01 0x01, which FirmwareWord reads as 0x0101.
    ImageBytes::SetU8(image, firmwareMajorOffset, 0x01);
    ImageBytes::SetU8(image, firmwareMinorOffset, 0x01);
    ImageBytes::SetU16(image, tripsUsedOffset, 0);
    ImageBytes::SetU16(image, tripsAllowedOffset, header.tripsAllowed);
    ImageBytes::SetU8(image, statusFlagsOffset, startDelaySet | stopDelaySet);
    // The set bit means Fahrenheit, so Celsius leaves it clear.
    ImageBytes::SetU8(image, optionFlagsOffset,
                      (settings.modeCelsius ? 0 : fahrenheit) |
                          (header.setsFlagB5 ? manualRestart : 0));
    ImageBytes::SetU8(image, causeFlagsOffset, 0);
    ImageBytes::SetU8(image, layoutOffset, header.layout);
    ImageBytes::SetU32(image, intervalOffset, 60);
    if (!header.keepsStartDelay)
        ImageBytes::Fill(image, startDelayOffset, 4, 0);
    // Clears every byte from the stop delay up to the MKT energy field.
    ImageBytes::Fill(image, stopDelayOffset, mktEnergyOffset - stopDelayOffset, 0);
    ImageBytes::SetF32(image, mktEnergyOffset, static_cast<float>(settings.mktActivationEvergy));
    ImageBytes::SetU16(image, countOffset, 0);
    ImageBytes::SetU16(image, capacityOffset, header.capacity);
}

void SetNewChannelBlock(QByteArray &image, int base, const NewChannelBlock &block)
{
    using namespace ChannelBlock;
    ImageBytes::SetU16(image, base + blockWord, block.blockWord);
    ImageBytes::SetU16(image, base + lastValue, 0);
    // Negative values are stored as their two's complement: −40 becomes 0xFFD8.
    ImageBytes::SetU16(image, base + rangeLow, static_cast<quint16>(block.rangeLow));
    ImageBytes::SetU16(image, base + rangeHigh, static_cast<quint16>(block.rangeHigh));
    ImageBytes::Fill(image, base + minimum, 8, 0);
    // Each of the four levels gets its threshold and delays of 1, in 2-byte steps from the start
    // of each array.
    for (int level = 0; level < 4; ++level) {
        ImageBytes::SetU16(image, base + thresholds + 2 * level,
                           static_cast<quint16>(block.thresholds[level]));
        ImageBytes::SetU16(image, base + consecutiveDelays + 2 * level, 1);
        ImageBytes::SetU16(image, base + totalDelays + 2 * level, 1);
    }
    ImageBytes::Fill(image, base + levelCounters, 8, 0);
    ImageBytes::SetU8(image, base + enable, channelInUse);
    ImageBytes::SetU8(image, base + reached, 0);
}

void ResetRunState(QByteArray &image, const LoggerFamily &family, quint32 pdfFileSize,
                   const SettingsRecord &settings)
{
    using namespace Vxl;
    // Sets ready and clears recording, final stop time and start delay; the other status bits are
    // kept.
    ImageBytes::SetU8(image, statusFlagsOffset,
                      (ImageBytes::U8(image, statusFlagsOffset) | ready) &
                          ~(recording | stopTimeFinal | inStartDelay));
    ImageBytes::SetU8(image, causeFlagsOffset, 0);
    ImageBytes::SetU16(image, countOffset, 0);
    for (const int base : family.channelBlocks) {
        // A negative base marks a channel the family lacks, and that channel is skipped.
        if (base >= 0)
            ImageBytes::SetBits(image, base + ChannelBlock::reached, ChannelBlock::reachedLevels,
                                false);
    }
    ImageBytes::SetU8(image, family.bookmarkCount, 0);
    ImageBytes::SetU32(image, family.pdfFileSize, pdfFileSize);
    ImageBytes::SetBits(image, optionFlagsOffset, fahrenheit, !settings.modeCelsius);
    ImageBytes::SetU8(image, family.csvSeparator, quint8(CsvSeparator(settings.csvSepIndex)));
    ImageBytes::SetU8(image, family.decimalMark, quint8(CsvDecimalMark(settings.csvDecIndex)));
    ImageBytes::SetF32(image, mktEnergyOffset, static_cast<float>(settings.mktActivationEvergy));
}

void ResetTakCalibration(QByteArray &image, bool belowFirmwareLimit, const SettingsRecord &settings)
{
    using ChannelBlock::calibrationPresent;
    // Below the limit, the default coefficients are written and marked present. Otherwise, an
    // image that is marked present and still holds the defaults has the flag cleared, judged by
    // the first coefficient alone.
    if (belowFirmwareLimit) {
        for (int i = 0; i < 7; ++i)
            ImageBytes::SetU32(image, takCalibrationOffset + 4 * i, defaultCoefficients[i]);
        ImageBytes::SetBits(image, calibrationFlags, calibrationPresent, true);
    } else if ((ImageBytes::U8(image, calibrationFlags) & calibrationPresent) &&
               ImageBytes::U32(image, takCalibrationOffset) == defaultCoefficients[0]) {
        ImageBytes::SetBits(image, calibrationFlags, calibrationPresent, false);
    }
    ImageBytes::SetBits(image, calibrationFlags, ChannelBlock::rawCounts, settings.rawData);
    // This runs after the raw-data bit is set, so with raw data on, the present flag set above is
    // cleared again.
    if (belowFirmwareLimit)
        ImageBytes::SetBits(image, calibrationFlags, calibrationPresent, !settings.rawData);
    ImageBytes::SetBits(image, Vxl::layoutOffset, Vxl::layoutDisplayOn, settings.forceLcdOn);
}

quint16 FirmwareWord(const QByteArray &image)
{
    // With major 1 and minor 1 this gives 0x0101 = 257.
    return ImageBytes::U16BigEndian(image, Vxl::firmwareMajorOffset);
}

void SetNewIdentity(QByteArray &image, const LoggerFamily &family, const QString &deviceName,
                    const QString &description)
{
    ImageBytes::SetText(image, family.deviceName.offset, family.deviceName.width, deviceName);
    ImageBytes::SetText(image, family.serial.offset, family.serial.width,
                        QStringLiteral("00000000"));
    const TextField &field = family.description;
    // The English fallback is used when the field cannot hold the description whole; SetText cuts
    // whichever text is chosen to fit the field.
    const bool held = ImageBytes::Holds(field.encoding, field.width, description);
    ImageBytes::SetText(image, field.offset, field.width,
                        held ? description : QStringLiteral("New file..."), field.encoding);
    ImageBytes::SetU8(image, family.password.offset, 0);
    // A newFile value of 0 means the family writes no battery word.
    if (family.batteryScale.newFile != 0)
        ImageBytes::SetU16(image, family.battery, family.batteryScale.newFile);
}

void ClearTakCalibration(QByteArray &image)
{
    using namespace ChannelBlock;
    ImageBytes::SetBits(image, calibrationEnable, calibrationPointHigh, false);
    ImageBytes::SetBits(image, calibrationFlags, calibrationPresent | calibrationPointBits, false);
    // The 28 bytes are the seven 4-byte coefficients.
    ImageBytes::Fill(image, takCalibrationOffset, 28, 0);
}
