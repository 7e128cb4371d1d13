/*
 * Specialises FamilyConfigUi for CTakLcdMu, whose layout byte tells whether a humidity channel
 * sits beside temperature. UiToConfig stores the general fields and, when the layout has humidity,
 * the humidity levels and delays. It also stores the stop delay sized by the layout's words per
 * sample, the restart and statement bits, calibration dates and the password. ConfigToUi first
 * replaces an oversized interval, takes the temperature slider range from the device name and may
 * rewrite the range bytes in the image. It then fills every section of the form and picks either a
 * statement link or a calibration-report link. It ends with shownValues.Take, and UiToConfig
 * passes shownValues to each store helper.
 */
#include "configtab/FamilyConfigUi.h"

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
// ConfigToUi rewrites an image interval above longestInterval to replacementInterval before
// anything reads it.
constexpr quint32 longestInterval = 86400;
constexpr quint32 replacementInterval = 300;
constexpr TextFields texts = {Field::deviceName, Field::serial, Field::description};

// Ends of a range in whole degrees Celsius.
struct Range
{
    int low;
    int high;
};

// Sensor range of the first channel in degrees Celsius, by the probe the device name names.
Range ProbeRange(const QString &deviceName)
{
    // Checked in order: a name containing LcdMuEL or LcdMuEC gives -90 to 40, and a name ending in
    // LcdMuE gives -40 to 130. Any other name, including an empty one, gives -40 to 80.
    if (deviceName.contains("LcdMuEL") || deviceName.contains("LcdMuEC"))
        return {-90, 40};
    if (deviceName.endsWith("LcdMuE"))
        return {-40, 130};
    return {-40, 80};
}

// Exact matches only; for these names ConfigToUi shows a statement link instead of the calibration
// report.
bool StatementDevice(const QString &deviceName)
{
    return deviceName == "Pendra-R" || deviceName == "Pendra-RE" || deviceName == "Pendra-RH";
}

} // namespace

template <> void FamilyConfigUi<CTakLcdMu>::UiToConfig(Ui_ConfigForm *ui)
{
    const quint8 layout = ImageBytes::U8(model.image, Vxl::layoutOffset);
    const quint32 interval =
        StoreGeneral(ui, model.image, texts, TemperatureUnit(model.owner->settings), shownValues);
    // Humidity alarms are stored only when the layout has humidity; the delays also learn whether
    // the interval edit changed.
    if (layout & Vxl::layoutHumidity) {
        StoreLevels(Alarms(ui, Channel::Hum), model.image, Field::humidityBlock, Unit::Plain,
                    shownValues);
        StoreDelays(Alarms(ui, Channel::Hum), model.image, Field::humidityBlock, interval,
                    shownValues, shownValues.Changed(ui->m_dateTimeEditConfInterval));
    }
    // Words per sample are derived from the layout byte.
    StoreStopDelay(ui, model.image, interval, CTakLcdMu::WordsPerSample(layout), shownValues);
    StoreBit(shownValues, ui->m_checkBoxConfManualRestartEnable, model.image, Vxl::layoutOffset,
             Field::layoutRestartButton);
    StoreBit(shownValues, ui->m_checkBoxConfStatementOfAccuracy, model.image, enableByte,
             ChannelBlock::noCalibrationEntry);
    ui->m_checkBoxConfManualResetAlarms->hide();
    StoreCalDates(ui, model.image, Field::calDate, Field::calDue, shownValues);
    StorePassword(ui, model.image, Field::password, shownValues);
}

