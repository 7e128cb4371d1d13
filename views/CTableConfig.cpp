/*
 * Fills the Specification & Configuration section of the report table. SpecificationRows picks the
 * rows to show for the layout's family. For each row, ValuesOf returns one function for the main
 * value and, for some rows, a second one for humidity. ReportSection::BuildRow applies these
 * functions to each selected logger's record and image. The helpers read text, counts, dates and
 * ranges at fixed offsets of the image. A humidity value is kept only when some selected logger
 * has humidity and the row supplies a function for it; in that case the label also gets the
 * humidity label after " / ".
 */
#include "views/CTable.h"

#include "app/AppState.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Fahrenheit.h"
#include "loggers/Families.h"
#include "loggers/LoggerRecord.h"
#include "loggers/TakLcdImage.h"
#include "loggers/TakLcdMuImage.h"
#include "loggers/TakMuImage.h"
#include "loggers/VxlFile.h"
#include "report/DurationText.h"
#include "report/LoggerFigures.h"
#include "report/RecordImage.h"
#include "report/SpecificationRows.h"
#include "views/ReportSection.h"

#include <QTableWidget>

namespace {

// The description and due date that this section shows only of a humidity family; -1 for any
// other.
int HumidityFamilyField(const LoggerRecord &record, int LoggerFamily::*field)
{
    // Reads a field of the logger's family through a member pointer; the result is -1 when the
    // family is unknown or has no humidity, and callers treat any negative result as having no
    // such field.
    const LoggerFamily *family = FamilyOf(record.modelCode);
    return family != nullptr && family->humidity ? family->*field : -1;
}

// The same test, but it returns the offset of the family's description text.
int DescriptionOffset(const LoggerRecord &record)
{
    const LoggerFamily *family = FamilyOf(record.modelCode);
    return family != nullptr && family->humidity ? family->description.offset : -1;
}

// The enable byte of the temperature block; ShowsDueDate tests its no-calibration-entry bit.
constexpr int kFirstEnableByte = Vxl::temperatureBlock + ChannelBlock::enable;
const char *const kProgrammedTimeFormat = "dd/MM/yy hh:mm";

// Converts to whole Fahrenheit degrees unless the Celsius mode is set.
int ToDisplayUnit(int celsius, bool modeCelsius)
{
    return modeCelsius ? celsius : WholeFahrenheitOf(celsius);
}

// Seconds of the recording: from the first to the last sample, or the oTub's configured
// duration; -1 when the layout byte of a humidity family gives no words per sample.
qint64 RecordingSeconds(const LoggerRecord &record, const RecordImage &image)
{
    const LoggerFamily *family = image.Family();
    // For this family the duration is the stop delay times the interval; for example, 1440 × 60
    // gives 86400 seconds. The product is taken in 64 bits so it cannot overflow 32.
    if (family->secondSensor)
        return qint64(image.U32(Vxl::stopDelayOffset)) * image.U32(Vxl::intervalOffset);
    // A family without humidity is read with one word per sample.
    if (!family->humidity)
        return TripFiguresOf(record, image, 1).seconds;
    // A humidity family takes its words per sample from the layout byte; 0 would leave nothing to
    // count, so -1 is returned and the cell stays blank.
    const int wordsPerSample = int(CTakLcdMu::WordsPerSample(image.U8(Vxl::layoutOffset)));
    return wordsPerSample == 0 ? -1 : TripFiguresOf(record, image, wordsPerSample).seconds;
}

QString DueDateText(const LoggerRecord &record, const RecordImage &image)
{
    const int offset = HumidityFamilyField(record, &LoggerFamily::calDue);
    if (offset < 0)
        return QString();
    // The three bytes are the day, the month and the year after 2000. A month or day out of range
    // makes the date invalid and the cell empty.
    const QDate due(2000 + image.U8(offset + 2), image.U8(offset + 1), image.U8(offset));
    return due.isValid() ? due.toString("dd/MM/yyyy") : QString();
}

// Tests only the last selected logger. It needs a non-zero year byte and the no-calibration-entry
// bit clear, so a calibrated logger with an unset date shows no row.
bool ShowsDueDate(const LoggerRecord &last)
{
    const int offset = HumidityFamilyField(last, &LoggerFamily::calDue);
    if (offset < 0)
        return false;
    const RecordImage image(last);
    return image.U8(offset + 2) != 0 &&
           !(image.U8(kFirstEnableByte) & ChannelBlock::noCalibrationEntry);
}

using ValueOf = ReportSection::RowValue;
using ReportSection::RowValues;
using SpecificationRows::Row;

// Builds a row function that reads the text at the offset of the given family field; it returns an
// empty string when the image has no known family.
ValueOf Identity(TextField LoggerFamily::*member)
{
    return [member](const LoggerRecord &, const RecordImage &image) {
        const LoggerFamily *family = image.Family();
        return family == nullptr ? QString() : image.Text((family->*member).offset);
    };
}

// The first function gives the main or temperature value and the second the humidity value; rows
// built with only one function have no humidity value. DeviceType and SoftwareVersion return an
// empty RowValues.
RowValues ValuesOf(Row row, bool celsius, const QString &unit)
{
    switch (row) {
    case Row::DeviceName:
        return {Identity(&LoggerFamily::deviceName)};
    case Row::SerialNumber:
        return {Identity(&LoggerFamily::serial)};
    case Row::TimeZone:
        return {[](const LoggerRecord &, const RecordImage &image) {
            return TimeZoneText(image.U8(image.Family()->utcOffsetCode), Surface::Screen);
        }};
    case Row::FirmwareVersion:
        return {[](const LoggerRecord &, const RecordImage &image) {
            return VxlFile::FirmwareText(image.U8(Vxl::firmwareMajorOffset),
                                         image.U8(Vxl::firmwareMinorOffset),
                                         image.U8(image.Family()->firmwareLetter));
        }};
    case Row::Description:
        return {[](const LoggerRecord &record, const RecordImage &image) {
            const int offset = DescriptionOffset(record);
            return offset < 0 ? QString() : image.Description(offset);
        }};
    case Row::TripNumber:
        return {[](const LoggerRecord &, const RecordImage &image) {
            return QString::number(image.U16(Vxl::tripsUsedOffset));
        }};
    case Row::TripsRemaining:
        return {[](const LoggerRecord &, const RecordImage &image) {
            const quint16 allowed = image.U16(Vxl::tripsAllowedOffset);
            // 0xFFFF means there is no limit. Otherwise the subtraction is done on signed ints, so
            // more trips used than allowed gives a negative number instead of a wrapped one; for
            // example, 10 allowed and 3 used gives 7.
            if (allowed == 0xFFFF)
                return CTable::tr("Multiple:");
            return QString::number(int(allowed) - int(image.U16(Vxl::tripsUsedOffset)));
        }};
    case Row::TemperatureUnit:
        return {[celsius](const LoggerRecord &, const RecordImage &) {
                    return TemperatureUnitText(celsius, Surface::Screen);
                },
                [](const LoggerRecord &, const RecordImage &) { return CTable::tr("%R.H."); }};
    case Row::TemperatureRange:
        return {[celsius, unit](const LoggerRecord &, const RecordImage &image) {
                    using namespace ChannelBlock;
                    // The temperature range reads low and high from the temperature block and
                    // converts both to the display unit.
                    const int block = Vxl::temperatureBlock;
                    return QString::asprintf("%d to +%d",
                                             ToDisplayUnit(image.I16(block + rangeLow), celsius),
                                             ToDisplayUnit(image.I16(block + rangeHigh), celsius)) +
                           unit;
                },
                [](const LoggerRecord &record, const RecordImage &image) {
                    // The humidity range reads its low and high two bytes apart in the logger's
                    // humidity block, always in %R.H.
                    const int offset = HumidityBlock(record.modelCode) + ChannelBlock::rangeLow;
                    return QString::asprintf("%d to %d%%R.H.", image.I16(offset),
                                             image.I16(offset + 2));
                }};
    case Row::Battery:
        return {[](const LoggerRecord &, const RecordImage &image) { return BatteryText(image); }};
    case Row::TotalRecords:
        return {[](const LoggerRecord &record, const RecordImage &image) {
            // Uses the words per sample stored on the record, whereas the recording duration of a
            // humidity family derives it from the layout byte.
            return QString::number(TripFiguresOf(record, image, record.wordsPerSample).records);
        }};
    case Row::SamplingRate:
        return {[](const LoggerRecord &, const RecordImage &image) {
            return DurationText(image.U32(Vxl::intervalOffset));
        }};
    case Row::StartDelay:
        return {[](const LoggerRecord &, const RecordImage &image) {
            return DurationText(image.U32(Vxl::startDelayOffset));
        }};
    case Row::StartTime:
        return {[](const LoggerRecord &, const RecordImage &image) {
            return ProgrammedStartText(image, kProgrammedTimeFormat, Surface::Screen);
        }};
    case Row::StopTime:
        return {[](const LoggerRecord &, const RecordImage &image) {
            return ProgrammedStopText(image, kProgrammedTimeFormat, Surface::Screen);
        }};
    case Row::RecordingDuration:
        return {[](const LoggerRecord &record, const RecordImage &image) {
            const qint64 seconds = RecordingSeconds(record, image);
            // A negative result from RecordingSeconds leaves the cell empty.
            return seconds < 0 ? QString() : LongDurationText(seconds);
        }};
    case Row::CalibrationDue:
        return {DueDateText};
    case Row::DeviceType:
    case Row::SoftwareVersion:
        break; // on paper alone
    }
    return {};
}

} // namespace

