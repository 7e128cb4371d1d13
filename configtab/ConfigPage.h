#pragma once

#include "configtab/ShownValues.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerFamily.h"
#include "loggers/VxlFile.h"
#include "report/ValueText.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>

class QCheckBox;
class QDateTimeEdit;
class QDoubleSpinBox;
class QSlider;
class QWidget;
class Ui_ConfigForm;
struct LoggerRecord;
struct SettingsRecord;

// Building blocks shared by the model classes when they copy a configuration image to the
// configuration tab and back. Offsets are image (file header) offsets.
namespace ConfigPage {

enum class Channel
{
    IntTemp,
    Hum,
    ExtTemp
};

// How a stored value in hundredths is shown: degrees Celsius, degrees Fahrenheit or unconverted.
enum class Unit
{
    Celsius,
    Fahrenheit,
    Plain
};

// The widgets of one alarm level and of the four levels HH, H, L, LL of a channel.
struct AlarmLevel
{
    QCheckBox *enable;
    QDoubleSpinBox *value;
    QSlider *slider;
    QDateTimeEdit *delay;
    QDateTimeEdit *total;
};

struct AlarmChannel
{
    AlarmLevel levels[4];
};

AlarmChannel Alarms(Ui_ConfigForm *ui, Channel channel);

// A check box's bit (as the image maps name it) in the byte at offset, when the box changed.
void StoreBit(const ShownValues &shown, const QCheckBox *box, QByteArray &image, int offset,
              quint8 bit);

Unit TemperatureUnit(const SettingsRecord &settings);
double ShownValue(double hundredths, Unit unit);
// A shown value back in hundredths, rounded to the nearest hundredth and kept within 16 bits.
qint16 StoredValue(double shown, Unit unit);

// Range of the sliders and value boxes, and the decimals the boxes show.
void SetRange(const AlarmChannel &channel, double low, double high,
              int decimals = alarmBoxDecimals);
// Enable boxes, values and sliders (the slider gets the clamped value cut to a whole number).
void ShowLevels(const AlarmChannel &channel, const QByteArray &image, int base, Unit unit);
// Delay and total edits of count x interval seconds.
void ShowDelays(const AlarmChannel &channel, const QByteArray &image, int base, quint32 interval);
void StoreLevels(const AlarmChannel &channel, QByteArray &image, int base, Unit unit,
                 const ShownValues &shown);
// Delays and totals in samples, of the edits changed (every edit when the interval changed);
// nothing when the interval is 0.
void StoreDelays(const AlarmChannel &channel, QByteArray &image, int base, quint32 interval,
                 const ShownValues &shown, bool intervalChanged);

// The recording-duration edit keeps whole days (0..999) in its milliseconds field.
QDateTime StopDelayEditValue(qint64 seconds);
qint64 StopDelaySeconds(const QDateTime &editValue);
// "(=ddd'd' hh'h'mm'm'ss's' max.)" for a duration given in seconds; format is the translated
// "yyyy'd' hh'h'mm'm'ss's'".
QString MaxDurationText(qint64 seconds, const QString &format, bool german);
// The same of the longest recording the image's memory holds at interval seconds (wordsPerSample
// as MaxDurationSeconds takes it), in the interface language.
QString MaxDurationText(const QByteArray &image, qint64 interval, int wordsPerSample, int language);
// Seconds the memory holds: capacity x interval, divided by the words per sample when not 0.
qint64 MaxDurationSeconds(quint16 capacity, qint64 interval, int wordsPerSample);

// The battery picture of the stored battery word on the family's scale.
QString BatteryStyle(quint16 level, const BatteryScale &scale);
QString MemoryText(const QString &label, quint16 recorded, quint16 capacity, bool leadingBlank,
                   bool zeroWhenEmpty);

struct TextFields
{
    int deviceName;
    int serial;
    int description;
    ImageBytes::Encoding descriptionEncoding = ImageBytes::Encoding::Latin1;
    // The fields' widths, their NUL included.
    int nameWidth = Vxl::deviceNameWidth;
    int serialWidth = Vxl::serialWidth;
    int descriptionWidth = Vxl::descriptionWidth;
};

// The identity texts of the image in their edits, as the image holds them, whose validators keep
// the edits to what the fields hold.
void ShowTexts(Ui_ConfigForm *ui, const QByteArray &image, const TextFields &fields);
void StoreTexts(Ui_ConfigForm *ui, QByteArray &image, const TextFields &fields,
                const ShownValues &shown);
// Validators of the identity edits (FieldTextValidator): Latin letters in the name and serial,
// the description in its field's encoding, each no longer than its field.
void GuardTexts(Ui_ConfigForm *ui, const TextFields &fields);
// The password scrambled into the field; an empty password empties the field.
void WritePassword(QByteArray &image, int offset, const QString &password);
// The password edit written into the field, when it changed.
void StorePassword(Ui_ConfigForm *ui, QByteArray &image, int offset, const ShownValues &shown);

// Start and stop options, start delay, interval, start and stop times, start by temperature.
void ShowStartStop(Ui_ConfigForm *ui, const QByteArray &image, Unit unit, double tempLow,
                   double tempHigh);
// The stop delay (u32 at 20): count x interval / divisor (not divided when the divisor is 0).
void ShowStopDelay(Ui_ConfigForm *ui, const QByteArray &image, quint32 divisor);
// Interval, start delay, start and stop times, option bits and start by temperature; returns
// the interval the image holds then.
quint32 StoreStartStop(Ui_ConfigForm *ui, QByteArray &image, Unit unit, const ShownValues &shown);
// Texts, the first channel's alarms (block at offset 64) and the start and stop settings, as
// every family stores them; returns the interval the image holds then.
quint32 StoreGeneral(Ui_ConfigForm *ui, QByteArray &image, const TextFields &texts, Unit unit,
                     const ShownValues &shown);
// The stop delay as seconds x factor / interval, when its edit or the interval changed; nothing
// when the interval is 0.
void StoreStopDelay(Ui_ConfigForm *ui, QByteArray &image, quint32 interval, quint32 factor,
                    const ShownValues &shown);

void ShowCalDates(Ui_ConfigForm *ui, const QByteArray &image, int dateOffset, int dueOffset);
void StoreCalDates(Ui_ConfigForm *ui, QByteArray &image, int dateOffset, int dueOffset,
                   const ShownValues &shown);

bool TripLeft(const QByteArray &image);
// The memory bar: the image's recorded samples of its capacity, "Memory Used:" as MemoryText
// writes it.
void ShowMemory(Ui_ConfigForm *ui, const QByteArray &image, bool leadingBlank, bool zeroWhenEmpty);
// The battery picture of the stored battery word on the family's scale, and the Configure button,
// enabled when a start option is ticked: with a low battery "Low Batt.", with no trip left "No
// more trip available." (both disabled), else "Configure".
void ShowBattery(Ui_ConfigForm *ui, quint16 level, const BatteryScale &scale, bool tripLeft);
// The first channel's alarm tab: an external probe's is "Ext. Temp.", the second temperature's
// tab removed; else "Int. Temp.".
void ShowProbeTab(Ui_ConfigForm *ui, bool externalProbe);

// The alarm tabs of the channels the logger has are enabled, the others greyed out.
void EnableAlarmTabs(Ui_ConfigForm *ui, bool internalTemperature, bool humidity,
                     bool externalTemperature);
// The alarm tabs the family lets the user edit under the image's record layout enabled
// (LoggerFamily::alarmPages), the others greyed out.
void EnableAlarmTabs(Ui_ConfigForm *ui, const AlarmPages &pages, const QByteArray &image);

// Alarm group and password button follow the typed password.
void ApplyPassword(Ui_ConfigForm *ui, const LoggerRecord &record);

void ShowTrips(Ui_ConfigForm *ui, const QByteArray &image, bool current, bool maximum);

// Links to documents on the maker's server; the serial goes into the address percent-encoded.
QString StatementLink(const QString &family, const QString &serial, bool general);
QString CalibrationReportLink(const QString &serial);
// 2018 for '8', 2019 for '9', else 2020 plus the digit (2020 when it is no digit).
int ProductionYear(QChar digit);
void ShowLink(Ui_ConfigForm *ui, const QString &html);

} // namespace ConfigPage
