#include "loggers/CTakLcd.h"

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

constexpr int windowFlagsOffset = 276;
constexpr int bookmarkCountOffset = 291;
constexpr int batteryOffset = 288;
constexpr IdentityOffsets identity = {CTakLcd::modelCode, 164, 181, 198, 231, bookmarkCountOffset};

} // namespace

const VxlLayout CTakLcd::layout = {imageSize, 0,   sampleStart,       2,   164,
                                   181,       198, windowFlagsOffset, 280, 282};

CTakLcd::CTakLcd(CMainApp *owner) : owner(owner)
{
    image = QByteArray(imageSize, '\0');
}

void CTakLcd::NewFile()
{
    SetNewFileHeader(image, {modelCode, 1, true, 0x21, 20216, false}, owner->settings);
    SetNewChannelBlock(image, Vxl::countOffset, newTemperatureBlock);
    ImageBytes::Fill(image, 120, 20, 0);
    SetNewTexts(image, identity, QStringLiteral("Pendra"), tr("New file..."));
    ImageBytes::SetU16(image, batteryOffset, 290);
}

void CTakLcd::ResetConfig(LoggerRecord *)
{
    const SettingsRecord &settings = owner->settings;
    ImageBytes::SetU16(image, 78, 0);
    ImageBytes::SetU16(image, 80, 0);
    ImageBytes::SetU16(image, 82, 0);
    ResetRunState(image, {{Vxl::countOffset, -1}, bookmarkCountOffset, 160, 159, 152}, pdfFileSize,
                  settings);
    ImageBytes::SetU8(image, 150, static_cast<quint8>(settings.startButtonDelay));
    ResetTakCalibration(image, FirmwareWord(image) < 0x0102, settings);
}

void CTakLcd::ToRecording(LoggerRecord *record)
{
    FillRecordFromImage(*record, *this, identity);
    record->firmwareVersion = FirmwareWord(image);
    SetRangeIndexesNone(*record);
}

void CTakLcd::Statistics(LoggerRecord *record, bool wholeRecording)
{
    const QDateTime start = VxlFile::BcdTime(image, Vxl::startTimeOffset);
    record->startTime = start;
    const double t0 = start.isValid() ? static_cast<quint32>(start.toSecsSinceEpoch()) : 0;
    const bool celsius = owner->settings.modeCelsius;
    const bool raw = ImageBytes::U8(image, 119) & 0x40;
    CMkt mkt(owner->settings.mktActivationEvergy);
    const int first =
        wholeRecording || !VxlFile::WindowOn(image, layout) ? 0 : ImageBytes::U16(image, 280);
    const int offset = sampleStart + 2 * first;
    const int count = qMin<int>(ImageBytes::U16(image, Vxl::countOffset),
                                VxlFile::UnitsPresent(rawFile, offset, 2));
    QList<double> times;
    times.reserve(count);
    CurveStatistics temperature;
    temperature.values.reserve(count);
    for (int i = 0; i < count; ++i) {
        double v = DecodeTak14(ImageBytes::U16BigEndian(rawFile, offset + 2 * i));
        if (!raw)
            v /= 100.0;
        mkt.Add(v);
        temperature.Add(v, ShownTemperature(v, celsius));
        times.append(t0 + double(record->interval) * i);
    }
    StoreCurves(*record, times, {temperature.values}, record->interval);
    StoreChannel1(*record, temperature);
    if (count > 0)
        ImageBytes::SetU16(image, 84, static_cast<quint16>(MktHundredths(mkt.Result())));
}

void CTakLcd::Reassess(LoggerRecord *record)
{
    ReassessTemperature(record);
}

void CTakLcd::ReassessTemperature(LoggerRecord *record)
{
    ReassessCurve(image, Vxl::countOffset, *record, 0, {!owner->settings.modeCelsius, false});
}

void CTakLcd::ClearCalibration()
{
    ClearTakCalibration(image);
}

bool CTakLcd::ReadFile(const QString &path, bool noWindow)
{
    if (!VxlFile::Load(*this, path))
        return false;
    VxlFile::TakeContent(*this, layout);
    if (!noWindow)
        ApplyReassessmentWindow();
    return true;
}

bool CTakLcd::WriteFile(const QString &path)
{
    return VxlFile::Write(*this, layout, path);
}

bool CTakLcd::LoadTemplate(const QString &path)
{
    const TemplateKeep keep(image, {{0, 4}, {286, 1}, {120, 28}}, {{118, 0x40}, {119, 0xB0}},
                            identity.deviceName, identity.serial);
    const bool read = ReadFile(path, false) && rawFile.size() >= imageSize;
    keep.Restore(image);
    ClearCountAndWindow(image, layout);
    return read;
}

bool CTakLcd::LoadConfigFile(const QString &path, const QString &serial)
{
    static const QList<ByteRange> ownFields = {{49, 1}, {57, 1}, {150, 1}, {472, 2}, {510, 1}};
    return SameTakConfiguration(image, path, serial, ownFields, imageSize - 1);
}

void CTakLcd::ApplyReassessmentWindow()
{
    VxlFile::ApplyWindow(image, layout, 1);
}
