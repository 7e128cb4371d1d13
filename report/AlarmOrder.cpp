#include "report/AlarmOrder.h"

#include "loggers/ChannelReassessment.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelTraits.h"
#include "loggers/VxlFile.h"
#include "report/ValueText.h"

#include <QCoreApplication>
#include <QVector>

namespace {

constexpr int kLevels = 4;
// The levels' names and the alarm pages' titles, as the configuration tab shows them.
constexpr const char *kLevelNames[kLevels] = {
    QT_TRANSLATE_NOOP("ConfigForm", "Extra high"), QT_TRANSLATE_NOOP("ConfigForm", "High"),
    QT_TRANSLATE_NOOP("ConfigForm", "Low"), QT_TRANSLATE_NOOP("ConfigForm", "Extra low")};
constexpr const char *kInternalTemperature = QT_TRANSLATE_NOOP("ConfigForm", "Int. Temp.");
constexpr const char *kHumidity = QT_TRANSLATE_NOOP("ConfigForm", "Int. Hum.");
constexpr const char *kExternalTemperature = QT_TRANSLATE_NOOP("ConfigForm", "Ext. Temp.");

// How a channel's stored hundredths are shown: as a temperature in the unit of the preferences,
// or as stored, with their unit.
enum class Shown
{
    Temperature,
    CelsiusAsStored,
    Humidity,
};

// A channel block of the image with alarms, as the configuration tab's page that shows it.
struct Channel
{
    int base;
    const char *title;
    Shown shown;
};

// The channels the logger keeps alarms for: the first block always (an external probe's where
// the device name says so), the second as the family has it: humidity while the layout records
// it, a second temperature always.
QVector<Channel> ChannelsOf(const LoggerFamily &family, const QByteArray &image)
{
    const QString deviceName = ImageBytes::Text(
        image, family.deviceName.offset, family.deviceName.width, family.deviceName.encoding);
    const bool probe = family.probeByName && IsExternalProbe(deviceName);
    QVector<Channel> channels{{family.channelBlocks[0],
                               probe ? kExternalTemperature : kInternalTemperature,
                               Shown::Temperature}};
    const int second = family.channelBlocks[1];
    if (second < 0)
        return channels;
    if (family.secondSensor)
        channels.append({second, kExternalTemperature, Shown::CelsiusAsStored});
    else if (family.humidity && ImageBytes::IsSet(image, Vxl::layoutOffset, Vxl::layoutHumidity))
        channels.append({second, kHumidity, Shown::Humidity});
    return channels;
}

qint16 LevelValue(const QByteArray &image, const Channel &channel, int level)
{
    return ImageBytes::I16(image, channel.base + ChannelBlock::thresholds + 2 * level);
}

bool Ticked(const QByteArray &image, const Channel &channel, int level)
{
    return ImageBytes::IsSet(image, channel.base + ChannelBlock::enable,
                             ChannelBlock::LevelBit(level));
}

// Whether the channel's levels and their boxes are those of kept.
bool AsKept(const QByteArray &image, const Channel &channel, const QByteArray &kept)
{
    const int thresholds = channel.base + ChannelBlock::thresholds;
    if (kept.size() < channel.base + ChannelBlock::enable + 1 ||
        kept.mid(thresholds, 2 * kLevels) != image.mid(thresholds, 2 * kLevels))
        return false;
    for (int level = 0; level < kLevels; ++level)
        if (Ticked(kept, channel, level) != Ticked(image, channel, level))
            return false;
    return true;
}

QString ValueText(qint16 hundredths, Shown shown, bool celsius)
{
    switch (shown) {
    case Shown::Temperature:
        return TemperatureText(hundredths, celsius) + (celsius ? " °C" : " °F");
    case Shown::CelsiusAsStored:
        return HundredthsText(hundredths) + " °C";
    case Shown::Humidity:
        break;
    }
    return HundredthsText(hundredths) + " %RH";
}

ToldText LevelName(int level)
{
    return ToldText("ConfigForm", kLevelNames[level]);
}

} // namespace

ToldText AlarmOrder::Refusal(int modelCode, const QByteArray &image, bool celsius,
                             const QByteArray &kept)
{
    const LoggerFamily *family = FamilyOf(modelCode);
    if (family == nullptr || image.size() < family->imageSize)
        return ToldText();
    for (const Channel &channel : ChannelsOf(*family, image)) {
        if (!kept.isEmpty() && AsKept(image, channel, kept))
            continue;
        int upper = -1;
        for (int level = 0; level < kLevels; ++level) {
            if (!Ticked(image, channel, level))
                continue;
            if (upper >= 0 &&
                LevelValue(image, channel, upper) <= LevelValue(image, channel, level))
                return ToldText("AlarmOrder",
                                QT_TRANSLATE_NOOP("AlarmOrder",
                                                  "the alarm levels of %1 are out of order: %2 "
                                                  "(%3) must be above %4 (%5)"))
                    .Arg(ToldText("ConfigForm", channel.title))
                    .Arg(LevelName(upper))
                    .Arg(ValueText(LevelValue(image, channel, upper), channel.shown, celsius))
                    .Arg(LevelName(level))
                    .Arg(ValueText(LevelValue(image, channel, level), channel.shown, celsius));
            upper = level;
        }
    }
    return ToldText();
}
