/*
 * Implements the TakLcdMu model: temperature only, or temperature with humidity, in an image whose
 * sample start depends on the firmware word. Layout (through LayoutOf) and WordsPerSample are read
 * again on each call from the image's firmware word and layout byte, so they must be used after
 * the image is loaded. ReadFile loads the file, then computes the stop time, then optionally
 * applies the reassessment window. Statistics decodes samples into the record, then UpdateMaximum
 * fills a zero maximum word from them. Device-name suffixes select the temperature decoding, the
 * display and external-probe bits, and whether a template keeps the calibration table.
 */
#include "loggers/CTakLcdMu.h"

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
#include "loggers/TakLcdMuImage.h"

namespace Field = TakLcdMuImage;

namespace {

constexpr int temperatureEnable = Vxl::temperatureBlock + ChannelBlock::enable;
constexpr int temperatureReached = Vxl::temperatureBlock + ChannelBlock::reached;
constexpr int humidityEnable = Field::humidityBlock + ChannelBlock::enable;
constexpr int humidityReached = Field::humidityBlock + ChannelBlock::reached;

// Suffix test on a Latin-1 literal, used for the device-name variants.
bool EndsWith(const QString &text, const char *ending)
{
    return text.endsWith(QLatin1String(ending));
}

// Decodes one-word temperature samples by the variant that the device name selects.
class VariantDecoder
{
public:
    // Firmware 0x0120 and above selects the newer decoding for names ending in "E".
    VariantDecoder(const QString &deviceName, quint16 firmware)
        : deviceName(deviceName), newFirmware(firmware >= 0x0120)
    {
    }

    int Decode(quint16 w)
    {
        // "EL" and "EC" names use the 14-bit form with different thresholds for negative values. A
        // name ending in "EL" or "EC" does not end in "E", so these never reach the "E" branches.
        if (EndsWith(deviceName, "EL"))
            return Fourteen(w, 7168);
        if (EndsWith(deviceName, "EC"))
            return Fourteen(w, 5384);
        if (EndsWith(deviceName, "E") && newFirmware) {
            // Bit 14 marks a negative value: 0x7F9C (32668) becomes 32668 - 32768 = -100, which is
            // -1.00 after division by 100. Results below -4100 are replaced by the undecoded word.
            const int c = (w & 0x4000) ? w - 32768 : w;
            return c >= -4100 ? c : w;
        }
        if (EndsWith(deviceName, "E")) {
            const int c = DecodeTak14(w);
            // A result from -4100 to below -3200 is accepted only when the previous returned value
            // was not above 25; otherwise the undecoded word is used. This makes the decoder
            // stateful, so samples must be decoded in order through one instance.
            const bool usable = c >= -3200 || (c >= -4100 && !previousAboveQuarter);
            const int v = usable ? c : w;
            previousAboveQuarter = v > 25;
            return v;
        }
        // Names with none of these suffixes use the 14-bit form with threshold 7168 and the -4100
        // floor.
        const int c = Fourteen(w, 7168);
        return c >= -4100 ? c : w;
    }

private:
    // Subtracts 16384 when bit 13 is set or the word is at least negativeFrom. For example, 0x3F9C
    // (16284) becomes -100, and with negativeFrom 5384 the word 6000 becomes -10384.
    static int Fourteen(quint16 w, int negativeFrom)
    {
        return (w & 0x2000) || w >= negativeFrom ? w - 16384 : w;
    }

    QString deviceName;
    bool newFirmware;
    bool previousAboveQuarter = false;
};

} // namespace

CTakLcdMu::CTakLcdMu(AppState *owner) : TakVolume(owner)
{
    image = QByteArray(imageSize, '\0');
}

// QObject cannot be copied, so a fresh base is built; the image and other data come from the
// copied bases.
CTakLcdMu::CTakLcdMu(const CTakLcdMu &other)
    : QObject(), TakVolume(other), ReportGraph(other), byte290AtDownload(other.byte290AtDownload)
{
}

VxlLayout CTakLcdMu::Layout() const
{
    return LayoutOf(image);
}

