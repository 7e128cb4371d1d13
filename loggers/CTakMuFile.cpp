/*
 * Loads, saves, creates and checks the family's .vxl data files and templates. ReadFile loads into
 * a copy, takes it over and derives the stop time. It then repairs the sample count of a file the
 * logger wrote while recording and drops a reassessment window that no longer fits. LoadTemplate
 * wraps ReadFile so the current magic, calibration data, some channel flag bits and the serial
 * survive. LoadConfigFile compares a file with the image, ignoring fields the logger or computer
 * owns.
 */
#include "loggers/CTakMu.h"

#include "app/AppState.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/ImageDefaults.h"
#include "loggers/ImageTemplates.h"
#include "loggers/LoggerRecord.h"
#include "loggers/RecordFilling.h"

namespace Field = TakMuImage;

namespace {

// Fields a logger changes by itself or that come from the computer.
const QList<ByteRange> kLoggerOwnFields = {{Vxl::firmwareMajorOffset, 2},
                                           {Vxl::startAtOffset + 1, 1},
                                           {Vxl::stopAtOffset + 1, 1},
                                           {Vxl::startTimeOffset + 1, 1},
                                           {Vxl::stopTimeOffset + 1, 1},
                                           {Vxl::temperatureBlock + ChannelBlock::loggerWord, 4},
                                           {Vxl::temperatureBlock + ChannelBlock::minimum, 8},
                                           {Field::humidityBlock + ChannelBlock::loggerWord, 4},
                                           {Field::humidityBlock + ChannelBlock::minimum, 8},
                                           {Field::language, 1},
                                           {Field::decimalMark, 1},
                                           {Field::calDate, 6},
                                           {Field::csvSeparator, 1},
                                           {Field::firmwareLetter, 1},
                                           {Field::utcOffsetCode, 1},
                                           {Field::battery, 2}};

// Single-precision bit patterns of the sensor coefficients for firmware 1.00..1.18.
constexpr quint32 kDefaultCoefficients[7] = {0x43029947, 0xBCE6A8FC, 0x363D6381, 0xACECC1D1,
                                             0xA9054566, 0x223961C9, 0x9AA1497E};

bool WindowUsable(const QByteArray &image, int samples)
{
    // First 10 and last 50 fit 100 samples but not 50; with no samples no window fits.
    const int last = ImageBytes::U16(image, Field::reassessLast);
    return last >= ImageBytes::U16(image, Field::reassessFirst) && last < samples;
}

} // namespace

bool CTakMu::ReadFile(const QString &path, bool wholeFile)
{
    // Loading into a copy leaves this object unchanged when the file cannot be read.
    VxlData loaded(*this);
    if (!VxlFile::Load(loaded, path))
        return false;
    static_cast<VxlData &>(*this) = loaded;
    TakeFileContent(layout);
    // Runs before the count is repaired below, so it works from the count word as the file held
    // it.
    ComputeStopTime();
    // A logger's own file counts fewer than 2 words while it records: its samples run until the
    // erased memory. A file saved here holds its count exactly, followed by the trailer.
    const quint8 flags = ImageBytes::U8(image, Vxl::statusFlagsOffset);
    const int count = ImageBytes::U16(image, Vxl::countOffset);
    // Under these conditions the samples are counted up to the erased memory, and the next
    // Statistics call runs a reassessment.
    if (count < 2 && (flags & (Vxl::recording | Vxl::stopTimeFinal)) &&
        !VxlFile::HoldsTrailerAt(rawFile, sampleStart + 2 * count)) {
        savedCount = quint16(CountSamples());
        ImageBytes::SetU16(image, Vxl::countOffset, savedCount);
        reassessPending = 1;
    }
    // A window word with any bit but bit 0 set is zeroed.
    if (ImageBytes::U32(image, Field::reassessWindow) & ~1u)
        ImageBytes::SetU32(image, Field::reassessWindow, 0);
    const int wordsPerSample = WordsPerSample();
    // Clears the 8 bytes from the window word when the stored range does not fit the saved
    // samples; zero words per sample counts as no samples.
    if (!WindowUsable(image, wordsPerSample ? savedCount / wordsPerSample : 0))
        ImageBytes::Fill(image, Field::reassessWindow, 8, 0);
    if (!wholeFile && VxlFile::WindowOn(image, layout))
        ApplyReassessmentWindow();
    return true;
}

bool CTakMu::WriteFile(const QString &path)
{
    return VxlFile::Write(*this, layout, path);
}

void CTakMu::NewFile(const QString &modelId)
{
    // "TakMuH" gets 0xFFFF trips and layout byte 0x24; "Tak" gets 1 trip and 0x21.
    const quint16 tripsAllowed = modelId.contains("Mu") ? 0xFFFF : 1;
    const quint8 layoutBits = modelId.endsWith("H") ? 0x24 : 0x21;
    SetNewFileHeader(image, {modelCode, tripsAllowed, false, layoutBits, Field::capacity, false},
                     owner->settings);
    SetNewChannelBlock(image, Vxl::temperatureBlock, newTemperatureBlock);
    SetNewChannelBlock(image, Field::humidityBlock, newHumidityBlock);
    for (int base : {Vxl::temperatureBlock, Field::humidityBlock})
        ImageBytes::SetU16(image, base + ChannelBlock::loggerWord, 0);
    ImageBytes::Fill(image, Field::calCoefficients, 5 * 4, 0);
    ImageBytes::Fill(image, Field::humidityCalibration, 20, 0);
    SetNewIdentity(image, Family::takMu, modelId, tr("New file..."));
}

