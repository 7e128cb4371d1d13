#include "loggers/CTakMu.h"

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
constexpr quint16 cloudMarker = 6815;
constexpr quint16 resetAlarmsFirmware = 0x0302;
constexpr TextFields texts = {Image::deviceName, Image::serial, Image::description,
                              Image::descriptionEncoding};
constexpr WindowFields window = {Image::reassessWindow, Image::reassessFirst, Image::reassessLast};

bool StatementDevice(const QString &deviceName)
{
    return deviceName == "PendraOne" || deviceName.startsWith("PendraMu") ||
           deviceName.startsWith("Pendra-T");
}

} // namespace

void CTakMu::UiToConfig(Ui_ConfigForm *ui)
{
    const quint32 interval =
        StoreGeneral(ui, image, texts, TemperatureUnit(owner->settings), shownValues);
    if (ImageBytes::U8(image, Vxl::layoutOffset) & Vxl::layoutHumidity) {
        StoreLevels(Alarms(ui, Channel::Hum), image, Image::humidityBlock, Unit::Plain,
                    shownValues);
        StoreDelays(Alarms(ui, Channel::Hum), image, Image::humidityBlock, interval, shownValues,
                    shownValues.Changed(ui->m_dateTimeEditConfInterval));
    }
    StoreStopDelay(ui, image, interval, static_cast<quint32>(WordsPerSample()), shownValues);
    StoreBit(shownValues, ui->m_checkBoxConfLedOnDemand, image, Vxl::layoutOffset,
             Image::layoutLedOnDemand);
    StoreBit(shownValues, ui->m_checkBoxConfManualRestartEnable, image, Vxl::optionFlagsOffset,
             Vxl::manualRestart);
    StoreBit(shownValues, ui->m_checkBoxConfManualResetAlarms, image, Vxl::optionFlagsOffset,
             Image::manualResetAlarms);
    StoreBit(shownValues, ui->m_checkBoxConfStatementOfAccuracy, image, enableByte,
             ChannelBlock::noCalibrationEntry);
    StoreCalDates(ui, image, Image::calDate, Image::calDue, shownValues);
    StorePassword(ui, image, Image::password, shownValues);
}

void CTakMu::PrepareConfiguration()
{
    ImageBytes::SetU8(image, Image::utcOffsetCode, static_cast<quint8>(owner->settings.GMT & 0xFF));
    ImageBytes::SetBits(image, enableByte, ChannelBlock::channelInUse, true);
    ImageBytes::SetU8(image, Image::pdfKind, 2);
    ImageBytes::SetU16(image, Vxl::temperatureBlock + ChannelBlock::blockWord, 1);
}

