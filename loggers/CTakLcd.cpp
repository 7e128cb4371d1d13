/*
 * Implements the TakLcd single-temperature model on top of its fixed-size byte image. NewFile,
 * ResetConfig and PrepareConfiguration write header, channel-block and run-state fields into the
 * image. ToRecording and Statistics read them back into a LoggerRecord: Statistics decodes the
 * big-endian samples in rawFile, starting at sampleStart. The reassessment calls and
 * ClearCalibration hand the image to shared helpers. LoadTemplate and LoadConfigFile compare or
 * replace the image from a file, while keeping selected byte ranges and bits of the current one.
 */
#include "loggers/CTakLcd.h"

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
#include "loggers/TakLcdImage.h"

namespace Field = TakLcdImage;

namespace {

constexpr int temperatureEnable = Vxl::temperatureBlock + ChannelBlock::enable;
constexpr int temperatureReached = Vxl::temperatureBlock + ChannelBlock::reached;

} // namespace

// Static layout of this family. The sample area begins at sampleStart and each sample is 2 bytes
// wide. The reassessment window fields are the ones Statistics reads through VxlFile::WindowOn.
const VxlLayout CTakLcd::layout = {imageSize,
                                   0,
                                   sampleStart,
                                   2,
                                   Field::deviceName,
                                   Field::serial,
                                   Field::description,
                                   Field::reassessWindow,
                                   Field::reassessFirst,
                                   Field::reassessLast};

CTakLcd::CTakLcd(AppState *owner) : TakVolume(owner)
{
    // A zero-filled image of the full size, so that offset-based reads and writes made before a
    // file is loaded stay inside the array.
    image = QByteArray(imageSize, '\0');
}

// QObject cannot be copied, so a fresh QObject base is built; the image and the other data come
// from the copied bases.
CTakLcd::CTakLcd(const CTakLcd &other)
    : QObject(), TakVolume(other), FixedLayoutFile(other), ReportGraph(other),
      byte290AtDownload(other.byte290AtDownload)
{
}

void CTakLcd::NewFile()
{
    // Family header for a new file: model code, record layout 0x21 and the family's capacity
    // field.
    SetNewFileHeader(image, {modelCode, 1, true, 0x21, Field::capacity, false}, owner->settings);
    SetNewChannelBlock(image, Vxl::temperatureBlock, newTemperatureBlock);
    // Zeroes 20 bytes of the calibration coefficients, so a new file starts without calibration.
    ImageBytes::Fill(image, Field::calCoefficients, 20, 0);
    SetNewIdentity(image, Family::takLcd, QStringLiteral("Pendra"), tr("New file..."));
}

void CTakLcd::ResetConfig(LoggerRecord *)
{
    const SettingsRecord &settings = owner->settings;
    using namespace ChannelBlock;
    // Clears the stored minimum, average and maximum words before the run state is reset, so
    // statistics from the previous trip are not carried into the next configuration.
    ImageBytes::SetU16(image, Vxl::temperatureBlock + minimum, 0);
    ImageBytes::SetU16(image, Vxl::temperatureBlock + average, 0);
    ImageBytes::SetU16(image, Vxl::temperatureBlock + maximum, 0);
    ResetRunState(image, Family::takLcd, pdfFileSize, settings);
    ImageBytes::SetU8(image, Field::startButtonDelay,
                      static_cast<quint8>(settings.startButtonDelay));
    // The flag passed to the calibration reset is true only when the firmware word is below
    // 0x0102.
    ResetTakCalibration(image, FirmwareWord(image) < 0x0102, settings);
}

void CTakLcd::ToRecording(LoggerRecord *record)
{
    FillRecordFromImage(*record, *this, Family::takLcd);
    record->firmwareVersion = FirmwareWord(image);
    SetRangeIndexesNone(*record);
}

