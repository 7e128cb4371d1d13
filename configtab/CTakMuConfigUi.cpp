/*
 * Specialises FamilyConfigUi for CTakMu, a temperature model with an optional humidity channel and
 * LED-on-demand, manual-restart and manual-reset-alarms options. UiToConfig stores the general
 * fields, humidity alarms when the layout has humidity, the stop delay, the four option bits,
 * calibration dates and the password, passing shownValues to each helper. ConfigToUi reads layout,
 * interval, battery and a firmware number from the image and hides the password row. It sets the
 * slider ranges, may rewrite the range bytes, and fills the form. It then picks a statement or
 * calibration-report link and ends with shownValues.Take.
 */
#include "configtab/FamilyConfigUi.h"

#include "app/AppState.h"
#include "configtab/ConfigPage.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "ui_ConfigForm.h"

using namespace ConfigPage;
namespace Image = TakMuImage;

namespace {

constexpr int enableByte = Vxl::temperatureBlock + ChannelBlock::enable;
// Major version in the high byte and minor in the low byte.
constexpr quint16 resetAlarmsFirmware = 0x0302;
// This family's texts include an offset for the description's encoding.
constexpr TextFields texts = {Image::deviceName, Image::serial, Image::description,
                              Image::descriptionEncoding};

bool StatementDevice(const QString &deviceName)
{
    return deviceName == "PendraOne" || deviceName.startsWith("PendraMu") ||
           deviceName.startsWith("Pendra-T");
}

} // namespace

template <> void FamilyConfigUi<CTakMu>::UiToConfig(Ui_ConfigForm *ui)
{
    const quint32 interval =
        StoreGeneral(ui, model.image, texts, TemperatureUnit(model.owner->settings), shownValues);
    if (ImageBytes::U8(model.image, Vxl::layoutOffset) & Vxl::layoutHumidity) {
        StoreLevels(Alarms(ui, Channel::Hum), model.image, Image::humidityBlock, Unit::Plain,
                    shownValues);
        StoreDelays(Alarms(ui, Channel::Hum), model.image, Image::humidityBlock, interval,
                    shownValues, shownValues.Changed(ui->m_dateTimeEditConfInterval));
    }
    // Words per sample come from the model here, not from the layout byte.
    StoreStopDelay(ui, model.image, interval, static_cast<quint32>(model.WordsPerSample()),
                   shownValues);
    // Each box maps to one bit: LED on demand in the layout byte, restart and reset-alarms in the
    // option flags, and the statement in the temperature enable byte.
    StoreBit(shownValues, ui->m_checkBoxConfLedOnDemand, model.image, Vxl::layoutOffset,
             Image::layoutLedOnDemand);
    StoreBit(shownValues, ui->m_checkBoxConfManualRestartEnable, model.image,
             Vxl::optionFlagsOffset, Vxl::manualRestart);
    StoreBit(shownValues, ui->m_checkBoxConfManualResetAlarms, model.image, Vxl::optionFlagsOffset,
             Image::manualResetAlarms);
    StoreBit(shownValues, ui->m_checkBoxConfStatementOfAccuracy, model.image, enableByte,
             ChannelBlock::noCalibrationEntry);
    StoreCalDates(ui, model.image, Image::calDate, Image::calDue, shownValues);
    StorePassword(ui, model.image, Image::password, shownValues);
}