BeyondTab CTakMu::ConfigToUi(Ui_ConfigForm *ui, LoggerRecord *record)
{
    BeyondTab beyond;
    const Unit unit = TemperatureUnit(owner->settings);
    const double high = unit == Unit::Celsius ? 80 : 176;
    const quint8 layout = ImageBytes::U8(image, Vxl::layoutOffset);
    const quint32 interval = ImageBytes::U32(image, Vxl::intervalOffset);
    const quint16 battery = ImageBytes::U16(image, Image::battery);
    const quint16 firmware =
        static_cast<quint16>((ImageBytes::U8(image, Vxl::firmwareMajorOffset) << 8) |
                             ImageBytes::U8(image, Vxl::firmwareMinorOffset));
    const AlarmChannel temperature = Alarms(ui, Channel::IntTemp);
    const AlarmChannel humidity = Alarms(ui, Channel::Hum);

    ui->m_labelPassword->hide();
    ui->m_lineEditConfPassword->hide();
    ui->m_pushButtonConfPassword->hide();
    ui->m_checkBoxConfLedOnDemand->show();
    SetRange(temperature, -40, high);
    SetRange(humidity, 0, 100);
    EnableAlarmTabs(ui, layout & (Vxl::layoutTemperature | Vxl::layoutHumidity),
                    layout & Vxl::layoutHumidity, layout & Vxl::layoutSecondTemperature);
    ui->m_labelConfDurationMax->setText(MaxDurationText(
        image, interval, static_cast<int>(record->wordsPerSample), owner->settings.language));
    using ChannelBlock::rangeHigh;
    using ChannelBlock::rangeLow;
    if (layout & Vxl::layoutTemperature) {
        ImageBytes::SetU16(image, Vxl::temperatureBlock + rangeLow, static_cast<quint16>(-40));
        ImageBytes::SetU16(image, Vxl::temperatureBlock + rangeHigh, 80);
    } else if (layout & Vxl::layoutHumidity) {
        ImageBytes::SetU16(image, Image::humidityBlock + rangeLow, 0);
        ImageBytes::SetU16(image, Image::humidityBlock + rangeHigh, 100);
        ImageBytes::SetU16(image, Vxl::temperatureBlock + rangeLow, static_cast<quint16>(-40));
        ImageBytes::SetU16(image, Vxl::temperatureBlock + rangeHigh, 80);
    }
    ShowTexts(ui, image, texts);
    ui->m_lineEditConfFirmwareVersion->setText(VxlFile::FirmwareText(image, Image::firmwareLetter));
    record->name = ui->m_lineEditConfDeviceSerial->text();
    record->deviceName = ui->m_lineEditConfDeviceName->text();
    ShowLevels(temperature, image, Vxl::temperatureBlock, unit);
    ShowDelays(temperature, image, Vxl::temperatureBlock, interval);
    ShowLevels(humidity, image, Image::humidityBlock, Unit::Plain);
    ShowDelays(humidity, image, Image::humidityBlock, interval);
    ShowStartStop(ui, image, unit, -40, high);
    ui->m_checkBoxConfLedOnDemand->setChecked(layout & Image::layoutLedOnDemand);
    ui->m_checkBoxConfManualRestartEnable->setVisible(
        ImageBytes::U16(image, Vxl::tripsAllowedOffset) > 1);
    ui->m_checkBoxConfManualRestartEnable->setChecked(
        ImageBytes::IsSet(image, Vxl::optionFlagsOffset, Vxl::manualRestart));
    ui->m_checkBoxConfStatementOfAccuracy->show();
    ui->m_checkBoxConfStatementOfAccuracy->setChecked(
        ImageBytes::IsSet(image, enableByte, ChannelBlock::noCalibrationEntry));
    ui->m_checkBoxConfManualResetAlarms->setVisible(firmware >= resetAlarmsFirmware);
    ui->m_checkBoxConfManualResetAlarms->setChecked(
        ImageBytes::IsSet(image, Vxl::optionFlagsOffset, Image::manualResetAlarms));
    ShowStopDelay(ui, image, record->wordsPerSample);
    const quint16 recorded = ImageBytes::U16(image, Vxl::countOffset);
    const quint16 capacity = ImageBytes::U16(image, Vxl::capacityOffset);
    ui->m_progressBarMem->setMaximum(capacity);
    ui->m_progressBarMem->setValue(recorded);
    ui->m_progressBarMem->setFormat(
        MemoryText(tr("Memory Used:"), recorded, capacity, true, false));
    ui->m_labelBatt->show();
    const BatteryScale &scale = Description().batteryScale;
    ui->m_labelBatt->setStyleSheet(BatteryStyle(battery, scale));
    ShowConfigureButton(ui, scale.TooLowToConfigure(battery), true,
                        {tr("Configure"), tr("Low Batt."), QString()});
    ShowTrips(ui, image, owner->settings.userMaintenance, owner->settings.userMaintenance);
    beyond.calibrationLists = std::make_pair(record->hasChannel1, record->hasChannel2);
    const QString serial = record->name;
    if (StatementDevice(record->deviceName) &&
        ImageBytes::IsSet(image, enableByte, ChannelBlock::noCalibrationEntry) &&
        serial.startsWith("1M") && serial.mid(2, 2).toUInt(nullptr, 16) >= 0x85)
        ShowLink(ui, StatementLink("Tak", serial, false));
    else
        ShowLink(ui, CalibrationReportLink(serial));
    ShowCalDates(ui, image, Image::calDate, Image::calDue);
    beyond.passwordMatches = ApplyPassword(ui, *record);
    const bool cloud = ImageBytes::U16(image, Image::cloudMarker) == cloudMarker;
    beyond.cloudCalibration = cloud;
    beyond.reassessment = ReassessmentWindowOf(image, window, *record);
    beyond.graphNote = note;
    shownValues.Take(ui);
    return beyond;
}

void CTakMu::SetOptionBits(const SettingsRecord &settings)
{
    constexpr int temperatureReached = Vxl::temperatureBlock + ChannelBlock::reached;
    using namespace ChannelBlock;
    ImageBytes::SetBits(image, temperatureReached, rawCounts, settings.rawData);
    const int firmware = ImageBytes::U8(image, Vxl::firmwareMajorOffset) |
                         (ImageBytes::U8(image, Vxl::firmwareMinorOffset) << 8);
    if (firmware < 0x1301)
        ImageBytes::SetBits(image, temperatureReached, calibrationPresent, !settings.rawData);
    ImageBytes::SetBits(image, Vxl::layoutOffset, Vxl::layoutDisplayOn, settings.forceLcdOn);
}
