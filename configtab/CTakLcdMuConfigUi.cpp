#include "loggers/CTakLcdMu.h"

#include "app/AppState.h"
#include "configtab/ConfigPage.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Fahrenheit.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelTraits.h"
#include "ui_ConfigForm.h"

using namespace ConfigPage;
namespace Field = TakLcdMuImage;

namespace {

constexpr int channelBlock = Vxl::temperatureBlock;
constexpr int enableByte = channelBlock + ChannelBlock::enable;
constexpr quint16 cloudMarker = 8100;
constexpr quint32 longestInterval = 86400;
constexpr quint32 replacementInterval = 300;
constexpr TextFields texts = {Field::deviceName, Field::serial, Field::description};
constexpr WindowFields window = {Field::reassessWindow, Field::reassessFirst, Field::reassessLast};

struct Range
{
    int low;
    int high;
};

// Sensor range of the first channel in degrees Celsius, by the probe the device name names.
Range ProbeRange(const QString &deviceName)
{
    if (deviceName.contains("LcdMuEL") || deviceName.contains("LcdMuEC"))
        return {-90, 40};
    if (deviceName.endsWith("LcdMuE"))
        return {-40, 130};
    return {-40, 80};
}

bool StatementDevice(const QString &deviceName)
{
    return deviceName == "Pendra-R" || deviceName == "Pendra-RE" || deviceName == "Pendra-RH";
}

} // namespace

void CTakLcdMu::UiToConfig(Ui_ConfigForm *ui)
{
    const quint8 layout = ImageBytes::U8(image, Vxl::layoutOffset);
    const quint32 interval =
        StoreGeneral(ui, image, texts, TemperatureUnit(owner->settings), shownValues);
    if (layout & Vxl::layoutHumidity) {
        StoreLevels(Alarms(ui, Channel::Hum), image, Field::humidityBlock, Unit::Plain,
                    shownValues);
        StoreDelays(Alarms(ui, Channel::Hum), image, Field::humidityBlock, interval, shownValues,
                    shownValues.Changed(ui->m_dateTimeEditConfInterval));
    }
    StoreStopDelay(ui, image, interval, WordsPerSample(layout), shownValues);
    StoreBit(shownValues, ui->m_checkBoxConfManualRestartEnable, image, Vxl::layoutOffset,
             Field::layoutRestartButton);
    StoreBit(shownValues, ui->m_checkBoxConfStatementOfAccuracy, image, enableByte,
             ChannelBlock::noCalibrationEntry);
    ui->m_checkBoxConfManualResetAlarms->hide();
    StoreCalDates(ui, image, Field::calDate, Field::calDue, shownValues);
    StorePassword(ui, image, Field::password, shownValues);
}

void CTakLcdMu::PrepareConfiguration()
{
    ImageBytes::SetU8(image, Field::utcOffsetCode, static_cast<quint8>(owner->settings.GMT & 0xFF));
    ImageBytes::SetU8(image, Field::configState, Field::configuredState);
    const QString deviceName = ImageBytes::Text(image, texts.deviceName, Vxl::deviceNameWidth);
    if (deviceName.endsWith("E") || deviceName.endsWith("EC") || deviceName.endsWith("EL"))
        ImageBytes::SetBits(image, Vxl::optionFlagsOffset, Field::externalProbe, true);
    ImageBytes::SetU16(image, channelBlock + ChannelBlock::blockWord,
                       deviceName.endsWith("EC") ? 2 : 1);
    ImageBytes::SetBits(image, enableByte, ChannelBlock::channelInUse, true);
}