template <> void FamilyConfigUi<CTakLcdMu>::ConfigToUi(Ui_ConfigForm *ui, LoggerRecord *record)
{
    const Unit unit = TemperatureUnit(model.owner->settings);
    const bool celsius = unit == Unit::Celsius;
    const quint8 layout = ImageBytes::U8(model.image, Vxl::layoutOffset);
    const quint16 battery = ImageBytes::U16(model.image, Field::battery);
    const QString imageDeviceName =
        ImageBytes::Text(model.image, texts.deviceName, Vxl::deviceNameWidth);
    const AlarmChannel temperature = Alarms(ui, Channel::IntTemp);
    const AlarmChannel humidity = Alarms(ui, Channel::Hum);

    ui->m_labelPassword->show();
    ui->m_lineEditConfPassword->show();
    ui->m_pushButtonConfPassword->show();
    // The interval is replaced before it is read, so the maximum-duration text and the delays
    // below see the new value, and the image keeps it.
    if (ImageBytes::U32(model.image, Vxl::intervalOffset) > longestInterval)
        ImageBytes::SetU32(model.image, Vxl::intervalOffset, replacementInterval);
    const quint32 interval = ImageBytes::U32(model.image, Vxl::intervalOffset);
    const quint8 major = ImageBytes::U8(model.image, Vxl::firmwareMajorOffset);
    const quint8 minor = ImageBytes::U8(model.image, Vxl::firmwareMinorOffset);
    // Major and minor form one number: major 1 with minor 0x20 gives 0x0120 and shows the button,
    // while major 1 with minor 2 gives 0x0102 and hides it. Exactly major 1, minor 1 also shows
    // it.
    ui->m_pushButtonConfLcdMenu->setVisible(((major << 8) | minor) >= 0x0118 ||
                                            (major == 1 && minor == 1));

    // In Fahrenheit mode both ends of the probe range are converted before being set.
    const Range probe = ProbeRange(imageDeviceName);
    SetRange(temperature, celsius ? probe.low : FahrenheitOf(probe.low),
             celsius ? probe.high : FahrenheitOf(probe.high));
    SetRange(humidity, 0, 100);

    EnableAlarmTabs(ui, model.Description().alarmPages, model.image);
    // At this point the record's device name still holds its earlier value; it is replaced from
    // the form further down.
    ShowProbeTab(ui, IsExternalProbe(record->deviceName));
    ui->m_labelConfDurationMax->setText(MaxDurationText(model.image, interval,
                                                        static_cast<int>(record->wordsPerSample),
                                                        model.owner->settings.language));
    using namespace ChannelBlock;
    // The range written to the image uses its own name test. A name containing LcdMuEL gives -90
    // to 40, and a name ending in LcdMuE or RE gives -40 to 130. Any other name gives -40 to 80.
    if (layout & Vxl::layoutTemperature) {
        Range sensor = {-40, 80};
        if (imageDeviceName.contains("LcdMuEL"))
            sensor = {-90, 40};
        else if (imageDeviceName.endsWith("LcdMuE") || imageDeviceName.endsWith("RE"))
            sensor = {-40, 130};
        ImageBytes::SetU16(model.image, channelBlock + rangeLow, static_cast<quint16>(sensor.low));
        ImageBytes::SetU16(model.image, channelBlock + rangeHigh,
                           static_cast<quint16>(sensor.high));
    } else if (layout & Vxl::layoutHumidity) {
        ImageBytes::SetU16(model.image, channelBlock + rangeLow, static_cast<quint16>(-40));
        ImageBytes::SetU16(model.image, channelBlock + rangeHigh, 80);
        ImageBytes::SetU16(model.image, Field::humidityBlock + rangeLow, 0);
        ImageBytes::SetU16(model.image, Field::humidityBlock + rangeHigh, 100);
    }
    ShowTexts(ui, model.image, texts);
    ui->m_lineEditConfFirmwareVersion->setText(
        VxlFile::FirmwareText(model.image, Field::firmwareLetter));
    record->name = ui->m_lineEditConfDeviceSerial->text();
    record->deviceName = ui->m_lineEditConfDeviceName->text();
    ShowLevels(temperature, model.image, channelBlock, unit);
    ShowDelays(temperature, model.image, channelBlock, interval);
    ShowLevels(humidity, model.image, Field::humidityBlock, Unit::Plain);
    ShowDelays(humidity, model.image, Field::humidityBlock, interval);
    // Start and stop use -40 to 80 (176 in Fahrenheit) whatever probe the name indicates.
    ShowStartStop(ui, model.image, unit, -40, celsius ? 80 : 176);
    // Manual restart is offered only when the image allows more than one trip.
    ui->m_checkBoxConfManualRestartEnable->setVisible(
        ImageBytes::U16(model.image, Vxl::tripsAllowedOffset) > 1);
    ui->m_checkBoxConfManualRestartEnable->setChecked(layout & Field::layoutRestartButton);
    ui->m_checkBoxConfStatementOfAccuracy->show();
    ui->m_checkBoxConfStatementOfAccuracy->setChecked(ImageBytes::U8(model.image, enableByte) &
                                                      ChannelBlock::noCalibrationEntry);
    ShowStopDelay(ui, model.image, record->wordsPerSample);
    ShowMemory(ui, model.image, true, false);
    ShowCalDates(ui, model.image, Field::calDate, Field::calDue);
    ShowBattery(ui, battery, model.Description().batteryScale, TripLeft(model.image));
    // The first ShowTrips flag is always true here; only the second follows user maintenance.
    ShowTrips(ui, model.image, true, model.owner->settings.userMaintenance);
    if (StatementDevice(record->deviceName)) {
        // The third and fourth characters of the serial are read as hex: 1M84 gives 0x84 and
        // counts as general, while 1M85 does not. A pair that is not hex reads as 0, so it counts
        // as general.
        const bool general = record->name.mid(2, 2).toUInt(nullptr, 16) < 0x85;
        ShowLink(ui, StatementLink("TakLcdMu", record->name, general));
    } else {
        ShowLink(ui, CalibrationReportLink(ui->m_lineEditConfDeviceSerial->text()));
    }
    ApplyPassword(ui, *record);
    shownValues.Take(ui);
}
