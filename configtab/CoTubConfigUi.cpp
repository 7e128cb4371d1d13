#include "loggers/CoTub.h"

#include "app/AppState.h"
#include "configtab/ConfigPage.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "ui_ConfigForm.h"

using namespace ConfigPage;
namespace Image = OTubImage;

namespace {

constexpr int enableByte = Vxl::temperatureBlock + ChannelBlock::enable;
constexpr int secondEnableByte = Image::secondTemperatureBlock + ChannelBlock::enable;
constexpr quint16 channelBlockWord = 20;
constexpr TextFields texts = {Image::deviceName, Image::serial, Image::description};
constexpr WindowFields window = {Image::reassessWindow, Image::reassessFirst, Image::reassessLast};
// Byte of a logger time.
constexpr int clockSecond = 6;

} // namespace

void CoTub::UiToConfig(Ui_ConfigForm *ui)
{
    const AlarmChannel second = Alarms(ui, Channel::ExtTemp);
    const quint32 interval =
        StoreGeneral(ui, image, texts, TemperatureUnit(owner->settings), shownValues);
    StoreLevels(second, image, Image::secondTemperatureBlock, Unit::Plain, shownValues);
    StoreDelays(second, image, Image::secondTemperatureBlock, interval, shownValues,
                shownValues.Changed(ui->m_dateTimeEditConfInterval));
    StoreStopDelay(ui, image, interval, 1, shownValues);
    StorePassword(ui, image, Image::password, shownValues);
}

void CoTub::PrepareConfiguration()
{
    ImageBytes::SetBits(image, enableByte, ChannelBlock::channelInUse, true);
    ImageBytes::SetU8(image, Image::utcOffsetCode, static_cast<quint8>(owner->settings.GMT & 0xFF));
    ImageBytes::SetU8(image, Vxl::layoutOffset,
                      (ImageBytes::U8(image, Vxl::layoutOffset) & ~Vxl::layoutBeyondTemperature) |
                          Vxl::layoutTemperature);
    ImageBytes::SetU16(image, Vxl::temperatureBlock + ChannelBlock::blockWord, channelBlockWord);
    ImageBytes::SetBits(image, secondEnableByte, ChannelBlock::channelInUse, true);
    ImageBytes::SetU16(image, Image::secondTemperatureBlock + ChannelBlock::blockWord,
                       channelBlockWord);
    // The logger keeps whole minutes for its start and stop times.
    ImageBytes::SetU8(image, Vxl::startAtOffset + clockSecond, 0);
    ImageBytes::SetU8(image, Vxl::stopAtOffset + clockSecond, 0);
}

BeyondTab CoTub::ConfigToUi(Ui_ConfigForm *ui, LoggerRecord *record)
{
    BeyondTab beyond;
    const Unit unit = TemperatureUnit(owner->settings);
    const double high = unit == Unit::Celsius ? 80 : 176;
    const quint8 layout = ImageBytes::U8(image, Vxl::layoutOffset);
    const quint32 interval = ImageBytes::U32(image, Vxl::intervalOffset);
    const AlarmChannel temperature = Alarms(ui, Channel::IntTemp);
    const AlarmChannel second = Alarms(ui, Channel::ExtTemp);

    ui->m_labelPassword->show();
    ui->m_lineEditConfPassword->show();
    ui->m_pushButtonConfPassword->show();
    SetRange(temperature, -40, high);
    SetRange(second, -40, 80);
    EnableAlarmTabs(ui, layout & Vxl::layoutTemperature,
                    layout & (Vxl::layoutHumidity | Vxl::layoutHumidityOnly), false);
    if (layout & Vxl::layoutTemperature) {
        ImageBytes::SetU16(image, Vxl::temperatureBlock + ChannelBlock::rangeLow,
                           static_cast<quint16>(-40));
        ImageBytes::SetU16(image, Vxl::temperatureBlock + ChannelBlock::rangeHigh, 80);
    }
    if (layout & Vxl::layoutSecondTemperature) {
        ImageBytes::SetU16(image, Image::secondTemperatureBlock + ChannelBlock::rangeLow,
                           static_cast<quint16>(-40));
        ImageBytes::SetU16(image, Image::secondTemperatureBlock + ChannelBlock::rangeHigh, 80);
    }
    ShowTexts(ui, image, texts);
    ui->m_lineEditConfFirmwareVersion->setText(VxlFile::FirmwareText(image, Image::firmwareLetter));
    record->name = ui->m_lineEditConfDeviceName->text();
    ShowLevels(temperature, image, Vxl::temperatureBlock, unit);
    ShowDelays(temperature, image, Vxl::temperatureBlock, interval);
    ShowLevels(second, image, Image::secondTemperatureBlock, Unit::Plain);
    ShowDelays(second, image, Image::secondTemperatureBlock, interval);
    ShowStartStop(ui, image, unit, -40, high);
    ShowStopDelay(ui, image, 0);
    const quint16 capacity = ImageBytes::U16(image, Vxl::capacityOffset);
    const quint16 count = ImageBytes::U16(image, Vxl::countOffset);
    ui->m_progressBarMem->setMaximum(capacity);
    ui->m_progressBarMem->setValue(count);
    ui->m_progressBarMem->setFormat(MemoryText(tr("Memory Used:"), count, capacity, false, true));
    ui->m_pushButtonConfigureLogger->setEnabled(ui->m_checkBoxConfStartTime->isChecked() ||
                                                ui->m_checkBoxConfStartDelay->isChecked() ||
                                                ui->m_checkBoxConfStartTemp->isChecked());
    beyond.passwordMatches = ApplyPassword(ui, *record);
    beyond.reassessment = ReassessmentWindowOf(image, window, *record);
    beyond.graphNote = note;
    shownValues.Take(ui);
    return beyond;
}

void CoTub::SetOptionBits(const SettingsRecord &settings)
{
    constexpr int firstReached = Vxl::temperatureBlock + ChannelBlock::reached;
    constexpr int secondReached = OTubImage::secondTemperatureBlock + ChannelBlock::reached;
    using namespace ChannelBlock;
    if (settings.rawData) {
        ImageBytes::SetBits(image, firstReached, calibrationPresent, false);
        ImageBytes::SetBits(image, secondReached, calibrationPresent, false);
    }
    ImageBytes::SetBits(image, firstReached, rawCounts, settings.extBrute);
}