BeyondTab CTakLcdMu::ConfigToUi(Ui_ConfigForm *ui, LoggerRecord *record)
{
    BeyondTab beyond;
    const Unit unit = TemperatureUnit(owner->settings);
    const bool celsius = unit == Unit::Celsius;
    const quint8 layout = ImageBytes::U8(image, Vxl::layoutOffset);
    const quint16 battery = ImageBytes::U16(image, Field::battery);
    const QString imageDeviceName = ImageBytes::Text(image, texts.deviceName, Vxl::deviceNameWidth);
    const AlarmChannel temperature = Alarms(ui, Channel::IntTemp);
    const AlarmChannel humidity = Alarms(ui, Channel::Hum);

    ui->m_labelPassword->show();
    ui->m_lineEditConfPassword->show();
    ui->m_pushButtonConfPassword->show();
    if (ImageBytes::U32(image, Vxl::intervalOffset) > longestInterval)
        ImageBytes::SetU32(image, Vxl::intervalOffset, replacementInterval);
    const quint32 interval = ImageBytes::U32(image, Vxl::intervalOffset);
    const quint8 major = ImageBytes::U8(image, Vxl::firmwareMajorOffset);
    const quint8 minor = ImageBytes::U8(image, Vxl::firmwareMinorOffset);
    ui->m_pushButtonConfLcdMenu->setVisible(((major << 8) | minor) >= 0x0118 ||
                                            (major == 1 && minor == 1));

    const Range probe = ProbeRange(imageDeviceName);
    SetRange(temperature, celsius ? probe.low : FahrenheitOf(probe.low),
             celsius ? probe.high : FahrenheitOf(probe.high));
    SetRange(humidity, 0, 100);

    EnableAlarmTabs(ui, layout & (Vxl::layoutTemperature | Vxl::layoutHumidity),
                    layout & Vxl::layoutHumidity, layout & Vxl::layoutSecondTemperature);
    if (IsExternalProbe(record->deviceName)) {
        const int index = ui->m_tabWidgetAlarm->indexOf(ui->m_tabExtTemp);
        if (index >= 0)
            ui->m_tabWidgetAlarm->removeTab(index);
        ui->m_tabWidgetAlarm->setTabText(ui->m_tabWidgetAlarm->indexOf(ui->m_tabIntTemp),
                                         tr("Ext. Temp."));
    } else {
        ui->m_tabWidgetAlarm->setTabText(ui->m_tabWidgetAlarm->indexOf(ui->m_tabIntTemp),
                                         tr("Int. Temp."));
    }
    ui->m_labelConfDurationMax->setText(MaxDurationText(
        image, interval, static_cast<int>(record->wordsPerSample), owner->settings.language));
    using namespace ChannelBlock;
    if (layout & Vxl::layoutTemperature) {
        Range sensor = {-40, 80};
        if (imageDeviceName.contains("LcdMuEL"))
            sensor = {-90, 40};
        else if (imageDeviceName.endsWith("LcdMuE") || imageDeviceName.endsWith("RE"))
            sensor = {-40, 130};
        ImageBytes::SetU16(image, channelBlock + rangeLow, static_cast<quint16>(sensor.low));
        ImageBytes::SetU16(image, channelBlock + rangeHigh, static_cast<quint16>(sensor.high));
    } else if (layout & Vxl::layoutHumidity) {
        ImageBytes::SetU16(image, channelBlock + rangeLow, static_cast<quint16>(-40));
        ImageBytes::SetU16(image, channelBlock + rangeHigh, 80);
        ImageBytes::SetU16(image, Field::humidityBlock + rangeLow, 0);
        ImageBytes::SetU16(image, Field::humidityBlock + rangeHigh, 100);
    }
    ShowTexts(ui, image, texts);
    ui->m_lineEditConfFirmwareVersion->setText(VxlFile::FirmwareText(image, Field::firmwareLetter));
    record->name = ui->m_lineEditConfDeviceSerial->text();
    record->deviceName = ui->m_lineEditConfDeviceName->text();
    ShowLevels(temperature, image, channelBlock, unit);
    ShowDelays(temperature, image, channelBlock, interval);
    ShowLevels(humidity, image, Field::humidityBlock, Unit::Plain);
    ShowDelays(humidity, image, Field::humidityBlock, interval);
    ShowStartStop(ui, image, unit, -40, celsius ? 80 : 176);
    ui->m_checkBoxConfManualRestartEnable->setVisible(
        ImageBytes::U16(image, Vxl::tripsAllowedOffset) > 1);
    ui->m_checkBoxConfManualRestartEnable->setChecked(layout & Field::layoutRestartButton);
    ui->m_checkBoxConfStatementOfAccuracy->show();
    ui->m_checkBoxConfStatementOfAccuracy->setChecked(ImageBytes::U8(image, enableByte) &
                                                      ChannelBlock::noCalibrationEntry);
    ShowStopDelay(ui, image, record->wordsPerSample);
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
    ShowTrips(ui, image, true, owner->settings.userMaintenance);
    beyond.calibrationLists = std::make_pair(record->hasChannel1, record->hasChannel2);
    if (StatementDevice(record->deviceName)) {
        const bool general = record->name.mid(2, 2).toUInt(nullptr, 16) < 0x85;
        ShowLink(ui, StatementLink("TakLcdMu", record->name, general));
    } else {
        ShowLink(ui, CalibrationReportLink(ui->m_lineEditConfDeviceSerial->text()));
    }
    beyond.passwordMatches = ApplyPassword(ui, *record);
    const bool cloud = ImageBytes::U16(image, Field::cloudMarker) == cloudMarker;
    beyond.cloudCalibration = cloud;
    beyond.reassessment = ReassessmentWindowOf(image, window, *record);
    beyond.graphNote = note;
    shownValues.Take(ui);
    return beyond;
}