int CTable::FillConfig(QTableWidget *table, const QList<int> &selection, int row)
{
    reportRows.clear();
    const QList<const LoggerRecord *> records = Records(selection);
    const SectionLayout layout = SectionLayout::For(records);
    const bool celsius = app.settings.modeCelsius;
    const QString unit = TemperatureUnit();
    const bool humidityLayout = ReportSection::AnyHumidity(records);
    // An unlisted layout shows no rows, and the title and closing get width 0.
    const QVector<Row> shown = layout.Listed()
                                   ? SpecificationRows::Shown(Surface::Screen, *layout.family)
                                   : QVector<Row>();
    for (const Row shownRow : shown) {
        // A due date is shown where the last logger is calibrated and its image holds one.
        if (shownRow == Row::CalibrationDue && !ShowsDueDate(*records.last()))
            continue;
        RowValues values = ValuesOf(shownRow, celsius, unit);
        QString label = SpecificationRows::Label(shownRow, Surface::Screen);
        // Both conditions are needed: a humidity layout, and a row that supplies a humidity
        // function.
        if (humidityLayout && values.humidity)
            label += " / " + SpecificationRows::Label(shownRow, Surface::Screen,
                                                      SpecificationRows::Channel::Humidity);
        else
            values.humidity = {};
        reportRows << ReportSection::BuildRow(label, records, values.value, values.humidity);
    }

    ReportSection::Prepare(table, row, reportRows.size(), true);
    ReportSection::WriteTitle(table, row, tr("Specification & Configuration"),
                              layout.Listed() ? layout.FullWidth() : 0);
    ReportSection::WriteRows(table, row + 1, reportRows, layout);
    // The closing line follows the last row, and the caller continues at the row after it.
    const int closing = row + 1 + reportRows.size();
    ReportSection::WriteClosing(table, closing, layout.Listed() ? 3 + layout.stride : 0);
    return closing + 1;
}