VxlLayout CTakLcdMu::LayoutOf(const QByteArray &image)
{
    // With firmware at or above firmwareWithFiller, the header is followed by 1024 - imageSize
    // filler bytes and samples start at 1024. Otherwise the header is 512 bytes and samples start
    // at 512.
    const bool filler = FirmwareWord(image) >= Field::firmwareWithFiller;
    return {filler ? imageSize : 512, filler ? 1024 - imageSize : 0,
            filler ? 1024 : 512,      2,
            Field::deviceName,        Field::serial,
            Field::description,       Field::reassessWindow,
            Field::reassessFirst,     Field::reassessLast};
}

quint32 CTakLcdMu::WordsPerSample(quint8 recordLayout)
{
    // Checked in this order, so a layout with both a temperature bit and the humidity bit counts 1
    // unit per sample. The humidity bit alone counts 2 units: a temperature word and a humidity
    // word.
    if (recordLayout & (Vxl::layoutTemperature | Vxl::layoutSecondTemperature))
        return 1;
    if (recordLayout & Vxl::layoutHumidity)
        return 2;
    return (recordLayout & Vxl::layoutHumidityOnly) ? 1 : 0;
}

void CTakLcdMu::NewFile(const QString &modelId)
{
    // A model id ending in 'H' gets record layout 0x24, any other gets 0x21.
    const quint8 recordLayout = modelId.endsWith(QLatin1Char('H')) ? 0x24 : 0x21;
    SetNewFileHeader(image, {modelCode, 0xFFFF, true, recordLayout, Field::capacity, false},
                     owner->settings);
    SetNewChannelBlock(image, Vxl::temperatureBlock, newTemperatureBlock);
    SetNewChannelBlock(image, Field::humidityBlock, newHumidityBlock);
    ImageBytes::Fill(image, Field::calCoefficients, 20, 0);
    ImageBytes::Fill(image, Field::humidityCalibration, 20, 0);
    SetNewIdentity(image, Family::takLcdMu, modelId, tr("New file..."));
    ImageBytes::SetU16(image, Field::lcdMenuWord, 9215);
    ImageBytes::SetU8(image, Field::text252, 0);
    ImageBytes::SetU8(image, Field::text267, 0);
    // Zeroes the 4 bytes starting at the reassessment first field, so a new file has no window.
    ImageBytes::Fill(image, Field::reassessFirst, 4, 0);
}

void CTakLcdMu::ResetConfig(LoggerRecord *record)
{
    const SettingsRecord &settings = owner->settings;
    using namespace ChannelBlock;
    constexpr int temperature = Vxl::temperatureBlock;
    // Seeds the minimum with the range's high end and the maximum with its low end. Against this
    // inverted pair, any in-range reading is below the minimum and above the maximum.
    ImageBytes::SetU16(image, temperature + minimum,
                       ImageBytes::U16(image, temperature + rangeHigh));
    ImageBytes::SetU16(image, temperature + average, 0);
    ImageBytes::SetU16(image, temperature + maximum,
                       ImageBytes::U16(image, temperature + rangeLow));
    // Zeroes 6 bytes of the humidity block starting at its minimum word.
    ImageBytes::Fill(image, Field::humidityBlock + minimum, 6, 0);
    ResetRunState(image, Family::takLcdMu, pdfFileSize, settings);
    ImageBytes::SetU8(image, Field::startButtonDelay,
                      static_cast<quint8>(settings.startButtonDelay));
    ImageBytes::SetU8(image, Field::language, static_cast<quint8>(settings.language));
    const quint16 firmware = FirmwareWord(image);
    // The calibration-reset flag is true for firmware below 0x0117, except 0x010F.
    ResetTakCalibration(image, firmware < 0x0117 && firmware != 0x010F, settings);
    // The record's device name is used when a record is given, since it can be newer than the
    // image's; otherwise the name is read from the image.
    const QString deviceName =
        record ? record->deviceName
               : ImageBytes::Text(image, Field::deviceName, Vxl::deviceNameWidth);
    // Names ending in "E", "EL" or "EC" get the display bit set in the layout byte. No other bit
    // is changed.
    if (EndsWith(deviceName, "E") || EndsWith(deviceName, "EL") || EndsWith(deviceName, "EC"))
        ImageBytes::SetU8(image, Vxl::layoutOffset,
                          ImageBytes::U8(image, Vxl::layoutOffset) | Vxl::layoutDisplayOn);
}