void CTakLcd::Statistics(LoggerRecord *record, bool wholeRecording)
{
    const QDateTime start = VxlFile::BcdTime(image, Vxl::startTimeOffset);
    record->startTime = start;
    // Start time as epoch seconds, narrowed through quint32. When the start time is invalid, the
    // sample times begin at 0.
    const double t0 = start.isValid() ? static_cast<quint32>(start.toSecsSinceEpoch()) : 0;
    const bool celsius = owner->settings.modeCelsius;
    // When the channel's reached byte carries the raw-counts bit, the samples are kept as decoded
    // counts; otherwise they are divided by 100 into degrees.
    const bool raw = ImageBytes::U8(image, temperatureReached) & ChannelBlock::rawCounts;
    CMkt mkt(owner->settings.mktActivationEvergy);
    // When the whole recording is wanted, or no reassessment window is on, reading starts at
    // sample 0; otherwise it starts at the window's first sample.
    const int first = wholeRecording || !VxlFile::WindowOn(image, layout)
                          ? 0
                          : ImageBytes::U16(image, Field::reassessFirst);
    // Each sample is 2 bytes, so for first = 10 reading starts at sampleStart + 20 = 532.
    const int offset = sampleStart + 2 * first;
    // Never reads past what rawFile actually holds: the stored count is capped by the 2-byte units
    // present from offset onward.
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
        // Sample i is timed at t0 + interval × i; with interval 60 the third sample lands at t0 +
        // 120.
        times.append(t0 + double(record->interval) * i);
    }
    StoreCurves(*record, times, {temperature.values}, record->interval);
    StoreChannel1(*record, temperature);
    // CMkt::Result is not a number when nothing was added, so the MKT word is written only when
    // there was at least one sample. It is stored in hundredths of a degree.
    if (count > 0)
        ImageBytes::SetU16(image, Vxl::temperatureBlock + ChannelBlock::mkt,
                           static_cast<quint16>(MktHundredths(mkt.Result())));
}

void CTakLcd::Reassess(LoggerRecord *record)
{
    ReassessTemperature(record);
}

void CTakLcd::ReassessTemperature(LoggerRecord *record)
{
    ReassessCurve(image, Vxl::temperatureBlock, *record, 0, {!owner->settings.modeCelsius, false});
}

void CTakLcd::ClearCalibration()
{
    ClearTakCalibration(image);
}

bool CTakLcd::LoadTemplate(const QString &path)
{
    // Loads a template but keeps the image's magic, firmware letter and 28 calibration bytes. It
    // also keeps the masked bits of the temperature enable and reached bytes, plus the device name
    // and serial, so that only configuration is taken from the template.
    return LoadTemplateKeeping(
        path, TemplateKeep(
                  image,
                  {{Vxl::magicOffset, 4}, {Field::firmwareLetter, 1}, {Field::calCoefficients, 28}},
                  {{temperatureEnable, 0x40}, {temperatureReached, 0xB0}}, Field::deviceName,
                  Field::serial));
}

bool CTakLcd::LoadConfigFile(const QString &path, const QString &serial)
{
    // Byte ranges passed to the configuration comparison together with the serial field; the
    // comparison is bounded by imageSize - 1.
    static const QList<ByteRange> ownFields = {
        {Vxl::startTimeOffset + 1, 1},     {Vxl::stopTimeOffset + 1, 1},
        {Field::startButtonDelay, 1},      {Field::reserved151, 1},
        {Field::decimalMark, 1},           {Field::calDate, 6},
        {Field::csvSeparator, 1},          {Field::firmwareLetter, 1},
        {Field::utcOffsetCode, 1},         {Field::battery, 2},
        {Field::pdfTripsRemainingSlot, 2}, {Field::pdfTripsRemainingWidth, 1}};
    return SameTakConfiguration(image, path, serial, Field::serial, ownFields, imageSize - 1);
}

void CTakLcd::PrepareConfiguration()
{
    // Marks the temperature channel in use whatever the tab set, because this model records only
    // that channel.
    ImageBytes::SetBits(image, temperatureEnable, ChannelBlock::channelInUse, true);
    ImageBytes::SetU8(image, Field::utcOffsetCode, static_cast<quint8>(owner->settings.GMT & 0xFF));
    ImageBytes::SetU8(image, Field::configState, Field::configuredState);
    // Clears the layout bits for channels beyond temperature and sets the temperature bit, leaving
    // the other bits of the layout byte as they were.
    ImageBytes::SetU8(image, Vxl::layoutOffset,
                      (ImageBytes::U8(image, Vxl::layoutOffset) & ~Vxl::layoutBeyondTemperature) |
                          Vxl::layoutTemperature);
    ImageBytes::SetU16(image, Vxl::temperatureBlock + ChannelBlock::blockWord, 1);
}
