/*
 * Fills a LoggerRecord's descriptive fields from a .vxl configuration image. Texts, password and
 * bookmarks come from the family's own offsets; counts, interval, range and channel 1's alarms
 * come from the shared Vxl and ChannelBlock layout.
 */
#include "loggers/RecordFilling.h"

#include "app/AppState.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerFamily.h"
#include "loggers/LoggerRecord.h"
#include "loggers/VxlFile.h"

namespace {

QString Password(const QByteArray &image, int offset)
{
    const quint8 first = ImageBytes::U8(image, offset);
    // A first byte of 0 or 0xFF means no password is stored, so an empty string is returned
    // instead of unscrambling those bytes.
    if (first == 0 || first == 0xFF)
        return QString();
    return AppState::Unscramble(ImageBytes::TextBytes(image, offset, Vxl::passwordWidth));
}

} // namespace

void FillRecordFromImage(LoggerRecord &record, const VxlData &data, const LoggerFamily &family)
{
    const QByteArray &image = data.image;
    record.modelCode = family.modelCode;
    record.deviceName = ImageBytes::Text(image, family.deviceName.offset, family.deviceName.width);
    record.serial = family.FileSerial(image);
    record.description = ImageBytes::Text(image, family.description.offset,
                                          family.description.width, family.description.encoding);
    record.password = Password(image, family.password.offset);
    // Channel block fields are read relative to Vxl::countOffset, the same offset the record count
    // is read from.
    const int base = Vxl::countOffset;
    record.sensorRange[0] = ImageBytes::I16(image, base + ChannelBlock::rangeLow);
    record.sensorRange[1] = ImageBytes::I16(image, base + ChannelBlock::rangeHigh);
    FillChannelRange(record.channelInfo[0], image, base);
    FillChannelAlarms(record.channelInfo[0], image, base);
    record.recordCount = ImageBytes::U16(image, Vxl::countOffset);
    // These are fixed values whatever the family: one word per sample, channel 1 only, data valid,
    // not marked for removal.
    record.wordsPerSample = 1;
    record.bookmarkCount = ImageBytes::U8(image, family.bookmarkCount);
    // Eight u16 indexes follow the count byte: bookmark i lies at bookmarkCount + 1 + 2i, so
    // bookmark 2 is at bookmarkCount + 5. All eight are read whatever the count holds.
    for (int i = 0; i < 8; ++i)
        record.bookmarks[i] = ImageBytes::U16(image, family.bookmarkCount + 1 + 2 * i);
    record.dataValid = 1;
    record.interval = ImageBytes::U32(image, Vxl::intervalOffset);
    record.hasChannel1 = 1;
    record.hasChannel2 = 0;
    record.removeFlag = 0;
}

void FillChannelRange(ChannelInfo &channel, const QByteArray &image, int base)
{
    channel.rangeLow = ImageBytes::I16(image, base + ChannelBlock::rangeLow);
    channel.rangeHigh = ImageBytes::I16(image, base + ChannelBlock::rangeHigh);
}

void FillChannelAlarms(ChannelInfo &channel, const QByteArray &image, int base)
{
    channel.alarmEnable = ImageBytes::U16(image, base + ChannelBlock::enable);
    double *thresholds[] = {&channel.alarmHH, &channel.alarmH, &channel.alarmL, &channel.alarmLL};
    for (int level = 0; level < 4; ++level) {
        *thresholds[level] =
            ImageBytes::I16(image, base + ChannelBlock::thresholds + 2 * level) / 100.0;
        // The level counters are kept raw, without scaling.
        channel.alarmLevelWords[level] =
            ImageBytes::I16(image, base + ChannelBlock::levelCounters + 2 * level);
    }
}

void SetRangeIndexesNone(LoggerRecord &record)
{
    // -1 marks "no index" for both channels' max, min and extra positions.
    record.rangeMaxIndex1 = record.rangeMinIndex1 = record.rangeExtraIndex1 = -1;
    record.rangeMaxIndex2 = record.rangeMinIndex2 = record.rangeExtraIndex2 = -1;
}
