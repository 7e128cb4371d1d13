/*
 * Moves a CoTub logger's configuration between its byte image and the main window's configuration
 * page. ConfigToUi fills the widgets from the image and finishes by recording what they show into
 * shownValues. UiToConfig later writes the edits back through the ConfigPage Store helpers, using
 * that same shownValues. PrepareConfiguration sets the fixed bytes the logger needs in the image
 * before it is written.
 */
#include "loggers/CoTub.h"

#include "app/CMainApp.h"
#include "loggers/ConfigPage.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

using namespace ConfigPage;

namespace {

// Offsets into the image: the first temperature channel's block starts at byte 64. Each channel's
// enable byte sits enableOffset into its block, for this channel and for the second.
constexpr int channelBlock = 64;
constexpr int enableByte = channelBlock + enableOffset;
constexpr int secondEnableByte = CoTub::secondTemperatureBlock + enableOffset;
constexpr int passwordOffset = 511;
constexpr int firmwareLetterOffset = 566;
constexpr quint16 channelBlockWord = 20;
constexpr TextFields texts = {444, 461, 478};
constexpr WindowFields window = {528, 562, 564};

} // namespace

void CoTub::UiToConfig(Ui_MainWindow *ui)
{
    // StoreGeneral runs first because the interval it returns feeds both StoreDelays and
    // StoreStopDelay. The delays also learn whether the interval widget changed since ConfigToUi
    // recorded the shown values.
    const AlarmChannel second = Alarms(ui, Channel::ExtTemp);
    const quint32 interval =
        StoreGeneral(ui, image, texts, TemperatureUnit(owner->settings), shownValues);
    StoreLevels(second, image, secondTemperatureBlock, Unit::Plain, shownValues);
    StoreDelays(second, image, secondTemperatureBlock, interval, shownValues,
                shownValues.Changed(ui->m_dateTimeEditConfInterval));
    StoreStopDelay(ui, image, interval, 1, shownValues);
    StorePassword(ui, image, passwordOffset, shownValues);
}

void CoTub::PrepareConfiguration()
{
    SetBit(image, enableByte, 7, true);
    ImageBytes::SetU8(image, 567, static_cast<quint8>(owner->settings.GMT & 0xFF));
    // Clears bits 1 to 4 of the layout byte and sets bit 0. For example, 0x0D becomes 0x01, so
    // afterwards only the first-channel test in ConfigToUi is true.
    ImageBytes::SetU8(image, 11, (ImageBytes::U8(image, 11) & ~0x1E) | 0x01);
    ImageBytes::SetU16(image, 68, channelBlockWord);
    SetBit(image, secondEnableByte, 7, true);
    ImageBytes::SetU16(image, secondTemperatureBlock + 4, channelBlockWord);
    // The logger keeps whole minutes for its start and stop times.
    ImageBytes::SetU8(image, 30, 0);
    ImageBytes::SetU8(image, 38, 0);
}

void CoTub::ConfigToUi(Ui_MainWindow *ui, LoggerRecord *record)
{
    const Unit unit = TemperatureUnit(owner->settings);
    // 176 is 80 °C in Fahrenheit (80 × 9 / 5 + 32), so the first channel's top is the same
    // temperature in either unit. The second channel keeps -40 to 80 in plain units.
    const double high = unit == Unit::Celsius ? 80 : 176;
    const quint8 layout = ImageBytes::U8(image, 11);
    const quint32 interval = ImageBytes::U32(image, 12);
    const AlarmChannel temperature = Alarms(ui, Channel::IntTemp);
    const AlarmChannel second = Alarms(ui, Channel::ExtTemp);

    ui->m_labelPassword->show();
    ui->m_lineEditConfPassword->show();
    ui->m_pushButtonConfPassword->show();
    SetRange(temperature, -40, high);
    SetRange(second, -40, 80);
    EnableAlarmTabs(ui, layout & 0x01, layout & 0x0C, false);
    if (layout & 0x01) {
        // A signed -40 is stored as the 16-bit two's-complement word 0xFFD8.
        ImageBytes::SetU16(image, 74, static_cast<quint16>(-40));
        ImageBytes::SetU16(image, 76, 80);
    }
    if (layout & 0x02) {
        ImageBytes::SetU16(image, 254, static_cast<quint16>(-40));
        ImageBytes::SetU16(image, 256, 80);
    }
    ShowTexts(ui, image, texts);
    ui->m_lineEditConfFirmwareVersion->setText(FirmwareText(image, firmwareLetterOffset));
    record->name = ui->m_lineEditConfDeviceName->text();
    ShowLevels(temperature, image, channelBlock, unit);
    ShowDelays(temperature, image, channelBlock, interval);
    ShowLevels(second, image, secondTemperatureBlock, Unit::Plain);
    ShowDelays(second, image, secondTemperatureBlock, interval);
    ShowStartStop(ui, image, unit, -40, high);
    ShowStopDelay(ui, image, 0);
    ui->m_progressBarMem->setMaximum(ImageBytes::U16(image, 66));
    ui->m_progressBarMem->setValue(ImageBytes::U16(image, 64));
    ui->m_progressBarMem->setFormat(MemoryText(tr("Memory Used:"), ImageBytes::U16(image, 64),
                                               ImageBytes::U16(image, 66), false, true));
    // The logger can be configured only when at least one start condition is ticked.
    ui->m_pushButtonConfigureLogger->setEnabled(ui->m_checkBoxConfStartTime->isChecked() ||
                                                ui->m_checkBoxConfStartDelay->isChecked() ||
                                                ui->m_checkBoxConfStartTemp->isChecked());
    ApplyPassword(ui, *record);
    ShowReassessmentWindow(ui, image, window, *record, owner->mainWindow->flagUpdating);
    ui->m_lineEditAddEditText2Graph->setText(note);
    shownValues.Take(ui);
}
