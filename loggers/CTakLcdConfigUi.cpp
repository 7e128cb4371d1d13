/*
 * Connects the TakLcd image to the main window's configuration tab. ConfigToUi reads fixed byte
 * offsets of the image into the widgets, and for some layouts also writes the range words. It then
 * snapshots what it showed into shownValues. UiToConfig writes the widgets back into the same
 * offsets through the ConfigPage Store helpers, each of which is given that snapshot. The offsets
 * in the anonymous namespace are shared by both directions, so moving a field means changing only
 * its constant.
 */
#include "loggers/CTakLcd.h"

#include "app/CMainApp.h"
#include "loggers/ConfigPage.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

using namespace ConfigPage;

namespace {

constexpr int channelBlock = 64;
// Enable byte of the temperature channel block at 64. It holds the statement-of-accuracy bit (bit
// 5, mask 0x20) and the bit set by PrepareConfiguration (bit 7).
constexpr int enableByte = channelBlock + enableOffset;
constexpr int passwordOffset = 231;
constexpr int batteryOffset = 288;
constexpr int firmwareLetterOffset = 286;
constexpr int calDateOffset = 153;
constexpr int calDueOffset = 156;
constexpr int cloudMarkerOffset = 78;
constexpr quint16 cloudMarker = 8100;
constexpr TextFields texts = {164, 181, 198};
constexpr WindowFields window = {276, 280, 282};

} // namespace

// Maximum recording duration as text, computed from the capacity word at 66, the interval and the
// words per sample. The last argument selects a language-specific form when the language setting
// is 2.
QString CTakLcd::MaxDurationText(int interval, int wordsPerSample)
{
    const qint64 seconds = MaxDurationSeconds(ImageBytes::U16(image, 66), interval, wordsPerSample);
    return ConfigPage::MaxDurationText(seconds, tr("yyyy'd' hh'h'mm'm'ss's'"),
                                       owner->settings.language == 2);
}

void CTakLcd::UiToConfig(Ui_MainWindow *ui)
{
    // StoreGeneral returns the interval it stored, so that the stop delay below is converted with
    // the interval the user just chose rather than the image's old one.
    const quint32 interval =
        StoreGeneral(ui, image, texts, TemperatureUnit(owner->settings), shownValues);
    StoreStopDelay(ui, image, interval, 1, shownValues);
    StoreCalDates(ui, image, calDateOffset, calDueOffset, shownValues);
    StorePassword(ui, image, passwordOffset, shownValues);
    // Writes the statement-of-accuracy checkbox into bit 5 of the enable byte; ConfigToUi reads
    // the same bit through mask 0x20.
    StoreBit(shownValues, ui->m_checkBoxConfStatementOfAccuracy, image, enableByte, 5);
}

void CTakLcd::PrepareConfiguration()
{
    SetBit(image, enableByte, 7, true);
    ImageBytes::SetU8(image, 287, static_cast<quint8>(owner->settings.GMT & 0xFF));
    ImageBytes::SetU8(image, 290, 2);
    // Clears the bits in mask 0x1E of the layout byte and sets bit 0x01, leaving bits outside
    // these masks unchanged.
    ImageBytes::SetU8(image, 11, (ImageBytes::U8(image, 11) & ~0x1E) | 0x01);
    ImageBytes::SetU16(image, 68, 1);
}

void CTakLcd::ConfigToUi(Ui_MainWindow *ui, LoggerRecord *record)
{
    const Unit unit = TemperatureUnit(owner->settings);
    // The upper limit of the alarm and start/stop range is 80 °C, or 176 °F. The lower bound of
    // -40 is the same value in both scales.
    const double high = unit == Unit::Celsius ? 80 : 176;
    const quint8 layout = ImageBytes::U8(image, 11);
    const quint32 interval = ImageBytes::U32(image, 12);
    const quint16 battery = ImageBytes::U16(image, batteryOffset);
    const AlarmChannel temperature = Alarms(ui, Channel::IntTemp);

    SetRange(temperature, -40, high);
    // Which alarm tabs are enabled comes from bits of the layout byte at 11.
    EnableAlarmTabs(ui, layout & 0x01, layout & 0x0C, layout & 0x02);
    ui->m_labelConfDurationMax->setText(
        MaxDurationText(static_cast<int>(interval), static_cast<int>(record->wordsPerSample)));
    // For this layout bit, the range words at 74 and 76 are overwritten with -40 and 80 while the
    // tab is being filled. The -40 is stored as the 16-bit pattern 65496.
    if (layout & 0x01) {
        ImageBytes::SetU16(image, 74, static_cast<quint16>(-40));
        ImageBytes::SetU16(image, 76, 80);
    }
    ShowTexts(ui, image, texts);
    ui->m_lineEditConfFirmwareVersion->setText(FirmwareText(image, firmwareLetterOffset));
    record->name = ui->m_lineEditConfDeviceSerial->text();
    record->deviceName = ui->m_lineEditConfDeviceName->text();
    ShowLevels(temperature, image, channelBlock, unit);
    ShowDelays(temperature, image, channelBlock, interval);
    ShowStartStop(ui, image, unit, -40, high);
    ui->m_checkBoxConfManualRestartEnable->hide();
    ui->m_checkBoxConfStatementOfAccuracy->show();
    ui->m_checkBoxConfStatementOfAccuracy->setChecked(ImageBytes::U8(image, enableByte) & 0x20);
    ui->m_checkBoxConfManualResetAlarms->hide();
    ShowStopDelay(ui, image, 0);
    // Memory bar: maximum is the capacity word at 66, value and text are the used-count word at
    // 64.
    ui->m_progressBarMem->setMaximum(ImageBytes::U16(image, 66));
    ui->m_progressBarMem->setValue(ImageBytes::U16(image, 64));
    ui->m_progressBarMem->setFormat(MemoryText(tr("Memory Used:"), ImageBytes::U16(image, 64),
                                               ImageBytes::U16(image, 66), true, false));
    ShowCalDates(ui, image, calDateOffset, calDueOffset);
    ui->m_labelBatt->show();
    ui->m_labelBatt->setStyleSheet(BatteryStyle(battery));
    // The configure button reflects the battery word and the trips left, using the three labels in
    // that order.
    ShowConfigureButton(ui, battery, TripLeft(image),
                        {tr("Configure"), tr("Low Batt."), tr("No more trip available.")});
    ShowTrips(ui, image, owner->settings.userMaintenance, owner->settings.userMaintenance);
    ApplyPassword(ui, *record);
    // The two calibration actions are shown only when the word at 78 equals cloudMarker.
    const bool cloud = ImageBytes::U16(image, cloudMarkerOffset) == cloudMarker;
    ui->m_actionGetCalibrationFromCloud->setVisible(cloud);
    ui->m_actionOpenCalibrationFile->setVisible(cloud);
    ShowReassessmentWindow(ui, image, window, *record, owner->mainWindow->flagUpdating);
    ui->m_lineEditAddEditText2Graph->setText(note);
    // Taken after every widget has been filled, so the snapshot holds the values exactly as shown.
    // UiToConfig's Store calls are given this snapshot.
    shownValues.Take(ui);
}
