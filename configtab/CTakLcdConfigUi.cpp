#include "loggers/CTakLcd.h"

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
constexpr quint16 cloudMarker = 8100;
constexpr TextFields texts = {Field::deviceName, Field::serial, Field::description};
constexpr WindowFields window = {Field::reassessWindow, Field::reassessFirst, Field::reassessLast};

} // namespace

void CTakLcd::UiToConfig(Ui_ConfigForm *ui)
{
    const quint32 interval =
        StoreGeneral(ui, image, texts, TemperatureUnit(owner->settings), shownValues);
    StoreStopDelay(ui, image, interval, 1, shownValues);
    StoreCalDates(ui, image, Field::calDate, Field::calDue, shownValues);
    StorePassword(ui, image, Field::password, shownValues);
    StoreBit(shownValues, ui->m_checkBoxConfStatementOfAccuracy, image, enableByte,
             ChannelBlock::noCalibrationEntry);
}

void CTakLcd::PrepareConfiguration()
{
    ImageBytes::SetBits(image, enableByte, ChannelBlock::channelInUse, true);
    ImageBytes::SetU8(image, Field::utcOffsetCode, static_cast<quint8>(owner->settings.GMT & 0xFF));
    ImageBytes::SetU8(image, Field::configState, Field::configuredState);
    ImageBytes::SetU8(image, Vxl::layoutOffset,
                      (ImageBytes::U8(image, Vxl::layoutOffset) & ~Vxl::layoutBeyondTemperature) |
                          Vxl::layoutTemperature);
    ImageBytes::SetU16(image, channelBlock + ChannelBlock::blockWord, 1);
}

BeyondTab CTakLcd::ConfigToUi(Ui_ConfigForm *ui, LoggerRecord *record)
{
    BeyondTab beyond;
    const Unit unit = TemperatureUnit(owner->settings);
    const double high = unit == Unit::Celsius ? 80 : 176;
    const quint8 layout = ImageBytes::U8(image, Vxl::layoutOffset);
    const quint32 interval = ImageBytes::U32(image, Vxl::intervalOffset);
    const quint16 battery = ImageBytes::U16(image, Field::battery);
    const AlarmChannel temperature = Alarms(ui, Channel::IntTemp);

    SetRange(temperature, -40, high);
    EnableAlarmTabs(ui, layout & Vxl::layoutTemperature,
                    layout & (Vxl::layoutHumidity | Vxl::layoutHumidityOnly),
                    layout & Vxl::layoutSecondTemperature);
    ui->m_labelConfDurationMax->setText(MaxDurationText(
        image, interval, static_cast<int>(record->wordsPerSample), owner->settings.language));
    if (layout & Vxl::layoutTemperature) {
        ImageBytes::SetU16(image, channelBlock + ChannelBlock::rangeLow, static_cast<quint16>(-40));
        ImageBytes::SetU16(image, channelBlock + ChannelBlock::rangeHigh, 80);
    }
    ShowTexts(ui, image, texts);
    ui->m_lineEditConfFirmwareVersion->setText(VxlFile::FirmwareText(image, Field::firmwareLetter));
    record->name = ui->m_lineEditConfDeviceSerial->text();
    record->deviceName = ui->m_lineEditConfDeviceName->text();
    ShowLevels(temperature, image, channelBlock, unit);
    ShowDelays(temperature, image, channelBlock, interval);
    ShowStartStop(ui, image, unit, -40, high);
    ui->m_checkBoxConfManualRestartEnable->hide();
    ui->m_checkBoxConfStatementOfAccuracy->show();
    ui->m_checkBoxConfStatementOfAccuracy->setChecked(ImageBytes::U8(image, enableByte) &
                                                      ChannelBlock::noCalibrationEntry);
    ui->m_checkBoxConfManualResetAlarms->hide();
    ShowStopDelay(ui, image, 0);
    const quint16 capacity = ImageBytes::U16(image, Vxl::capacityOffset);
    const quint16 count = ImageBytes::U16(image, Vxl::countOffset);
    ui->m_progressBarMem->setMaximum(capacity);
    ui->m_progressBarMem->setValue(count);
    ui->m_progressBarMem->setFormat(MemoryText(tr("Memory Used:"), count, capacity, true, false));
    ShowCalDates(ui, image, Field::calDate, Field::calDue);
    ui->m_labelBatt->show();
    const BatteryScale &scale = Description().batteryScale;
    ui->m_labelBatt->setStyleSheet(BatteryStyle(battery, scale));
    ShowConfigureButton(ui, scale.TooLowToConfigure(battery), TripLeft(image),
                        {tr("Configure"), tr("Low Batt."), tr("No more trip available.")});
    ShowTrips(ui, image, owner->settings.userMaintenance, owner->settings.userMaintenance);
    beyond.passwordMatches = ApplyPassword(ui, *record);
    const bool cloud = ImageBytes::U16(image, Field::cloudMarker) == cloudMarker;
    beyond.cloudCalibration = cloud;
    beyond.reassessment = ReassessmentWindowOf(image, window, *record);
    beyond.graphNote = note;
    shownValues.Take(ui);
    return beyond;
}
