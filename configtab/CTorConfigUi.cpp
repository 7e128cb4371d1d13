/*
 * Copies one logger family's configuration between the form and the fixed-size byte image a
 * LoggerRecord holds. Each direction copies the record's bytes into a QByteArray, reads or writes
 * fields at the image's offsets, and copies the whole image back with StoreImage. Because of that,
 * ConfigToUi also writes to the record: it sets the internal sensor's range to -40..85 before
 * returning. Unlike the shared ConfigPage store helpers, UiToConfig writes every field from the
 * form, whether or not it was edited. Start and stop times are 8-byte clock records, and both are
 * read with the clock taken from the start record.
 */
#include "configtab/CTorConfigUi.h"

#include "configtab/ConfigPage.h"
#include "loggers/CTor.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/LoggerRecord.h"
#include "loggers/TorImage.h"
#include "platform/LocalTime.h"
#include "ui_ConfigForm.h"

#include <cmath>
#include <cstring>

using namespace ConfigPage;
namespace Image = TorImage;

namespace {

// Tor's texts are Latin-1 fields of 16 bytes, their NUL included.
constexpr TextFields kTexts = {
    Image::deviceName, Image::serial,    Image::description, ImageBytes::Encoding::Latin1,
    Image::textWidth,  Image::textWidth, Image::textWidth};

// The programmed stop is read by the clock of the programmed start.
std::optional<LoggerClock> ProgrammedClock(const QByteArray &image)
{
    // Built from the start record's two 32-bit words whichever record is being read; when RtcClock
    // gives no clock, that empty optional is passed on unchanged.
    return CTor::RtcClock(ImageBytes::U32(image, Image::startAt),
                          ImageBytes::U32(image, Image::startAt + 4));
}

QDateTime ClockRecord(const QByteArray &image, int offset)
{
    // Reads the two 32-bit words at offset and offset + 4; callers show the result only when it is
    // valid.
    return CTor::RtcToDateTime(ImageBytes::U32(image, offset), ImageBytes::U32(image, offset + 4),
                               ProgrammedClock(image));
}

void SetClockRecord(QByteArray &image, int offset, const QDateTime &dateTime)
{
    quint8 record[8];
    // The 8 bytes are copied out first, so DateTimeToRtc starts from the image's current record,
    // then copied back whole; offset must leave 8 bytes in the image.
    std::memcpy(record, image.constData() + offset, sizeof record);
    CTor::DateTimeToRtc(record, dateTime);
    std::memcpy(image.data() + offset, record, sizeof record);
}

void SetEnables(Ui_ConfigForm *ui, Channel channel, quint8 bits)
{
    const AlarmChannel alarms = Alarms(ui, channel);
    // Level k of the form, in Alarms' HH, H, L, LL order, follows bit LevelBit(k) of the enable
    // byte.
    for (int k = 0; k < 4; ++k)
        alarms.levels[k].enable->setChecked(bits & ChannelBlock::LevelBit(k));
}

double Threshold(const QByteArray &image, int level)
{
    // Thresholds are 8-byte doubles in hundredths, slot k at thresholds + 8k: a stored 2550 shows
    // as 25.5.
    return ImageBytes::F64(image, Image::thresholds + 8 * level) / 100.0;
}

// -40..85 widened to every stored threshold and hundredths shown, so that none is shown changed
// and written back changed; bounded where the slider's whole numbers end.
void SetThresholdRange(const AlarmChannel &channel, const QByteArray &image)
{
    constexpr double sliderLimit = 1e9;
    double low = -40;
    double high = 85;
    for (int k = 0; k < 4; ++k) {
        const double value = Threshold(image, k);
        // NaN and infinities are left out, so they cannot widen the range; a stored 120.5 makes
        // the range -40..120.5.
        if (std::isfinite(value)) {
            low = qMin(low, value);
            high = qMax(high, value);
        }
    }
    // A stored -5e12 gives a low bound of -1e9; the spin box shows two decimals.
    SetRange(channel, qMax(low, -sliderLimit), qMin(high, sliderLimit), 2);
}

QDateTime Duration(const QByteArray &image, int offset)
{
    // Stored seconds are capped at 100 days less one second (8639999) before the cast, so
    // 0xFFFFFFFF shows as 99 days 23:59:59 rather than as a negative qint32.
    return SecondsToDateTime(
        static_cast<qint32>(qMin<quint32>(ImageBytes::U32(image, offset), 100 * 86400 - 1)));
}

QByteArray ImageOf(const LoggerRecord &record)
{
    // A copy of the record's whole internal struct; edits go to this copy until StoreImage.
    return QByteArray(reinterpret_cast<const char *>(record.internal.bytes),
                      loggerInternalStruct::size);
}

void StoreImage(LoggerRecord &record, const QByteArray &image)
{
    // Overwrites the record's struct with size bytes; the image must be at least that long, which
    // ImageOf's copies are.
    std::memcpy(record.internal.bytes, image.constData(), loggerInternalStruct::size);
}

} // namespace

