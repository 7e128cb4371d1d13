#include "loggers/CoTub.h"

#include "app/CMainApp.h"
#include "loggers/CMkt.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/ImageBytes.h"
#include "loggers/ImageDefaults.h"
#include "loggers/ImageTemplates.h"
#include "loggers/LoggerRecord.h"
#include "loggers/RecordFilling.h"
#include "loggers/SampleStatistics.h"

namespace {

constexpr int bookmarkCountOffset = 571;
constexpr IdentityOffsets identity = {CoTub::modelCode, 444, 461, 478, 511, bookmarkCountOffset};
constexpr NewChannelBlock newOTubTemperature = {20, -40, 80, {3200, 3000, 2000, 1800}};

} // namespace

const VxlLayout CoTub::layout = {
    imageSize, 1024 - imageSize, sampleStart, 4, 444, 461, 478, 528, 562, 564};

CoTub::CoTub(CMainApp *owner) : owner(owner)
{
    image = QByteArray(imageSize, '\0');
}

void CoTub::NewFile()
{
    SetNewFileHeader(image, {modelCode, 0xFFFF, false, 0x21, 0, true}, owner->settings);
    SetNewChannelBlock(image, Vxl::countOffset, newOTubTemperature);
    SetNewChannelBlock(image, secondTemperatureBlock, newOTubTemperature);
    ImageBytes::Fill(image, 136, 20, 0);
    ImageBytes::Fill(image, 316, 20, 0);
    SetNewTexts(image, identity, QStringLiteral("uJar"), QStringLiteral("New oTub file..."));
    ImageBytes::SetU8(image, 532, 0);
    ImageBytes::SetU8(image, 547, 0);
}

void CoTub::ResetConfig(LoggerRecord *)
{
    ImageBytes::Fill(image, 78, 8, 0);
    ImageBytes::Fill(image, 258, 8, 0);
    ResetRunState(image,
                  {{Vxl::countOffset, secondTemperatureBlock}, bookmarkCountOffset, 440, 439, 438},
                  pdfFileSize, owner->settings);
}

void CoTub::ToRecording(LoggerRecord *record)
{
    FillRecordFromImage(*record, *this, identity);
    FillChannelRange(record->channelInfo[1], image, secondTemperatureBlock);
    FillChannelAlarms(record->channelInfo[1], image, secondTemperatureBlock);
    record->hasChannel2 = 1;
}

void CoTub::Statistics(LoggerRecord *record, bool wholeRecording)
{
    const QDateTime start = VxlFile::BcdTime(image, Vxl::startTimeOffset);
    record->startTime = start;
    const double t0 = start.isValid() ? static_cast<quint32>(start.toSecsSinceEpoch()) : 0;
    const bool celsius = owner->settings.modeCelsius;
    const int firstRecord = wholeRecording || !VxlFile::WindowOn(image, layout)
                                ? 0
                                : ImageBytes::U16(image, layout.windowFirstOffset);
    const int offset = sampleStart + 4 * firstRecord;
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
        const double t1 = DecodeTak14(ImageBytes::U16(rawFile, offset + 4 * i)) / 100.0;
        const double t2 = DecodeTak14(ImageBytes::U16(rawFile, offset + 4 * i + 2)) / 100.0;
        mkt.Add(t1);
        first.Add(t1, ShownTemperature(t1, celsius));
        second.append(ShownTemperature(t2, celsius));
        times.append(t0 + double(record->interval) * i);
    }
    StoreCurves(*record, times, {first.values, second}, record->interval);
    StoreChannel1(*record, first);
    if (count > 0)
        ImageBytes::SetU16(image, 84, static_cast<quint16>(MktHundredths(mkt.Result())));
}

void CoTub::Reassess(LoggerRecord *record)
{
    ReassessTemperature(record);
}

void CoTub::ReassessTemperature(LoggerRecord *record)
{
    ReassessCurve(image, Vxl::countOffset, *record, 0, {!owner->settings.modeCelsius, false});
}

bool CoTub::ReadFile(const QString &path, bool noWindow)
{
    if (!VxlFile::Load(*this, path))
        return false;
    VxlFile::TakeContent(*this, layout);
    if (!noWindow)
        ApplyReassessmentWindow();
    return true;
}

bool CoTub::WriteFile(const QString &path)
{
    return VxlFile::Write(*this, layout, path);
}

void CoTub::LoadTemplate(const QString &path)
{
    const TemplateKeep keep(image, {{0, 8}, {566, 1}, {136, 28}}, {{119, 0x80}},
                            identity.deviceName, identity.serial);
    ReadFile(path, false);
    keep.Restore(image);
    ClearCountAndWindow(image, layout);
}

void CoTub::ApplyReassessmentWindow()
{
    VxlFile::ApplyWindow(image, layout, 1);
}