template <> void FamilyConfigUi<CTakMu>::ConfigToUi(Ui_ConfigForm *ui, LoggerRecord *record)
{
    const Unit unit = TemperatureUnit(model.owner->settings);
    const double high = unit == Unit::Celsius ? 80 : 176;
    const quint8 layout = ImageBytes::U8(model.image, Vxl::layoutOffset);
    const quint32 interval = ImageBytes::U32(model.image, Vxl::intervalOffset);
    const quint16 battery = ImageBytes::U16(model.image, Image::battery);
    // Major and minor joined into one 16-bit value, so 3 and 1 give 0x0301.
    const quint16 firmware =
        static_cast<quint16>((ImageBytes::U8(model.image, Vxl::firmwareMajorOffset) << 8) |
                             ImageBytes::U8(model.image, Vxl::firmwareMinorOffset));
    const AlarmChannel temperature = Alarms(ui, Channel::IntTemp);
    const AlarmChannel humidity = Alarms(ui, Channel::Hum);

    // The password row is hidden, yet ApplyPassword still runs at the end.
    ui->m_labelPassword->hide();
    ui->m_lineEditConfPassword->hide();
    ui->m_pushButtonConfPassword->hide();
    ui->m_checkBoxConfLedOnDemand->show();
    SetRange(temperature, -40, high);
    SetRange(humidity, 0, 100);
    EnableAlarmTabs(ui, model.Description().alarmPages, model.image);
    ui->m_labelConfDurationMax->setText(MaxDurationText(model.image, interval,
                                                        static_cast<int>(record->wordsPerSample),
                                                        model.owner->settings.language));
    using ChannelBlock::rangeHigh;
    using ChannelBlock::rangeLow;
    // With the temperature flag, only the temperature block's range is rewritten; with humidity
    // alone, both blocks get fixed ranges; with neither flag, nothing is rewritten.
    if (layout & Vxl::layoutTemperature) {
        ImageBytes::SetU16(model.image, Vxl::temperatureBlock + rangeLow,
                           static_cast<quint16>(-40));
        ImageBytes::SetU16(model.image, Vxl::temperatureBlock + rangeHigh, 80);
    } else if (layout & Vxl::layoutHumidity) {
        ImageBytes::SetU16(model.image, Image::humidityBlock + rangeLow, 0);
        ImageBytes::SetU16(model.image, Image::humidityBlock + rangeHigh, 100);
        ImageBytes::SetU16(model.image, Vxl::temperatureBlock + rangeLow,
                           static_cast<quint16>(-40));
        ImageBytes::SetU16(model.image, Vxl::temperatureBlock + rangeHigh, 80);
    }
    ShowTexts(ui, model.image, texts);
    ui->m_lineEditConfFirmwareVersion->setText(
        VxlFile::FirmwareText(model.image, Image::firmwareLetter));
    record->name = ui->m_lineEditConfDeviceSerial->text();
    record->deviceName = ui->m_lineEditConfDeviceName->text();
    ShowLevels(temperature, model.image, Vxl::temperatureBlock, unit);
    ShowDelays(temperature, model.image, Vxl::temperatureBlock, interval);
    ShowLevels(humidity, model.image, Image::humidityBlock, Unit::Plain);
    ShowDelays(humidity, model.image, Image::humidityBlock, interval);
    ShowStartStop(ui, model.image, unit, -40, high);
    ui->m_checkBoxConfLedOnDemand->setChecked(layout & Image::layoutLedOnDemand);
    ui->m_checkBoxConfManualRestartEnable->setVisible(
        ImageBytes::U16(model.image, Vxl::tripsAllowedOffset) > 1);
    ui->m_checkBoxConfManualRestartEnable->setChecked(
        ImageBytes::IsSet(model.image, Vxl::optionFlagsOffset, Vxl::manualRestart));
    ui->m_checkBoxConfStatementOfAccuracy->show();
    ui->m_checkBoxConfStatementOfAccuracy->setChecked(
        ImageBytes::IsSet(model.image, enableByte, ChannelBlock::noCalibrationEntry));
    // Shown only from resetAlarmsFirmware up: 0x0301 hides the box and 0x0400 shows it.
    ui->m_checkBoxConfManualResetAlarms->setVisible(firmware >= resetAlarmsFirmware);
    ui->m_checkBoxConfManualResetAlarms->setChecked(
        ImageBytes::IsSet(model.image, Vxl::optionFlagsOffset, Image::manualResetAlarms));
    ShowStopDelay(ui, model.image, record->wordsPerSample);
    ShowMemory(ui, model.image, true, false);
    // The last argument is always true here.
    ShowBattery(ui, battery, model.Description().batteryScale, true);
    ShowTrips(ui, model.image, model.owner->settings.userMaintenance,
              model.owner->settings.userMaintenance);
    const QString serial = record->name;
    // All four conditions are needed: a listed device name, the statement bit set in the image, a
    // serial starting with 1M, and its hex pair at 0x85 or above. So 1M85 qualifies, while 1M84
    // falls back to the calibration report.
    if (StatementDevice(record->deviceName) &&
        ImageBytes::IsSet(model.image, enableByte, ChannelBlock::noCalibrationEntry) &&
        serial.startsWith("1M") && serial.mid(2, 2).toUInt(nullptr, 16) >= 0x85)
        ShowLink(ui, StatementLink("Tak", serial, false));
    else
        ShowLink(ui, CalibrationReportLink(serial));
    // Calibration dates are shown after the link, just before the password is applied.
    ShowCalDates(ui, model.image, Image::calDate, Image::calDue);
    ApplyPassword(ui, *record);
    shownValues.Take(ui);
}
