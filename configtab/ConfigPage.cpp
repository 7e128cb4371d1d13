/*
 * Shared helpers that move values between the configuration form and a logger's byte image for the
 * families using the common layout, plus the links, battery, memory and tab state around them.
 * Show functions read the image into widgets. Store functions write back only fields whose widgets
 * a ShownValues snapshot reports as changed, so untouched bytes keep what the logger sent.
 * Thresholds are signed hundredths converted to the chosen unit, alarm delays are sample counts
 * times the interval, and the stop delay edit carries whole days in its milliseconds field.
 * StoreGeneral fixes the order: texts, first channel levels, start and stop, then delays.
 */
#include "configtab/ConfigPage.h"

#include "app/AppState.h"
#include "app/LanguageSetting.h"
#include "app/SettingsRecord.h"
#include "configtab/FieldTextValidator.h"
#include "dialogs/StyleSheet.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Fahrenheit.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/LoggerRecord.h"
#include "loggers/VxlFile.h"
#include "platform/LocalTime.h"
#include "platform/ServerAddress.h"
#include "ui_ConfigForm.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QUrl>

#include <cmath>
#include <limits>
#include <tuple>

namespace ConfigPage {

namespace {

constexpr qint64 secondsPerDay = 86400;
constexpr qint64 maxDays = 999;
// 999 days 23:59:59, or 86399999 s: the most the duration edits show and, with days in the
// milliseconds field, the most StopDelayEditValue can carry.
constexpr qint64 maxDurationSeconds = maxDays * secondsPerDay + secondsPerDay - 1;
// A trip limit of 0xFFFF means trips are unlimited.
constexpr quint16 noTripLimit = 0xFFFF;

QDateTime DurationValue(qint64 seconds)
{
    // Negative seconds show as 0 and longer ones as the maximum, which fits qint32.
    return SecondsToDateTime(static_cast<qint32>(qBound<qint64>(0, seconds, maxDurationSeconds)));
}

quint16 ClampedU16(qint64 value)
{
    // Out-of-range values saturate: 70000 gives 65535, and -5 gives 0.
    return static_cast<quint16>(qBound<qint64>(0, value, std::numeric_limits<quint16>::max()));
}

void SetIfValid(QDateTimeEdit *edit, const QDateTime &value)
{
    // An invalid time leaves the edit on what it held.
    if (value.isValid())
        edit->setDateTime(LocalTime::Figures(value));
}

} // namespace

AlarmChannel Alarms(Ui_ConfigForm *ui, Channel channel)
{
    // Each channel's four levels come in the order HH, H, L, LL; index k matches enable bit
    // LevelBit(k) and threshold slot k.
    switch (channel) {
    case Channel::IntTemp:
        return {{{ui->m_checkBoxConfAlarm_IT_HH, ui->m_spinBoxConfAlarm_IT_HH,
                  ui->m_horizontalSlider_IT_HH, ui->m_timeEditConfAlarmDelayIntTempHH,
                  ui->m_timeEditConfAlarmTotalIntTempHH},
                 {ui->m_checkBoxConfAlarm_IT_H, ui->m_spinBoxConfAlarm_IT_H,
                  ui->m_horizontalSlider_IT_H, ui->m_timeEditConfAlarmDelayIntTempH,
                  ui->m_timeEditConfAlarmTotalIntTempH},
                 {ui->m_checkBoxConfAlarm_IT_L, ui->m_spinBoxConfAlarm_IT_L,
                  ui->m_horizontalSlider_IT_L, ui->m_timeEditConfAlarmDelayIntTempL,
                  ui->m_timeEditConfAlarmTotalIntTempL},
                 {ui->m_checkBoxConfAlarm_IT_LL, ui->m_spinBoxConfAlarm_IT_LL,
                  ui->m_horizontalSlider_IT_LL, ui->m_timeEditConfAlarmDelayIntTempLL,
                  ui->m_timeEditConfAlarmTotalIntTempLL}}};
    case Channel::Hum:
        return {{{ui->m_checkBoxConfAlarm_IH_HH, ui->m_spinBoxConfAlarm_IH_HH,
                  ui->m_horizontalSlider_IH_HH, ui->m_timeEditConfAlarmDelayHumHH,
                  ui->m_timeEditConfAlarmTotalHumHH},
                 {ui->m_checkBoxConfAlarm_IH_H, ui->m_spinBoxConfAlarm_IH_H,
                  ui->m_horizontalSlider_IH_H, ui->m_timeEditConfAlarmDelayHumH,
                  ui->m_timeEditConfAlarmTotalHumH},
                 {ui->m_checkBoxConfAlarm_IH_L, ui->m_spinBoxConfAlarm_IH_L,
                  ui->m_horizontalSlider_IH_L, ui->m_timeEditConfAlarmDelayHumL,
                  ui->m_timeEditConfAlarmTotalHumL},
                 {ui->m_checkBoxConfAlarm_IH_LL, ui->m_spinBoxConfAlarm_IH_LL,
                  ui->m_horizontalSlider_IH_LL, ui->m_timeEditConfAlarmDelayHumLL,
                  ui->m_timeEditConfAlarmTotalHumLL}}};
    // ExtTemp, and any value not named above, gets the external widgets below.
    case Channel::ExtTemp:
        break;
    }
    return {
        {{ui->m_checkBoxConfAlarm_ET_HH, ui->m_spinBoxConfAlarm_ET_HH, ui->m_horizontalSlider_ET_HH,
          ui->m_timeEditConfAlarmDelayExtTempHH, ui->m_timeEditConfAlarmTotalExtTempHH},
         {ui->m_checkBoxConfAlarm_ET_H, ui->m_spinBoxConfAlarm_ET_H, ui->m_horizontalSlider_ET_H,
          ui->m_timeEditConfAlarmDelayExtTempH, ui->m_timeEditConfAlarmTotalExtTempH},
         {ui->m_checkBoxConfAlarm_ET_L, ui->m_spinBoxConfAlarm_ET_L, ui->m_horizontalSlider_ET_L,
          ui->m_timeEditConfAlarmDelayExtTempL, ui->m_timeEditConfAlarmTotalExtTempL},
         {ui->m_checkBoxConfAlarm_ET_LL, ui->m_spinBoxConfAlarm_ET_LL, ui->m_horizontalSlider_ET_LL,
          ui->m_timeEditConfAlarmDelayExtTempLL, ui->m_timeEditConfAlarmTotalExtTempLL}}};
}

void StoreBit(const ShownValues &shown, const QCheckBox *box, QByteArray &image, int offset,
              quint8 bit)
{
    // An untouched box leaves the image's bit as the logger had it.
    if (shown.Changed(box))
        ImageBytes::SetBits(image, offset, bit, box->isChecked());
}

Unit TemperatureUnit(const SettingsRecord &settings)
{
    return settings.modeCelsius ? Unit::Celsius : Unit::Fahrenheit;
}

double ShownValue(double hundredths, Unit unit)
{
    // Converts hundredths to the unit: 2500 gives 25.0, and Fahrenheit goes through FahrenheitOf.
    const double value = hundredths / 100.0;
    return unit == Unit::Fahrenheit ? FahrenheitOf(value) : value;
}

qint16 StoredValue(double shown, Unit unit)
{
    // The inverse of ShownValue: 77 °F gives 25 °C, stored as 2500 hundredths.
    const double value = unit == Unit::Fahrenheit ? (shown - 32) * 5 / 9 : shown;
    const double hundredths = std::round(value * 100);
    // Bounded before the cast, since a double outside qint16 has no defined conversion: 400 °C
    // (40000) is stored as 32767.
    return static_cast<qint16>(qBound<double>(std::numeric_limits<qint16>::min(), hundredths,
                                              std::numeric_limits<qint16>::max()));
}

void SetRange(const AlarmChannel &channel, double low, double high, int decimals)
{
    for (const AlarmLevel &level : channel.levels) {
        // The slider takes the bounds cut to whole numbers: -40.5 becomes -40.
        level.slider->setRange(static_cast<int>(low), static_cast<int>(high));
        level.value->setDecimals(decimals);
        level.value->setRange(low, high);
    }
}

void ShowLevels(const AlarmChannel &channel, const QByteArray &image, int base, Unit unit)
{
    for (int k = 0; k < 4; ++k) {
        const AlarmLevel &level = channel.levels[k];
        level.enable->setChecked(
            ImageBytes::IsSet(image, base + ChannelBlock::enable, ChannelBlock::LevelBit(k)));
        // Thresholds are signed 16-bit hundredths, slot k at thresholds + 2k.
        level.value->setValue(
            ShownValue(ImageBytes::I16(image, base + ChannelBlock::thresholds + 2 * k), unit));
        // The slider follows the spin box after its range has clamped the value.
        level.slider->setValue(static_cast<int>(level.value->value()));
    }
}

void ShowDelays(const AlarmChannel &channel, const QByteArray &image, int base, quint32 interval)
{
    for (int k = 0; k < 4; ++k) {
        // Counts are held as qint64 so a count times a 32-bit interval cannot overflow: 3 samples
        // at 600 s show as 00:30:00.
        const qint64 delay = ImageBytes::U16(image, base + ChannelBlock::consecutiveDelays + 2 * k);
        const qint64 total = ImageBytes::U16(image, base + ChannelBlock::totalDelays + 2 * k);
        channel.levels[k].delay->setDateTime(DurationValue(delay * interval));
        channel.levels[k].total->setDateTime(DurationValue(total * interval));
    }
}

void StoreLevels(const AlarmChannel &channel, QByteArray &image, int base, Unit unit,
                 const ShownValues &shown)
{
    for (int k = 0; k < 4; ++k) {
        const AlarmLevel &level = channel.levels[k];
        StoreBit(shown, level.enable, image, base + ChannelBlock::enable,
                 ChannelBlock::LevelBit(k));
        // Stored as the 16-bit pattern of the signed value: -40.00 becomes -4000, or 0xF060.
        if (shown.Changed(level.value))
            ImageBytes::SetU16(image, base + ChannelBlock::thresholds + 2 * k,
                               static_cast<quint16>(StoredValue(level.value->value(), unit)));
    }
}

void StoreDelays(const AlarmChannel &channel, QByteArray &image, int base, quint32 interval,
                 const ShownValues &shown, bool intervalChanged)
{
    // With no interval there is nothing to divide by, so the delays keep their stored counts.
    if (interval == 0)
        return;
    for (int k = 0; k < 4; ++k) {
        const AlarmLevel &level = channel.levels[k];
        // A changed interval rewrites both counts of every level, since the same seconds give a
        // new count; 1900 s at 600 s gives 3, the rest dropped.
        for (const auto &[edit, offset] : {std::pair{level.delay, ChannelBlock::consecutiveDelays},
                                           std::pair{level.total, ChannelBlock::totalDelays}})
            if (intervalChanged || shown.Changed(edit))
                ImageBytes::SetU16(image, base + offset + 2 * k,
                                   ClampedU16(DateTimeToSeconds(edit->dateTime()) / interval));
    }
}

QDateTime StopDelayEditValue(qint64 seconds)
{
    const qint64 bounded = qBound<qint64>(0, seconds, maxDurationSeconds);
    // Whole days go in the milliseconds field: 90061 s is 1 day and 3661 s, so QTime(1, 1, 1, 1);
    // maxDays of 999 keeps the days within a millisecond's range.
    const int days = static_cast<int>(bounded / secondsPerDay);
    const int rest = static_cast<int>(bounded % secondsPerDay);
    return QDateTime(QDate(2000, 1, 1), QTime(rest / 3600, rest / 60 % 60, rest % 60, days));
}

qint64 StopDelaySeconds(const QDateTime &editValue)
{
    const QTime time = editValue.time();
    // Reads back that form: QTime(1, 1, 1, 1) gives 90061.
    return time.msec() * secondsPerDay + time.hour() * 3600 + time.minute() * 60 + time.second();
}

QString MaxDurationText(qint64 seconds, const QString &format, bool german)
{
    // The first character of the formatted text is always dropped; for German the last one is
    // replaced by "s".
    QString text = DurationValue(seconds).toString(format);
    if (german) {
        text.chop(1);
        text += 's';
    }
    return "(=" + text.mid(1) + " max.)";
}

QString MaxDurationText(const QByteArray &image, qint64 interval, int wordsPerSample, int language)
{
    // The capacity is read from the image; the interval comes from the caller.
    const qint64 seconds =
        MaxDurationSeconds(ImageBytes::U16(image, Vxl::capacityOffset), interval, wordsPerSample);
    return MaxDurationText(seconds,
                           QCoreApplication::translate("ConfigPage", "yyyy'd' hh'h'mm'm'ss's'"),
                           language == kLanguageGerman);
}

qint64 MaxDurationSeconds(quint16 capacity, qint64 interval, int wordsPerSample)
{
    // 32000 words at 60 s with 2 words per sample give 960000 s; a wordsPerSample of 0 or less
    // leaves the product undivided.
    const qint64 seconds = capacity * interval;
    return wordsPerSample > 0 ? seconds / wordsPerSample : seconds;
}

QString BatteryStyle(quint16 level, const BatteryScale &scale)
{
    // The picture is chosen by the scale's step for the level.
    return QString("image: url(:/Pictures/batt%1.png)").arg(scale.PictureStep(level));
}

QString MemoryText(const QString &label, quint16 recorded, quint16 capacity, bool leadingBlank,
                   bool zeroWhenEmpty)
{
    // With no capacity, the bar text is the label alone, or "0% 0/0" when zeroWhenEmpty asks for
    // it.
    if (capacity == 0 && !zeroWhenEmpty)
        return label;
    // The percent is whole and cut down: 500 of 2000 gives "Memory Used: 25% 500/2000" with the
    // leading blank.
    const int percent = capacity == 0 ? 0 : recorded * 100 / capacity;
    return label + (leadingBlank ? " " : "") +
           QString::asprintf("%d%% %d/%d", percent, recorded, capacity);
}

void GuardTexts(Ui_ConfigForm *ui, const TextFields &fields)
{
    using ImageBytes::Encoding;
    // Name and serial are always Latin-1; only the description's encoding comes from the family.
    FieldTextValidator::Attach(ui->m_lineEditConfDeviceName, Encoding::Latin1, fields.nameWidth);
    FieldTextValidator::Attach(ui->m_lineEditConfDeviceSerial, Encoding::Latin1,
                               fields.serialWidth);
    FieldTextValidator::Attach(ui->m_lineEditConfDeviceDescription, fields.descriptionEncoding,
                               fields.descriptionWidth);
}

void ShowTexts(Ui_ConfigForm *ui, const QByteArray &image, const TextFields &fields)
{
    // Validators are attached, with each field's width, before the text goes in.
    GuardTexts(ui, fields);
    FieldTextValidator::Show(ui->m_lineEditConfDeviceName,
                             ImageBytes::Text(image, fields.deviceName, fields.nameWidth));
    FieldTextValidator::Show(ui->m_lineEditConfDeviceSerial,
                             ImageBytes::Text(image, fields.serial, fields.serialWidth));
    FieldTextValidator::Show(ui->m_lineEditConfDeviceDescription,
                             ImageBytes::Text(image, fields.description, fields.descriptionWidth,
                                              fields.descriptionEncoding));
}

void StoreTexts(Ui_ConfigForm *ui, QByteArray &image, const TextFields &fields,
                const ShownValues &shown)
{
    using ImageBytes::Encoding;
    const std::tuple<QLineEdit *, int, int, Encoding> texts[] = {
        {ui->m_lineEditConfDeviceName, fields.deviceName, fields.nameWidth, Encoding::Latin1},
        {ui->m_lineEditConfDeviceSerial, fields.serial, fields.serialWidth, Encoding::Latin1},
        {ui->m_lineEditConfDeviceDescription, fields.description, fields.descriptionWidth,
         fields.descriptionEncoding}};
    // Only edited texts are written, each with its own width and encoding.
    for (const auto &[edit, offset, width, encoding] : texts)
        if (shown.Changed(edit))
            ImageBytes::SetText(image, offset, width, edit->text(), encoding);
}

void WritePassword(QByteArray &image, int offset, const QString &password)
{
    // The scrambled bytes are cut to leave room for the NUL written after them. An empty password
    // writes only the NUL at offset, and bytes past it are left as they were.
    const QByteArray bytes = AppState::Scramble(password).left(Vxl::passwordWidth - 1);
    for (int i = 0; i < bytes.size(); ++i)
        ImageBytes::SetU8(image, offset + i, static_cast<quint8>(bytes.at(i)));
    ImageBytes::SetU8(image, offset + bytes.size(), 0);
}

void StorePassword(Ui_ConfigForm *ui, QByteArray &image, int offset, const ShownValues &shown)
{
    if (shown.Changed(ui->m_lineEditConfPassword))
        WritePassword(image, offset, ui->m_lineEditConfPassword->text());
}

void ShowStartStop(Ui_ConfigForm *ui, const QByteArray &image, Unit unit, double tempLow,
                   double tempHigh)
{
    using ImageBytes::IsSet;
    // Start and stop choices are bits of the status byte; the temperature start and its direction
    // are in the option byte.
    ui->m_checkBoxConfStartTime->setChecked(IsSet(image, Vxl::statusFlagsOffset, Vxl::startAtSet));
    ui->m_checkBoxConfStartDelay->setChecked(
        IsSet(image, Vxl::statusFlagsOffset, Vxl::startDelaySet));
    ui->m_checkBoxConfStartTemp->setChecked(
        IsSet(image, Vxl::optionFlagsOffset, Vxl::startOnTemperature));
    ui->m_checkBoxConfStopTime->setChecked(IsSet(image, Vxl::statusFlagsOffset, Vxl::stopAtSet));
    ui->m_checkBoxConfStopDelay->setChecked(
        IsSet(image, Vxl::statusFlagsOffset, Vxl::stopDelaySet));
    ui->m_checkBoxConfStopButtonEnable->setChecked(
        IsSet(image, Vxl::layoutOffset, Vxl::layoutStopButton));
    ui->m_dateTimeEditConfStartDelay->setDateTime(
        DurationValue(ImageBytes::U32(image, Vxl::startDelayOffset)));
    ui->m_dateTimeEditConfInterval->setDateTime(
        DurationValue(ImageBytes::U32(image, Vxl::intervalOffset)));
    SetIfValid(ui->m_dateTimeEditConfStartTime, VxlFile::BcdTime(image, Vxl::startAtOffset));
    SetIfValid(ui->m_dateTimeEditConfStopTime, VxlFile::BcdTime(image, Vxl::stopAtOffset));
    ui->m_dateTimeEditConfStartTempDelay->setDateTime(
        MinutesToDateTime(ImageBytes::I16(image, Vxl::startTempDelayOffset)));
    // The range is set before the value, so the old range cannot clamp it.
    ui->m_spinBoxConfStartTemp->setRange(tempLow, tempHigh);
    ui->m_spinBoxConfStartTemp->setValue(
        ShownValue(ImageBytes::I16(image, Vxl::startTempOffset), unit));
    // Index 0 means at or above, matching the order Prepare gives the combo box.
    ui->m_comboBoxConfStartTemp->setCurrentIndex(
        IsSet(image, Vxl::optionFlagsOffset, Vxl::startAtOrAbove) ? 0 : 1);
}

void EnableAlarmTabs(Ui_ConfigForm *ui, bool internalTemperature, bool humidity,
                     bool externalTemperature)
{
    const std::pair<QWidget *, bool> pages[] = {{ui->m_tabIntTemp, internalTemperature},
                                                {ui->m_tabIntHum, humidity},
                                                {ui->m_tabExtTemp, externalTemperature}};
    // A page in the tab widget has its tab enabled; a page that is not there, as after
    // ShowProbeTab removes it, is enabled as a widget.
    for (const auto &[page, enabled] : pages) {
        const int index = ui->m_tabWidgetAlarm->indexOf(page);
        if (index >= 0)
            ui->m_tabWidgetAlarm->setTabEnabled(index, enabled);
        else
            page->setEnabled(enabled);
    }
}

void EnableAlarmTabs(Ui_ConfigForm *ui, const AlarmPages &pages, const QByteArray &image)
{
    const quint8 layout = ImageBytes::U8(image, Vxl::layoutOffset);
    // Each tab is enabled when the layout byte has any bit of its mask.
    EnableAlarmTabs(ui, layout & pages.internalTemperature, layout & pages.humidity,
                    layout & pages.externalTemperature);
}

void ShowStopDelay(Ui_ConfigForm *ui, const QByteArray &image, quint32 divisor)
{
    // The stored stop count times the interval, in 64 bits: 144 at 600 s is 86400 s, one day; a
    // divisor of 0 leaves the product as it is.
    qint64 seconds = qint64(ImageBytes::U32(image, Vxl::stopDelayOffset)) *
                     ImageBytes::U32(image, Vxl::intervalOffset);
    if (divisor != 0)
        seconds /= divisor;
    ui->m_dateTimeEditConfStopDelay->setDateTime(StopDelayEditValue(seconds));
}

quint32 StoreStartStop(Ui_ConfigForm *ui, QByteArray &image, Unit unit, const ShownValues &shown)
{
    // Each field is written only when its edit changed; the others keep the logger's bytes.
    if (shown.Changed(ui->m_dateTimeEditConfInterval))
        ImageBytes::SetU32(image, Vxl::intervalOffset,
                           DateTimeToSeconds(ui->m_dateTimeEditConfInterval->dateTime()));
    if (shown.Changed(ui->m_dateTimeEditConfStartDelay))
        ImageBytes::SetU32(image, Vxl::startDelayOffset,
                           DateTimeToSeconds(ui->m_dateTimeEditConfStartDelay->dateTime()));
    for (const auto &[edit, offset] :
         {std::pair{ui->m_dateTimeEditConfStartTime, Vxl::startAtOffset},
          std::pair{ui->m_dateTimeEditConfStopTime, Vxl::stopAtOffset}})
        if (shown.Changed(edit)) {
            VxlFile::SetBcdTime(image, offset, edit->dateTime());
            ImageBytes::SetU8(image, offset + 1, 0);
        }
    StoreBit(shown, ui->m_checkBoxConfStartDelay, image, Vxl::statusFlagsOffset,
             Vxl::startDelaySet);
    StoreBit(shown, ui->m_checkBoxConfStartTemp, image, Vxl::optionFlagsOffset,
             Vxl::startOnTemperature);
    StoreBit(shown, ui->m_checkBoxConfStopDelay, image, Vxl::statusFlagsOffset, Vxl::stopDelaySet);
    StoreBit(shown, ui->m_checkBoxConfStartTime, image, Vxl::statusFlagsOffset, Vxl::startAtSet);
    StoreBit(shown, ui->m_checkBoxConfStopTime, image, Vxl::statusFlagsOffset, Vxl::stopAtSet);
    StoreBit(shown, ui->m_checkBoxConfStopButtonEnable, image, Vxl::layoutOffset,
             Vxl::layoutStopButton);
    QDateTimeEdit *tempDelay = ui->m_dateTimeEditConfStartTempDelay;
    if (shown.Changed(tempDelay)) {
        // The date part is reset, and only hours and minutes are stored: 01:30 gives 90 minutes.
        tempDelay->setDate(QDate(2000, 1, 1));
        ImageBytes::SetU16(
            image, Vxl::startTempDelayOffset,
            static_cast<quint16>(tempDelay->time().hour() * 60 + tempDelay->time().minute()));
    }
    if (shown.Changed(ui->m_spinBoxConfStartTemp))
        ImageBytes::SetU16(
            image, Vxl::startTempOffset,
            static_cast<quint16>(StoredValue(ui->m_spinBoxConfStartTemp->value(), unit)));
    if (shown.Changed(ui->m_comboBoxConfStartTemp))
        ImageBytes::SetBits(image, Vxl::optionFlagsOffset, Vxl::startAtOrAbove,
                            ui->m_comboBoxConfStartTemp->currentIndex() == 0);
    // The interval now in the image: the edited one if it changed, else the logger's.
    return ImageBytes::U32(image, Vxl::intervalOffset);
}

quint32 StoreGeneral(Ui_ConfigForm *ui, QByteArray &image, const TextFields &texts, Unit unit,
                     const ShownValues &shown)
{
    constexpr int firstChannel = Vxl::temperatureBlock;
    const AlarmChannel alarms = Alarms(ui, Channel::IntTemp);
    // Asked before anything is stored; StoreStartStop must run before StoreDelays so that delays
    // are divided by the new interval.
    const bool intervalChanged = shown.Changed(ui->m_dateTimeEditConfInterval);
    StoreTexts(ui, image, texts, shown);
    StoreLevels(alarms, image, firstChannel, unit, shown);
    const quint32 interval = StoreStartStop(ui, image, unit, shown);
    StoreDelays(alarms, image, firstChannel, interval, shown, intervalChanged);
    return interval;
}

void StoreStopDelay(Ui_ConfigForm *ui, QByteArray &image, quint32 interval, quint32 factor,
                    const ShownValues &shown)
{
    // Nothing is written without an interval, or when neither the stop delay nor the interval
    // changed.
    if (interval == 0 || !(shown.Changed(ui->m_dateTimeEditConfStopDelay) ||
                           shown.Changed(ui->m_dateTimeEditConfInterval)))
        return;
    const qint64 seconds = StopDelaySeconds(ui->m_dateTimeEditConfStopDelay->dateTime());
    // Seconds times factor over interval: one day with factor 1 at 600 s stores 144.
    ImageBytes::SetU32(image, Vxl::stopDelayOffset,
                       static_cast<quint32>(seconds * factor / interval));
}

void ShowCalDates(Ui_ConfigForm *ui, const QByteArray &image, int dateOffset, int dueOffset)
{
    for (const auto &field : {std::make_pair(ui->m_dateEditConfCalDate, dateOffset),
                              std::make_pair(ui->m_dateEditConfCalDue, dueOffset)}) {
        // The bytes are day, month and years since 2000; an impossible date shows as 2000-01-01.
        const QDate date(2000 + ImageBytes::U8(image, field.second + 2),
                         ImageBytes::U8(image, field.second + 1),
                         ImageBytes::U8(image, field.second));
        field.first->setDate(date.isValid() ? date : QDate(2000, 1, 1));
    }
}

void StoreCalDates(Ui_ConfigForm *ui, QByteArray &image, int dateOffset, int dueOffset,
                   const ShownValues &shown)
{
    for (const auto &field : {std::make_pair(ui->m_dateEditConfCalDate, dateOffset),
                              std::make_pair(ui->m_dateEditConfCalDue, dueOffset)}) {
        if (!shown.Changed(field.first))
            continue;
        const QDate date = field.first->date();
        ImageBytes::SetU8(image, field.second, static_cast<quint8>(date.day()));
        ImageBytes::SetU8(image, field.second + 1, static_cast<quint8>(date.month()));
        // The inverse of ShowCalDates: (2024 + 48) % 256 is 24, read back as 2000 + 24.
        ImageBytes::SetU8(image, field.second + 2, static_cast<quint8>((date.year() + 48) % 256));
    }
}

bool TripLeft(const QByteArray &image)
{
    const quint16 allowed = ImageBytes::U16(image, Vxl::tripsAllowedOffset);
    // 5 used of 5 allowed leaves none; an allowed count of 0xFFFF always leaves one.
    return allowed == noTripLimit || ImageBytes::U16(image, Vxl::tripsUsedOffset) < allowed;
}

void ShowMemory(Ui_ConfigForm *ui, const QByteArray &image, bool leadingBlank, bool zeroWhenEmpty)
{
    const QString label = QCoreApplication::translate("ConfigPage", "Memory Used:");
    const quint16 capacity = ImageBytes::U16(image, Vxl::capacityOffset);
    const quint16 recorded = ImageBytes::U16(image, Vxl::countOffset);
    // A progress bar paints a new value at once; this one is painted with the rest of the form.
    QProgressBar *bar = ui->m_progressBarMem;
    bar->setUpdatesEnabled(false);
    // The maximum is set before the value, so the old maximum cannot clamp it.
    bar->setMaximum(capacity);
    bar->setValue(recorded);
    bar->setFormat(MemoryText(label, recorded, capacity, leadingBlank, zeroWhenEmpty));
    bar->setUpdatesEnabled(true);
}

void ShowBattery(Ui_ConfigForm *ui, quint16 level, const BatteryScale &scale, bool tripLeft)
{
    ui->m_labelBatt->show();
    ShowStyleSheet(ui->m_labelBatt, BatteryStyle(level, scale));
    QPushButton *button = ui->m_pushButtonConfigureLogger;
    // Usable only while some start is chosen, unless the checks below turn it off.
    button->setEnabled(ui->m_checkBoxConfStartTime->isChecked() ||
                       ui->m_checkBoxConfStartDelay->isChecked() ||
                       ui->m_checkBoxConfStartTemp->isChecked());
    // A low battery takes precedence over an exhausted trip count.
    if (scale.TooLowToConfigure(level)) {
        button->setText(QCoreApplication::translate("ConfigPage", "Low Batt."));
        button->setEnabled(false);
    } else if (!tripLeft) {
        button->setText(QCoreApplication::translate("ConfigPage", "No more trip available."));
        button->setEnabled(false);
    } else {
        button->setText(QCoreApplication::translate("ConfigPage", "Configure"));
    }
}

void ShowProbeTab(Ui_ConfigForm *ui, bool externalProbe)
{
    QTabWidget *tabs = ui->m_tabWidgetAlarm;
    if (externalProbe) {
        // With an external probe, the external tab is removed and the internal one is relabelled
        // as external.
        const int index = tabs->indexOf(ui->m_tabExtTemp);
        if (index >= 0)
            tabs->removeTab(index);
        tabs->setTabText(tabs->indexOf(ui->m_tabIntTemp),
                         QCoreApplication::translate("ConfigPage", "Ext. Temp."));
    } else {
        tabs->setTabText(tabs->indexOf(ui->m_tabIntTemp),
                         QCoreApplication::translate("ConfigPage", "Int. Temp."));
    }
}

void ApplyPassword(Ui_ConfigForm *ui, const LoggerRecord &record)
{
    // Alarms and the password button are usable only while the typed password equals the record's;
    // with no record password the edit is disabled, and an empty edit matches.
    const bool match = ui->m_lineEditConfPassword->text() == record.password;
    ui->m_groupBoxConfAlarm->setEnabled(match);
    ui->m_pushButtonConfPassword->setEnabled(match);
    ui->m_lineEditConfPassword->setEnabled(!record.password.isEmpty());
}

void ShowTrips(Ui_ConfigForm *ui, const QByteArray &image, bool current, bool maximum)
{
    if (current)
        ui->m_lineEditConfCurrentTrip->setText(
            QString("%1").arg(ImageBytes::U16(image, Vxl::tripsUsedOffset)));
    if (maximum)
        ui->m_lineEditConfMaxTrip->setText(
            QString("%1").arg(ImageBytes::U16(image, Vxl::tripsAllowedOffset)));
}

QString StatementLink(const QString &family, const QString &serial, bool general)
{
    QString path = "Vorix/calCert/TalverinStatementOfAccuracy_" + family + ".pdf";
    if (!general) {
        // For a unit's own statement, the family name in the path becomes the percent-encoded
        // serial and the calCert folder becomes the production year: a third serial character of
        // '5' gives "2025".
        path.replace(family, QString::fromLatin1(QUrl::toPercentEncoding(serial)));
        path.replace(
            "calCert",
            QString::asprintf("%04d", ProductionYear(serial.size() > 2 ? serial.at(2) : QChar())));
    }
    // The link text is escaped for HTML; the path is not.
    return "<a href=\"" + ServerAddress::Get() + "/" + path + "\">" +
           QCoreApplication::translate("ConfigPage", "Statement of Accuracy").toHtmlEscaped() +
           "</a>";
}

QString CalibrationReportLink(const QString &serial)
{
    // The serial is percent-encoded, "/" included, so it stays one path segment.
    const QString file =
        QString("CalCert_%1_Latest.pdf").arg(QString::fromLatin1(QUrl::toPercentEncoding(serial)));
    return "<a href=\"" + ServerAddress::Get() + "/bramo/calCert/" + file + "\">" +
           QCoreApplication::translate("ConfigPage", "Calibration Report").toHtmlEscaped() + "</a>";
}

int ProductionYear(QChar digit)
{
    // '8' and '9' give 2018 and 2019, and '0' to '7' give 2020 to 2027; any other character, or
    // none, gives 2020.
    if (digit == '8')
        return 2018;
    if (digit == '9')
        return 2019;
    return 2020 + (digit.isDigit() ? digit.digitValue() : 0);
}

void ShowLink(Ui_ConfigForm *ui, const QString &html)
{
    QLabel *label = ui->m_labelCalCert;
    label->show();
    label->setText(html);
    // Rich text with links that open outside the application.
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                   Qt::LinksAccessibleByKeyboard);
    label->setOpenExternalLinks(true);
}

} // namespace ConfigPage