void CTakLcdMu::ToRecording(LoggerRecord *record)
{
    FillRecordFromImage(*record, *this, Family::takLcdMu);
    record->firmwareVersion = FirmwareWord(image);
    SetRangeIndexesNone(*record);
    const quint8 recordLayout = ImageBytes::U8(image, Vxl::layoutOffset);
    record->wordsPerSample = WordsPerSample(recordLayout);
    // Humidity is channel slot 2. Its range always fills sensorRange[2] and [3], but its alarms
    // are read only when the layout has the humidity bit.
    ChannelInfo &humidity = record->channelInfo[2];
    FillChannelRange(humidity, image, Field::humidityBlock);
    record->sensorRange[2] = humidity.rangeLow;
    record->sensorRange[3] = humidity.rangeHigh;
    const bool hasHumidity = recordLayout & Vxl::layoutHumidity;
    if (hasHumidity)
        FillChannelAlarms(humidity, image, Field::humidityBlock);
    record->hasChannel2 = hasHumidity ? 1 : 0;
}

void CTakLcdMu::Statistics(LoggerRecord *record, bool wholeRecording)
{
    const QDateTime start = VxlFile::BcdTime(image, Vxl::startTimeOffset);
    record->startTime = start;
    const double t0 = start.isValid() ? static_cast<quint32>(start.toSecsSinceEpoch()) : 0;
    const bool celsius = owner->settings.modeCelsius;
    const bool raw = ImageBytes::U8(image, temperatureReached) & ChannelBlock::rawCounts;
    // The raw-counts bit of the temperature channel decides the divisor for both channels,
    // humidity included.
    const double divisor = raw ? 1.0 : 100.0;
    const quint8 recordLayout = ImageBytes::U8(image, Vxl::layoutOffset);
    const int count = ImageBytes::U16(image, Vxl::countOffset);
    const VxlLayout layout = Layout();
    const int first = wholeRecording || !VxlFile::WindowOn(image, layout)
                          ? 0
                          : ImageBytes::U16(image, Field::reassessFirst);
    CMkt mkt(owner->settings.mktActivationEvergy);
    QList<double> times;
    times.reserve(count);
    CurveStatistics temperature;
    temperature.values.reserve(count);
    CurveStatistics humidity;
    // Each sample's time uses the count of temperature values added so far, read before adding.
    // With interval 60, the samples get t0, t0 + 60, t0 + 120, whichever branch adds them.
    const auto addTemperature = [&](double v) {
        times.append(t0 + double(record->interval) * temperature.values.size());
        mkt.Add(v);
        temperature.Add(v, ShownTemperature(v, celsius));
    };
    // The temperature bit takes precedence: humidity samples are read only when the layout has no
    // temperature bit.
    if (recordLayout & Vxl::layoutTemperature) {
        const int offset = layout.sampleStart + 2 * first;
        const int n = qMin(count, VxlFile::UnitsPresent(rawFile, offset, 2));
        VariantDecoder decoder(ImageBytes::Text(image, Field::deviceName, Vxl::deviceNameWidth),
                               FirmwareWord(image));
        for (int i = 0; i < n; ++i) {
            const quint16 w = ImageBytes::U16BigEndian(rawFile, offset + 2 * i);
            // Raw counts bypass the decoder, so its previous-value state is not advanced in that
            // mode.
            addTemperature((raw ? w : decoder.Decode(w)) / divisor);
        }
    } else if (recordLayout & Vxl::layoutHumidity) {
        // Samples are 4 bytes (temperature word, then humidity word) and the count holds words. A
        // count of 200 therefore gives at most 100 samples, further capped by what rawFile holds.
        const int offset = layout.sampleStart + 4 * first;
        const int n = qMin<int>(count / WordsPerSample(recordLayout),
                                VxlFile::UnitsPresent(rawFile, offset, 4));
        for (int i = 0; i < n; ++i) {
            addTemperature(DecodeTak14(ImageBytes::U16BigEndian(rawFile, offset + 4 * i)) /
                           divisor);
            const double h = ImageBytes::U16BigEndian(rawFile, offset + 4 * i + 2) / divisor;
            humidity.Add(h, h);
        }
    }
    QList<QList<double>> channels = {temperature.values};
    if (recordLayout & Vxl::layoutHumidity)
        channels.append(humidity.values);
    StoreCurves(*record, times, channels, record->interval);
    StoreChannel1(*record, temperature);
    StoreChannel2(*record, humidity);
    // CMkt::Result is not a number when nothing was added, so the MKT word is written only when
    // there are temperature values.
    if (!temperature.values.isEmpty())
        ImageBytes::SetU16(image, Vxl::temperatureBlock + ChannelBlock::mkt,
                           static_cast<quint16>(MktHundredths(mkt.Result())));
    // Runs last, because it reads the channel values that StoreCurves just put into the record.
    UpdateMaximum(record);
}

