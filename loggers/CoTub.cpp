/*
 * Model of the oTub family, holding its configuration image and its raw data file. NewFile fills
 * the image with defaults, and two temperature channel blocks share the same settings. ToRecording
 * and Statistics fill a LoggerRecord from the image and from the raw records of two temperature
 * words. Statistics also writes the first channel's MKT back into the image. Reassess recomputes
 * the alarms of the first block only. Before the image goes to a logger, PrepareConfiguration and
 * SetOptionBits set the fixed layout words and the preference bits.
 */
#include "loggers/CoTub.h"

#include "app/AppState.h"
#include "loggers/CMkt.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/ImageDefaults.h"
#include "loggers/ImageTemplates.h"
#include "loggers/LoggerRecord.h"
#include "loggers/RecordFilling.h"
#include "loggers/SampleStatistics.h"

namespace Field = OTubImage;

namespace {

constexpr NewChannelBlock newOTubTemperature = {20, -40, 80, {3200, 3000, 2000, 1800}};
// The eight bytes from here cover minimum, average, maximum and MKT, at two bytes each.
constexpr int runningValues = ChannelBlock::minimum; // minimum, average, maximum, MKT
constexpr quint16 channelBlockWord = 20;
// Byte of a logger time.
constexpr int clockSecond = 6;

} // namespace

const VxlLayout CoTub::layout = {imageSize,
                                 Field::volumeFileSize - imageSize,
                                 sampleStart,
                                 4,
                                 Field::deviceName,
                                 Field::serial,
                                 Field::description,
                                 Field::reassessWindow,
                                 Field::reassessFirst,
                                 Field::reassessLast};

CoTub::CoTub(AppState *owner) : FamilyVolume(owner)
{
    // The image is zeroed at full size so every field offset is in range before NewFile or a read
    // fills it.
    image = QByteArray(imageSize, '\0');
}

CoTub::CoTub(const CoTub &other)
    : QObject(), FamilyVolume(other), FixedLayoutFile(other), ReportGraph(other)
{
}

void CoTub::NewFile()
{
    SetNewFileHeader(image, {modelCode, 0xFFFF, false, 0x21, 0, true}, owner->settings);
    SetNewChannelBlock(image, Vxl::temperatureBlock, newOTubTemperature);
    SetNewChannelBlock(image, Field::secondTemperatureBlock, newOTubTemperature);
    ImageBytes::Fill(image, Field::calCoefficients, 20, 0);
    ImageBytes::Fill(image, Field::reserved316, 20, 0);
    SetNewIdentity(image, Family::oTub, QStringLiteral("uJar"), QStringLiteral("New oTub file..."));
    ImageBytes::SetU8(image, Field::text532, 0);
    ImageBytes::SetU8(image, Field::text547, 0);
}

void CoTub::ResetConfig(LoggerRecord *)
{
    // Both blocks lose their running statistics before the run state is reset.
    ImageBytes::Fill(image, Vxl::temperatureBlock + runningValues, 8, 0);
    ImageBytes::Fill(image, Field::secondTemperatureBlock + runningValues, 8, 0);
    ResetRunState(image, Family::oTub, pdfFileSize, owner->settings);
}

void CoTub::ClearCalibration()
{
    // The flag byte, the point count and the four tables of seven floats.
    constexpr int tablesSize = Field::calErrors + 7 * 4 - Field::calCoefficients;
    ImageBytes::SetU8(image, Field::calPoints, 0);
    ImageBytes::SetBits(image, Vxl::temperatureBlock + ChannelBlock::reached,
                        ChannelBlock::calibrationPresent, false);
    ImageBytes::Fill(image, Field::calCoefficients, tablesSize, 0);
}

void CoTub::ToRecording(LoggerRecord *record)
{
    FillRecordFromImage(*record, *this, Family::oTub);
    FillChannelRange(record->channelInfo[1], image, Field::secondTemperatureBlock);
    FillChannelAlarms(record->channelInfo[1], image, Field::secondTemperatureBlock);
    record->hasChannel2 = 1;
}

