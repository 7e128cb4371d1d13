/*
 * Fills the form from, and stores it back into, the image a FamilyConfigUi model holds for this
 * family, which has a first and a second temperature channel and a password. ConfigToUi sets
 * ranges, shows every field through the ConfigPage helpers and takes the shown values last.
 * UiToConfig then writes only what differs from those values.
 */
#include "configtab/FamilyConfigUi.h"

#include "app/AppState.h"
#include "configtab/ConfigPage.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "ui_ConfigForm.h"

using namespace ConfigPage;
namespace Image = OTubImage;

namespace {

constexpr TextFields texts = {Image::deviceName, Image::serial, Image::description};

} // namespace

template <> void FamilyConfigUi<CoTub>::UiToConfig(Ui_ConfigForm *ui)
{
    const AlarmChannel second = Alarms(ui, Channel::ExtTemp);
    // StoreGeneral writes the texts, the first channel and the start and stop settings. It returns
    // the interval now in the image, which the second channel's delays are divided by.
    const quint32 interval =
        StoreGeneral(ui, model.image, texts, TemperatureUnit(model.owner->settings), shownValues);
    // The second channel is stored with Unit::Plain, so its values go in without Fahrenheit
    // conversion, matching how ConfigToUi shows them.
    StoreLevels(second, model.image, Image::secondTemperatureBlock, Unit::Plain, shownValues);
    // A changed interval rewrites every delay, since delays are stored as sample counts.
    StoreDelays(second, model.image, Image::secondTemperatureBlock, interval, shownValues,
                shownValues.Changed(ui->m_dateTimeEditConfInterval));
    // With a factor of 1, the stop delay is stored as seconds divided by the interval.
    StoreStopDelay(ui, model.image, interval, 1, shownValues);
    StorePassword(ui, model.image, Image::password, shownValues);
}

template <> void FamilyConfigUi<CoTub>::ConfigToUi(Ui_ConfigForm *ui, LoggerRecord *record)
{
    const Unit unit = TemperatureUnit(model.owner->settings);
    // 80 °C is 176 °F, the top of the first channel in the chosen unit.
    const double high = unit == Unit::Celsius ? 80 : 176;
    const quint8 layout = ImageBytes::U8(model.image, Vxl::layoutOffset);
    const quint32 interval = ImageBytes::U32(model.image, Vxl::intervalOffset);
    const AlarmChannel temperature = Alarms(ui, Channel::IntTemp);
    const AlarmChannel second = Alarms(ui, Channel::ExtTemp);

    ui->m_labelPassword->show();
    ui->m_lineEditConfPassword->show();
    ui->m_pushButtonConfPassword->show();
    SetRange(temperature, -40, high);
    // The second channel is shown unconverted, so its range stays -40..80 in either unit.
    SetRange(second, -40, 80);
    EnableAlarmTabs(ui, model.Description().alarmPages, model.image);
    // Each channel present in the layout gets -40..80 written to its range fields in the model's
    // image.
    if (layout & Vxl::layoutTemperature) {
        ImageBytes::SetU16(model.image, Vxl::temperatureBlock + ChannelBlock::rangeLow,
                           static_cast<quint16>(-40));
        ImageBytes::SetU16(model.image, Vxl::temperatureBlock + ChannelBlock::rangeHigh, 80);
    }
    if (layout & Vxl::layoutSecondTemperature) {
        ImageBytes::SetU16(model.image, Image::secondTemperatureBlock + ChannelBlock::rangeLow,
                           static_cast<quint16>(-40));
        ImageBytes::SetU16(model.image, Image::secondTemperatureBlock + ChannelBlock::rangeHigh,
                           80);
    }
    ShowTexts(ui, model.image, texts);
    ui->m_lineEditConfFirmwareVersion->setText(
        VxlFile::FirmwareText(model.image, Image::firmwareLetter));
    record->name = ui->m_lineEditConfDeviceName->text();
    ShowLevels(temperature, model.image, Vxl::temperatureBlock, unit);
    ShowDelays(temperature, model.image, Vxl::temperatureBlock, interval);
    ShowLevels(second, model.image, Image::secondTemperatureBlock, Unit::Plain);
    ShowDelays(second, model.image, Image::secondTemperatureBlock, interval);
    ShowStartStop(ui, model.image, unit, -40, high);
    ShowStopDelay(ui, model.image, 0);
    ShowMemory(ui, model.image, false, true);
    // Configure is usable only while some start is chosen.
    ui->m_pushButtonConfigureLogger->setEnabled(ui->m_checkBoxConfStartTime->isChecked() ||
                                                ui->m_checkBoxConfStartDelay->isChecked() ||
                                                ui->m_checkBoxConfStartTemp->isChecked());
    ApplyPassword(ui, *record);
    // Taken last, once every field holds the image's values; UiToConfig writes only what
    // shownValues reports changed since then.
    shownValues.Take(ui);
}
