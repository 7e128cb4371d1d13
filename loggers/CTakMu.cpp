/*
 * Sets up the family's image and maps it to and from the rest of the program. It covers the zeroed
 * image at construction, the record fields for the humidity channel and the sample width, the
 * calibration and option bits, and the fixed words written with each configuration. The layout
 * tells the shared volume and file code where samples start and where the name, serial,
 * description and reassessment fields lie.
 */
#include "loggers/CTakMu.h"

#include "app/AppState.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/ImageDefaults.h"
#include "loggers/LoggerRecord.h"
#include "loggers/RecordFilling.h"

namespace Field = TakMuImage;

const VxlLayout CTakMu::layout = {imageSize,
                                  sampleStart - imageSize,
                                  sampleStart,
                                  2,
                                  Field::deviceName,
                                  Field::serial,
                                  Field::description,
                                  Field::reassessWindow,
                                  Field::reassessFirst,
                                  Field::reassessLast};

CTakMu::CTakMu(AppState *owner) : TakVolume(owner)
{
    // The image has its full size before any file is loaded.
    image = QByteArray(imageSize, '\0');
}

CTakMu::CTakMu(const CTakMu &other)
    : QObject(), TakVolume(other), ReportGraph(other), pdfKindCopy(other.pdfKindCopy),
      reassessPending(other.reassessPending)
{
}

int CTakMu::WordsPerSample() const
{
    return int(CTakLcdMu::WordsPerSample(ImageBytes::U8(image, Vxl::layoutOffset)));
}

void CTakMu::ClearCalibration()
{
    // Read after ClearTakCalibration, so only the calibration-present bit of the humidity flags
    // changes and the other bits keep their values.
    const int humidityFlags = Field::humidityBlock + ChannelBlock::reached;
    ClearTakCalibration(image);
    ImageBytes::SetU8(image, humidityFlags,
                      ImageBytes::U8(image, humidityFlags) & ~ChannelBlock::calibrationPresent);
}

void CTakMu::ToRecording(LoggerRecord *record)
{
    FillRecordFromImage(*record, *this, Family::takMu);
    const quint8 layoutBits = ImageBytes::U8(image, Vxl::layoutOffset);
    const bool humidity = layoutBits & Vxl::layoutHumidity;
    record->sensorRange[2] = ImageBytes::I16(image, Field::humidityBlock + ChannelBlock::rangeLow);
    record->sensorRange[3] = ImageBytes::I16(image, Field::humidityBlock + ChannelBlock::rangeHigh);
    FillChannelRange(record->channelInfo[2], image, Field::humidityBlock);
    // The temperature bit wins: with it set a sample is 1 word even when the humidity bit is set
    // too. Humidity alone gives 2 words, and neither bit gives 1.
    record->wordsPerSample = (layoutBits & Vxl::layoutTemperature) ? 1 : humidity ? 2 : 1;
    if (humidity)
        FillChannelAlarms(record->channelInfo[2], image, Field::humidityBlock);
    record->firmwareVersion = ImageBytes::U16BigEndian(image, Vxl::firmwareMajorOffset);
    record->hasChannel2 = humidity ? 1 : 0;
    SetRangeIndexesNone(*record);
}

void CTakMu::PrepareConfiguration()
{
    // Only the low byte of the time zone setting is kept.
    ImageBytes::SetU8(image, Field::utcOffsetCode, static_cast<quint8>(owner->settings.GMT & 0xFF));
    ImageBytes::SetBits(image, Vxl::temperatureBlock + ChannelBlock::enable,
                        ChannelBlock::channelInUse, true);
    ImageBytes::SetU8(image, Field::pdfKind, 2);
    ImageBytes::SetU16(image, Vxl::temperatureBlock + ChannelBlock::blockWord, 1);
}

void CTakMu::SetOptionBits(const SettingsRecord &settings)
{
    constexpr int temperatureReached = Vxl::temperatureBlock + ChannelBlock::reached;
    using namespace ChannelBlock;
    ImageBytes::SetBits(image, temperatureReached, rawCounts, settings.rawData);
    // Major byte low, minor byte high: major 0x01 with minor 0x13 gives 0x1301. Below that, the
    // calibration-present bit is set opposite to the raw-data setting.
    const int firmware = ImageBytes::U8(image, Vxl::firmwareMajorOffset) |
                         (ImageBytes::U8(image, Vxl::firmwareMinorOffset) << 8);
    if (firmware < 0x1301)
        ImageBytes::SetBits(image, temperatureReached, calibrationPresent, !settings.rawData);
    ImageBytes::SetBits(image, Vxl::layoutOffset, Vxl::layoutDisplayOn, settings.forceLcdOn);
}