void CoTub::Statistics(LoggerRecord *record, bool wholeRecording)
{
    const QDateTime start = VxlFile::BcdTime(image, Vxl::startTimeOffset);
    record->startTime = start;
    // An invalid start time makes the sample times count from zero.
    const double t0 = start.isValid() ? static_cast<quint32>(start.toSecsSinceEpoch()) : 0;
    const bool celsius = owner->settings.modeCelsius;
    // Reading starts at record 0 for a whole recording or when the window is off. Otherwise it
    // starts at the window's first record. For example, first record 10 starts at byte 1024 + 40 =
    // 1064.
    const int firstRecord = wholeRecording || !VxlFile::WindowOn(image, layout)
                                ? 0
                                : ImageBytes::U16(image, layout.windowFirstOffset);
    const int offset = sampleStart + 4 * firstRecord;
    // The count is capped by the 4-byte units actually present, so a short raw file is never read
    // past its end.
    const int count = qMin<int>(ImageBytes::U16(image, Vxl::countOffset),
                                VxlFile::UnitsPresent(rawFile, offset, 4));
    CMkt mkt(owner->settings.mktActivationEvergy);
    QList<double> times;
    times.reserve(count);
    CurveStatistics first;
    first.values.reserve(count);
    QList<double> second;
    second.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Words decode to hundredths of a degree. MKT is fed the first channel's Celsius value
        // before it is converted for display.
        const double t1 = DecodeTak14(ImageBytes::U16(rawFile, offset + 4 * i)) / 100.0;
        const double t2 = DecodeTak14(ImageBytes::U16(rawFile, offset + 4 * i + 2)) / 100.0;
        mkt.Add(t1);
        first.Add(t1, ShownTemperature(t1, celsius));
        second.append(ShownTemperature(t2, celsius));
        // Sample times are evenly spaced: start plus interval times the index.
        times.append(t0 + double(record->interval) * i);
    }
    StoreCurves(*record, times, {first.values, second}, record->interval);
    StoreChannel1(*record, first);
    // With no samples the image keeps its previous MKT.
    if (count > 0)
        ImageBytes::SetU16(image, Vxl::temperatureBlock + ChannelBlock::mkt,
                           static_cast<quint16>(MktHundredths(mkt.Result())));
}

void CoTub::Reassess(LoggerRecord *record)
{
    ReassessTemperature(record);
}

void CoTub::ReassessTemperature(LoggerRecord *record)
{
    // Only the first block is reassessed. The curves hold shown temperatures, so Fahrenheit mode
    // asks for comparison in Celsius.
    ReassessCurve(image, Vxl::temperatureBlock, *record, 0, {!owner->settings.modeCelsius, false});
}

bool CoTub::LoadTemplate(const QString &path)
{
    // The magic bytes, firmware letter, 28 calibration bytes, the calibrationPresent bit, device
    // name and serial are kept from the current image.
    return LoadTemplateKeeping(
        path, TemplateKeep(
                  image,
                  {{Vxl::magicOffset, 8}, {Field::firmwareLetter, 1}, {Field::calCoefficients, 28}},
                  {{Vxl::temperatureBlock + ChannelBlock::reached, 0x80}}, Field::deviceName,
                  Field::serial));
}

void CoTub::PrepareConfiguration()
{
    ImageBytes::SetBits(image, Vxl::temperatureBlock + ChannelBlock::enable,
                        ChannelBlock::channelInUse, true);
    // Only the low byte of the GMT setting is stored.
    ImageBytes::SetU8(image, Field::utcOffsetCode, static_cast<quint8>(owner->settings.GMT & 0xFF));
    // The layout bits beyond temperature are cleared before the temperature bit is set, so only
    // the temperature layout remains.
    ImageBytes::SetU8(image, Vxl::layoutOffset,
                      (ImageBytes::U8(image, Vxl::layoutOffset) & ~Vxl::layoutBeyondTemperature) |
                          Vxl::layoutTemperature);
    ImageBytes::SetU16(image, Vxl::temperatureBlock + ChannelBlock::blockWord, channelBlockWord);
    ImageBytes::SetBits(image, Field::secondTemperatureBlock + ChannelBlock::enable,
                        ChannelBlock::channelInUse, true);
    ImageBytes::SetU16(image, Field::secondTemperatureBlock + ChannelBlock::blockWord,
                       channelBlockWord);
    // The logger keeps whole minutes for its start and stop times.
    ImageBytes::SetU8(image, Vxl::startAtOffset + clockSecond, 0);
    ImageBytes::SetU8(image, Vxl::stopAtOffset + clockSecond, 0);
}

void CoTub::SetOptionBits(const SettingsRecord &settings)
{
    constexpr int firstReached = Vxl::temperatureBlock + ChannelBlock::reached;
    constexpr int secondReached = Field::secondTemperatureBlock + ChannelBlock::reached;
    using namespace ChannelBlock;
    // Raw data clears calibrationPresent in both blocks. Otherwise the bit is left as it is.
    // rawCounts follows extBrute in the first block only.
    if (settings.rawData) {
        ImageBytes::SetBits(image, firstReached, calibrationPresent, false);
        ImageBytes::SetBits(image, secondReached, calibrationPresent, false);
    }
    ImageBytes::SetBits(image, firstReached, rawCounts, settings.extBrute);
}