void CTakMu::ResetConfig(LoggerRecord *record)
{
    // Works on the record's own model, not on this object; nothing happens when that is no CTakMu.
    CTakMu *model = record->ModelAs<CTakMu>();
    if (!model)
        return;
    const SettingsRecord &settings = owner->settings;
    QByteArray &target = model->image;
    ResetRunState(target, Family::takMu, model->pdfFileSize, settings);
    for (int base : {Vxl::temperatureBlock, Field::humidityBlock})
        ImageBytes::Fill(target, base + ChannelBlock::minimum, 6, 0);
    ImageBytes::SetU8(target, Field::language, quint8(settings.language));
    ImageBytes::SetU8(target, Field::startButtonDelay, quint8(settings.startButtonDelay));
    // Firmware 1 with minor below 0x13 gets the seven default coefficients and its calibration
    // marked present.
    if (ImageBytes::U8(target, Vxl::firmwareMajorOffset) == 1 &&
        ImageBytes::U8(target, Vxl::firmwareMinorOffset) < 0x13) {
        for (int i = 0; i < 7; ++i)
            ImageBytes::SetU32(target, Field::calCoefficients + 4 * i, kDefaultCoefficients[i]);
        ImageBytes::SetBits(target, Vxl::temperatureBlock + ChannelBlock::reached,
                            ChannelBlock::calibrationPresent, true);
    }
}

bool CTakMu::LoadTemplate(const QString &path)
{
    using ChannelBlock::enable;
    using ChannelBlock::reached;
    const TemplateKeep keep(image,
                            {{Vxl::magicOffset, 4},
                             {Field::firmwareLetter, 1},
                             {Field::calCoefficients, 28},
                             {Field::humidityCalibration, 8}},
                            {{Vxl::temperatureBlock + enable, 0x40},
                             {Vxl::temperatureBlock + reached, 0xB0},
                             {Field::humidityBlock + enable, 0x40},
                             {Field::humidityBlock + reached, 0xB0}},
                            -1, Field::serial);
    // Restore runs whether or not the read succeeded, putting back the kept ranges, bits and
    // serial; the count and window are cleared afterwards.
    const bool read = ReadFile(path, false) && rawFile.size() >= imageSize;
    keep.Restore(image);
    ClearCountAndWindow(image, layout);
    return read;
}

bool CTakMu::LoadConfigFile(const QString &path, const QString &serial)
{
    QByteArray other;
    if (VxlFile::ReadBytes(path, other) != WholeFile::Reading::Read)
        return false;
    // Longer files are compared on their first imageSize bytes only; shorter ones fail.
    other.truncate(imageSize);
    if (other.size() < imageSize)
        return false;
    for (const ByteRange &range : kLoggerOwnFields)
        other.replace(range.offset, range.length, image.mid(range.offset, range.length));
    ImageBytes::SetText(other, Field::serial, Vxl::serialWidth, serial);
    // True only when every byte outside those fields and the serial matches the image.
    return other == image;
}

void CTakMu::ComputeStopTime()
{
    const int wordsPerSample = WordsPerSample();
    // A final stop time is kept as stored.
    if ((ImageBytes::U8(image, Vxl::statusFlagsOffset) & Vxl::stopTimeFinal) || wordsPerSample == 0)
        return;
    const int samples = ImageBytes::U16(image, Vxl::countOffset) / wordsPerSample;
    const QDateTime start = VxlFile::BcdTime(image, Vxl::startTimeOffset);
    if (samples == 0 || !start.isValid())
        return;
    const qint64 interval = ImageBytes::U32(image, Vxl::intervalOffset);
    // The stop time is that of the last sample: 100 samples 60 seconds apart end 5940 seconds
    // after the start.
    VxlFile::SetClockTime(image, Vxl::stopTimeOffset, start.addSecs((samples - 1) * interval),
                          VxlFile::ClockOf(image));
}

void CTakMu::ApplyReassessmentWindow()
{
    const int wordsPerSample = WordsPerSample();
    const int first = ImageBytes::U16(image, Field::reassessFirst);
    const int last = ImageBytes::U16(image, Field::reassessLast);
    if (wordsPerSample > 0 && last >= first)
        VxlFile::ApplyWindow(image, layout, wordsPerSample);
}

int CTakMu::CountSamples() const
{
    const int limit = qMin<int>(ImageBytes::U16(image, Vxl::capacityOffset),
                                VxlFile::UnitsPresent(rawFile, sampleStart, 2));
    int count = 0;
    // Stops at the first 0xFFFF word, at capacity, or at the end of the raw file: words 0x0A00,
    // 0x0A10, 0xFFFF give 2.
    while (count < limit && ImageBytes::U16BigEndian(rawFile, sampleStart + 2 * count) != 0xFFFF)
        ++count;
    return count;
}