void CTakLcdMu::Reassess(LoggerRecord *record)
{
    ReassessTemperature(record);
    ReassessHumidity(record);
}

void CTakLcdMu::ReassessTemperature(LoggerRecord *record)
{
    ReassessCurve(image, Vxl::temperatureBlock, *record, 0, {!owner->settings.modeCelsius, false});
}

void CTakLcdMu::ReassessHumidity(LoggerRecord *record)
{
    ReassessCurve(image, Field::humidityBlock, *record, 1);
}

void CTakLcdMu::UpdateMaximum(LoggerRecord *record)
{
    const int count = ImageBytes::U16(image, Vxl::countOffset);
    const quint32 wordsPerSample = WordsPerSample(ImageBytes::U8(image, Vxl::layoutOffset));
    constexpr int maximum = Vxl::temperatureBlock + ChannelBlock::maximum;
    // Leaves the maximum unchanged when it is already non-zero, when there are no samples or no
    // known layout, or when the record has no curve.
    if (count == 0 || ImageBytes::U16(image, maximum) != 0 || wordsPerSample == 0 ||
        record->channelValues.isEmpty())
        return;
    const QList<double> &values = record->channelValues.first();
    // Samples = stored count ÷ units per sample, capped by the curve's length.
    const int n = qMin<int>(count / wordsPerSample, values.size());
    if (n == 0)
        return;
    const bool celsius = owner->settings.modeCelsius;
    double highest = CelsiusOf(values.first(), celsius);
    for (int i = 1; i < n; ++i)
        highest = qMax(highest, CelsiusOf(values.at(i), celsius));
    // The highest reading is converted to Celsius and stored in hundredths, so 23.456 °C becomes
    // 2346.
    ImageBytes::SetU16(image, maximum, static_cast<quint16>(RoundedInt16(highest * 100)));
}

void CTakLcdMu::ClearCalibration()
{
    ClearTakCalibration(image);
    // Besides the temperature calibration, clears the humidity channel's calibration-present bit
    // and zeroes its 8 calibration bytes.
    ImageBytes::SetU8(image, humidityReached,
                      ImageBytes::U8(image, humidityReached) & ~ChannelBlock::calibrationPresent);
    ImageBytes::Fill(image, Field::humidityCalibration, 8, 0);
}

bool CTakLcdMu::ReadFile(const QString &path, bool noWindow)
{
    if (!VxlFile::Load(*this, path))
        return false;
    // Layout is read after Load, because it depends on the firmware word of the image just loaded.
    TakeFileContent(Layout());
    // The stop time is computed before the window is applied, from the whole stored count.
    ComputeStopTime();
    if (!noWindow)
        ApplyReassessmentWindow();
    return true;
}

bool CTakLcdMu::WriteFile(const QString &path)
{
    return VxlFile::Write(*this, Layout(), path);
}

bool CTakLcdMu::KeepsCalibrationTable(const QByteArray &image)
{
    return EndsWith(ImageBytes::Text(image, Field::deviceName, Vxl::deviceNameWidth), "EL");
}

