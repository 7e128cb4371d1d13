#include "report/AlarmOrder.h"

#include "loggers/ChannelReassessment.h"
#include "loggers/Fahrenheit.h"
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

// The channels whose levels the configuration tab lets the user edit for the family under the
// image's record layout (LoggerFamily::alarmPages), each as the page that shows it: the first
// block (an external probe's where the device name says so), the second as the family has it,
// humidity or a second temperature. The levels of another channel are the unit's own.
QVector<Channel> ChannelsOf(const LoggerFamily &family, const QByteArray &image)
{
    const quint8 layout = ImageBytes::U8(image, Vxl::layoutOffset);
    const AlarmPages &pages = family.alarmPages;
    QVector<Channel> channels;
    if (layout & pages.internalTemperature) {
        const QString deviceName = ImageBytes::Text(
            image, family.deviceName.offset, family.deviceName.width, family.deviceName.encoding);
        const bool probe = family.probeByName && IsExternalProbe(deviceName);
        channels.append({family.channelBlocks[0],
                         probe ? kExternalTemperature : kInternalTemperature, Shown::Temperature});
    }
    const int second = family.channelBlocks[1];
    if (second < 0)
        return channels;
    if (family.secondSensor && (layout & pages.externalTemperature))
        channels.append({second, kExternalTemperature, Shown::CelsiusAsStored});
    else if (family.humidity && (layout & pages.humidity))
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

// A level's stored hundredths as its value box shows them, with the unit the tab shows them in.
QString ValueText(qint16 hundredths, Shown shown, bool celsius)
{
    const double value = hundredths / 100.0;
    switch (shown) {
    case Shown::Temperature:
        return celsius ? BoxValueText(value, alarmBoxDecimals) + " °C"
                       : BoxValueText(FahrenheitOf(value), alarmBoxDecimals) + " °F";
    case Shown::CelsiusAsStored:
        return BoxValueText(value, alarmBoxDecimals) + " °C";
    case Shown::Humidity:
        break;
    }
    return BoxValueText(value, alarmBoxDecimals) + " %RH";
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