namespace CTorConfigUi {

void ConfigToUi(Ui_ConfigForm *ui, LoggerRecord *record)
{
    QByteArray image = ImageOf(*record);
    // The sensor bits decide which alarm tabs are usable.
    const quint8 sensors = ImageBytes::U8(image, Image::sensors);
    EnableAlarmTabs(ui, sensors & Image::internalSensor, sensors & Image::humiditySensors,
                    sensors & Image::externalSensor);
    if (sensors & Image::internalSensor) {
        // With an internal sensor, the image's range fields become -40..85, with -40 stored as its
        // 16-bit pattern 0xFFD8; StoreImage at the end puts them into the record.
        ImageBytes::SetU16(image, Image::rangeLow, static_cast<quint16>(-40));
        ImageBytes::SetU16(image, Image::rangeHigh, 85);
    }
    ShowTexts(ui, image, kTexts);
    // The record's name follows the text the name edit shows, after ShowTexts has filled it.
    record->name = ui->m_lineEditConfDeviceName->text();

    const AlarmChannel temperature = Alarms(ui, Channel::IntTemp);
    // The range is set before the values, so a stored threshold outside -40..85 is not clamped by
    // the spin box.
    SetThresholdRange(temperature, image);
    SetEnables(ui, Channel::IntTemp, ImageBytes::U8(image, Image::temperatureEnable));
    for (int k = 0; k < 4; ++k) {
        const AlarmLevel &level = temperature.levels[k];
        level.value->setValue(Threshold(image, k));
        // The slider takes the spin box's value cut to a whole number: 25.75 gives 25.
        level.slider->setValue(static_cast<int>(level.value->value()));
        // Delay slots are 4-byte seconds, level k at offset + 4k.
        level.delay->setDateTime(Duration(image, Image::consecutiveDelays + 4 * k));
        level.total->setDateTime(Duration(image, Image::totalDelays + 4 * k));
    }
    // The humidity and external tabs only get their enable boxes; their thresholds are not read.
    SetEnables(ui, Channel::Hum, ImageBytes::U8(image, Image::humidityEnable));
    SetEnables(ui, Channel::ExtTemp, ImageBytes::U8(image, Image::externalEnable));

    using ImageBytes::IsSet;
    ui->m_checkBoxConfStartTime->setChecked(IsSet(image, Image::startStopFlags, Image::startAtSet));
    ui->m_checkBoxConfStartDelay->setChecked(
        IsSet(image, Image::startStopFlags, Image::startDelaySet));
    ui->m_checkBoxConfStopTime->setChecked(IsSet(image, Image::startStopFlags, Image::stopAtSet));
    ui->m_checkBoxConfStopDelay->setChecked(
        IsSet(image, Image::startStopFlags, Image::stopDelaySet));
    ui->m_dateTimeEditConfStartDelay->setDateTime(Duration(image, Image::startDelay));
    // The stop delay edit uses StopDelayEditValue's day encoding, unlike the other durations.
    ui->m_dateTimeEditConfStopDelay->setDateTime(
        StopDelayEditValue(ImageBytes::U32(image, Image::stopDelay)));
    ui->m_dateTimeEditConfInterval->setDateTime(Duration(image, Image::interval));
    const QDateTime start = ClockRecord(image, Image::startAt);
    // An invalid record leaves the edit on the value it had.
    if (start.isValid())
        ui->m_dateTimeEditConfStartTime->setDateTime(LocalTime::Figures(start));
    const QDateTime stop = ClockRecord(image, Image::stopAt);
    if (stop.isValid())
        ui->m_dateTimeEditConfStopTime->setDateTime(LocalTime::Figures(stop));
    // Writes back the range fields changed above.
    StoreImage(*record, image);
}

void UiToConfig(Ui_ConfigForm *ui, LoggerRecord *record)
{
    QByteArray image = ImageOf(*record);
    // The interval goes first; every field below is written from the form, edited or not.
    ImageBytes::SetU32(image, Image::interval,
                       CTor::DateTimeToSeconds(ui->m_dateTimeEditConfInterval->dateTime()));
    // Four fixed header bytes are written at each store.
    for (int i = 0; i < 4; ++i)
        ImageBytes::SetU8(image, Image::header + i,
                          static_cast<quint8>(QByteArray("\xA5\xA5\x20\x00", 4).at(i)));
    ImageBytes::SetText(image, Image::deviceName, Image::textWidth,
                        ui->m_lineEditConfDeviceName->text());
    ImageBytes::SetText(image, Image::serial, Image::textWidth,
                        ui->m_lineEditConfDeviceSerial->text());
    ImageBytes::SetText(image, Image::description, Image::textWidth,
                        ui->m_lineEditConfDeviceDescription->text());
    // Any sensor bits in beyondInternalSensor are cleared and the internal sensor bit is set; the
    // rest of the byte is kept.
    ImageBytes::SetU8(image, Image::sensors,
                      (ImageBytes::U8(image, Image::sensors) & ~Image::beyondInternalSensor) |
                          Image::internalSensor);
    // The enable field is reset to temperatureInUse as a 16-bit value before the loop sets the
    // level bits, so enables from the logger's earlier state do not survive.
    ImageBytes::SetU16(image, Image::temperatureEnable, Image::temperatureInUse);
    const AlarmChannel temperature = Alarms(ui, Channel::IntTemp);
    for (int k = 0; k < 4; ++k) {
        const AlarmLevel &level = temperature.levels[k];
        ImageBytes::SetBits(image, Image::temperatureEnable, ChannelBlock::LevelBit(k),
                            level.enable->isChecked());
        // The form value goes back to hundredths, rounded: 25.5 becomes 2550.0.
        ImageBytes::SetF64(image, Image::thresholds + 8 * k,
                           std::round(level.value->value() * 100.0));
        ImageBytes::SetU32(image, Image::consecutiveDelays + 4 * k,
                           CTor::DateTimeToSeconds(level.delay->dateTime()));
        ImageBytes::SetU32(image, Image::totalDelays + 4 * k,
                           CTor::DateTimeToSeconds(level.total->dateTime()));
    }
    ImageBytes::SetU32(image, Image::startDelay,
                       CTor::DateTimeToSeconds(ui->m_dateTimeEditConfStartDelay->dateTime()));
    // The stop delay is decoded from its day-in-milliseconds form by StopDelaySeconds.
    ImageBytes::SetU32(
        image, Image::stopDelay,
        static_cast<quint32>(StopDelaySeconds(ui->m_dateTimeEditConfStopDelay->dateTime())));
    // Times are written even when their box is unchecked; the flags below say which of them are in
    // force.
    SetClockRecord(image, Image::startAt, ui->m_dateTimeEditConfStartTime->dateTime());
    SetClockRecord(image, Image::stopAt, ui->m_dateTimeEditConfStopTime->dateTime());
    using ImageBytes::SetBits;
    SetBits(image, Image::startStopFlags, Image::startDelaySet,
            ui->m_checkBoxConfStartDelay->isChecked());
    SetBits(image, Image::startStopFlags, Image::stopDelaySet,
            ui->m_checkBoxConfStopDelay->isChecked());
    SetBits(image, Image::startStopFlags, Image::startAtSet,
            ui->m_checkBoxConfStartTime->isChecked());
    SetBits(image, Image::startStopFlags, Image::stopAtSet,
            ui->m_checkBoxConfStopTime->isChecked());
    StoreImage(*record, image);
}

} // namespace CTorConfigUi