bool CTakLcdMu::LoadTemplate(const QString &path)
{
    // Ranges kept from the current image across the template load: magic, firmware letter,
    // temperature and humidity calibration.
    QList<ByteRange> kept = {{Vxl::magicOffset, 4},
                             {Field::firmwareLetter, 1},
                             {Field::calCoefficients, 28},
                             {Field::humidityCalibration, 8}};
    // Whether the table is kept is decided from the current image's device name, before the
    // template replaces it.
    if (KeepsCalibrationTable(image))
        kept.append({Field::calTableCount, Field::calTableEnd - Field::calTableCount});
    const TemplateKeep keep(image, kept,
                            {{temperatureEnable, 0x40},
                             {temperatureReached, 0xB0},
                             {humidityEnable, 0x40},
                             {humidityReached, 0xB0}},
                            Field::deviceName, Field::serial);
    // The load counts as failed when rawFile is shorter than a whole image, even if it was read.
    const bool read = ReadFile(path, false) && rawFile.size() >= imageSize;
    // Restore, then clearing the count and window, happen whether or not the read succeeded, so
    // the kept fields and a zero count are in place on both outcomes.
    keep.Restore(image);
    ClearCountAndWindow(image, Layout());
    return read;
}

bool CTakLcdMu::LoadConfigFile(const QString &path, const QString &serial)
{
    // Byte ranges passed to the configuration comparison together with the serial field; here the
    // comparison is bounded by imageSize.
    static const QList<ByteRange> ownFields = {{Vxl::startTimeOffset, 16},
                                               {Field::language, 1},
                                               {Field::decimalMark, 1},
                                               {Field::calDate, 6},
                                               {Field::csvSeparator, 1},
                                               {Field::firmwareLetter, 1},
                                               {Field::utcOffsetCode, 1},
                                               {Field::battery, 2},
                                               {Field::humidityBlock + ChannelBlock::loggerWord, 4},
                                               {Field::humidityBlock + ChannelBlock::minimum, 8}};
    return SameTakConfiguration(image, path, serial, Field::serial, ownFields, imageSize);
}

void CTakLcdMu::ComputeStopTime()
{
    const int count = ImageBytes::U16(image, Vxl::countOffset);
    const quint32 wordsPerSample = WordsPerSample(ImageBytes::U8(image, Vxl::layoutOffset));
    const QDateTime start = VxlFile::BcdTime(image, Vxl::startTimeOffset);
    // Nothing is computed when the stop time is already marked final, when there are no samples or
    // no known layout, or when the start time is invalid.
    if ((ImageBytes::U8(image, Vxl::statusFlagsOffset) & Vxl::stopTimeFinal) || count == 0 ||
        wordsPerSample == 0 || !start.isValid())
        return;
    // The stop time is the time of the last sample. With count 200, 2 units per sample and an
    // interval of 600 s, it is 99 × 600 = 59400 s after the start.
    const quint32 samplesBefore = static_cast<quint32>(count / wordsPerSample - 1);
    const qint32 seconds =
        static_cast<qint32>(samplesBefore * ImageBytes::U32(image, Vxl::intervalOffset));
    VxlFile::SetClockTime(image, Vxl::stopTimeOffset, start.addSecs(seconds),
                          VxlFile::ClockOf(image));
}

void CTakLcdMu::ApplyReassessmentWindow()
{
    const quint32 wordsPerSample = WordsPerSample(ImageBytes::U8(image, Vxl::layoutOffset));
    // Skipped when the layout names no channel, since the window would be computed with 0 units
    // per sample.
    if (wordsPerSample != 0)
        VxlFile::ApplyWindow(image, Layout(), static_cast<int>(wordsPerSample));
}

void CTakLcdMu::PrepareConfiguration()
{
    ImageBytes::SetU8(image, Field::utcOffsetCode, static_cast<quint8>(owner->settings.GMT & 0xFF));
    ImageBytes::SetU8(image, Field::configState, Field::configuredState);
    const QString deviceName = ImageBytes::Text(image, Field::deviceName, Vxl::deviceNameWidth);
    // Probe variants, with names ending in "E", "EC" or "EL", get the external-probe option bit.
    if (deviceName.endsWith("E") || deviceName.endsWith("EC") || deviceName.endsWith("EL"))
        ImageBytes::SetBits(image, Vxl::optionFlagsOffset, Field::externalProbe, true);
    // The temperature block word is 2 for "EC" names and 1 for all other names.
    ImageBytes::SetU16(image, Vxl::temperatureBlock + ChannelBlock::blockWord,
                       deviceName.endsWith("EC") ? 2 : 1);
    ImageBytes::SetBits(image, temperatureEnable, ChannelBlock::channelInUse, true);
}
