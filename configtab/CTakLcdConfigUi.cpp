/*
 * Specialises FamilyConfigUi for CTakLcd, which has a single temperature channel. UiToConfig
 * writes the form's general fields, stop delay, calibration dates, password and
 * statement-of-accuracy bit into the model's image through the shared Store helpers. It passes
 * shownValues to each of those helpers. ConfigToUi goes the other way: it reads layout, interval
 * and battery from the image, sets the temperature alarm range, fills the form, and ends by
 * handing the form to shownValues.Take.
 */
#include "configtab/FamilyConfigUi.h"

#include "app/AppState.h"
#include "configtab/ConfigPage.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "loggers/TakLcdImage.h"
#include "ui_ConfigForm.h"

using namespace ConfigPage;
namespace Field = TakLcdImage;

namespace {

constexpr int channelBlock = Vxl::temperatureBlock;
constexpr int enableByte = channelBlock + ChannelBlock::enable;
// Image offsets of the three text fields, used by both directions.
constexpr TextFields texts = {Field::deviceName, Field::serial, Field::description};

} // namespace

template <> void FamilyConfigUi<CTakLcd>::UiToConfig(Ui_ConfigForm *ui)
{
    // StoreGeneral returns the interval it stored, and the stop delay is computed from it with one
    // word per sample.
    const quint32 interval =
        StoreGeneral(ui, model.image, texts, TemperatureUnit(model.owner->settings), shownValues);
    StoreStopDelay(ui, model.image, interval, 1, shownValues);
    StoreCalDates(ui, model.image, Field::calDate, Field::calDue, shownValues);
    StorePassword(ui, model.image, Field::password, shownValues);
    StoreBit(shownValues, ui->m_checkBoxConfStatementOfAccuracy, model.image, enableByte,
             ChannelBlock::noCalibrationEntry);
}

template <> void FamilyConfigUi<CTakLcd>::ConfigToUi(Ui_ConfigForm *ui, LoggerRecord *record)
{
    const Unit unit = TemperatureUnit(model.owner->settings);
    // Upper end of the range in the unit shown: 80 °C, or 176, its Fahrenheit value.
    const double high = unit == Unit::Celsius ? 80 : 176;
    const quint8 layout = ImageBytes::U8(model.image, Vxl::layoutOffset);
    const quint32 interval = ImageBytes::U32(model.image, Vxl::intervalOffset);
    const quint16 battery = ImageBytes::U16(model.image, Field::battery);
    const AlarmChannel temperature = Alarms(ui, Channel::IntTemp);

    SetRange(temperature, -40, high);
    EnableAlarmTabs(ui, model.Description().alarmPages, model.image);
    ui->m_labelConfDurationMax->setText(MaxDurationText(model.image, interval,
                                                        static_cast<int>(record->wordsPerSample),
                                                        model.owner->settings.language));
    // With the temperature flag set, the image's range bytes are overwritten with -40 and 80
    // before the levels are shown; -40 is stored as 0xFFD8.
    if (layout & Vxl::layoutTemperature) {
        ImageBytes::SetU16(model.image, channelBlock + ChannelBlock::rangeLow,
                           static_cast<quint16>(-40));
        ImageBytes::SetU16(model.image, channelBlock + ChannelBlock::rangeHigh, 80);
    }
    ShowTexts(ui, model.image, texts);
    ui->m_lineEditConfFirmwareVersion->setText(
        VxlFile::FirmwareText(model.image, Field::firmwareLetter));
    // The record takes its serial and device name from the form fields just filled from the image.
    record->name = ui->m_lineEditConfDeviceSerial->text();
    record->deviceName = ui->m_lineEditConfDeviceName->text();
    ShowLevels(temperature, model.image, channelBlock, unit);
    ShowDelays(temperature, model.image, channelBlock, interval);
    ShowStartStop(ui, model.image, unit, -40, high);
    ui->m_checkBoxConfManualRestartEnable->hide();
    ui->m_checkBoxConfStatementOfAccuracy->show();
    ui->m_checkBoxConfStatementOfAccuracy->setChecked(ImageBytes::U8(model.image, enableByte) &
                                                      ChannelBlock::noCalibrationEntry);
    ui->m_checkBoxConfManualResetAlarms->hide();
    // Passes 0 here rather than the record's words per sample.
    ShowStopDelay(ui, model.image, 0);
    ShowMemory(ui, model.image, true, false);
    ShowCalDates(ui, model.image, Field::calDate, Field::calDue);
    ShowBattery(ui, battery, model.Description().batteryScale, TripLeft(model.image));
    // The user-maintenance setting goes into both flags of ShowTrips.
    ShowTrips(ui, model.image, model.owner->settings.userMaintenance,
              model.owner->settings.userMaintenance);
    ApplyPassword(ui, *record);
    shownValues.Take(ui);
}
