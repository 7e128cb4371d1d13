/*
 * Fills the Summary / Statistics section of the report table. SummaryRows picks the rows for the
 * layout's family, and ValuesOf gives each row a main function and, for some rows, a humidity
 * function. The main function is wrapped by OfKeepingFamily, so a logger whose own family does not
 * keep the row shows an empty cell. Humidity functions are dropped when no selected logger has
 * humidity. Unlike the alarms and configuration sections, this one writes no closing line.
 */
#include "views/CTable.h"

#include "app/AppState.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/LoggerFamily.h"
#include "loggers/LoggerRecord.h"
#include "loggers/OTubImage.h"
#include "loggers/TakLcdImage.h"
#include "loggers/TakLcdMuImage.h"
#include "loggers/VxlFile.h"
#include "report/DurationText.h"
#include "report/LoggerFigures.h"
#include "report/RecordImage.h"
#include "report/SummaryRows.h"
#include "report/ValueText.h"
#include "views/ReportSection.h"

#include <QTableWidget>

namespace {

QString DateTimeText(const QDateTime &time)
{
    // Two-digit year, with seconds.
    return time.toString("dd/MM/yy hh:mm:ss");
}

QString DayMonthYearText(const RecordImage &image, int offset)
{
    // Each byte is printed with two digits, and the year follows a literal "20"; the bytes are not
    // checked as a date.
    return QString::asprintf("%02d/%02d/20%02d", image.U8(offset), image.U8(offset + 1),
                             image.U8(offset + 2));
}

using ValueOf = ReportSection::RowValue;
using ReportSection::RowValues;
using SummaryRows::Row;

TripFigures Trip(const LoggerRecord &record, const RecordImage &image)
{
    // The trip figures are recomputed on every call, once for each cell that needs them.
    return TripFiguresOf(record, image, record.wordsPerSample);
}

// A statistic of the temperature channel, and of the humidity channel.
ValueOf Temperature(int field, bool celsius, const QString &unit)
{
    // The cell stays empty when StatisticOf has no value for this field.
    return [field, celsius, unit](const LoggerRecord &record, const RecordImage &image) {
        const auto value = StatisticOf(Trip(record, image), image, Vxl::temperatureBlock, field);
        return value ? TemperatureText(*value, celsius) + unit : QString();
    };
}

ValueOf Humidity(int field, const QString &unit)
{
    return [field, unit](const LoggerRecord &record, const RecordImage &image) {
        const auto value =
            StatisticOf(Trip(record, image), image, HumidityBlock(record.modelCode), field);
        return value ? HundredthsText(*value) + unit : QString();
    };
}

// The value of a trip with readings; none of one without.
ValueOf IfRecorded(const ValueOf &value)
{
    // Checks the record count first, so a trip without readings shows an empty cell instead of a
    // duration.
    return [value](const LoggerRecord &record, const RecordImage &image) {
        return Trip(record, image).records == 0 ? QString() : value(record, image);
    };
}

// The first function gives the main or temperature value and the second the humidity value;
// FileCreatedBy and SoftwareVersion return an empty RowValues.
RowValues ValuesOf(Row row, bool celsius, const QString &unit, const QString &humidityUnit)
{
    switch (row) {
    case Row::Maximum:
        return {Temperature(ChannelBlock::maximum, celsius, unit),
                Humidity(ChannelBlock::maximum, humidityUnit)};
    case Row::Minimum:
        return {Temperature(ChannelBlock::minimum, celsius, unit),
                Humidity(ChannelBlock::minimum, humidityUnit)};
    case Row::Average:
        return {Temperature(ChannelBlock::average, celsius, unit),
                Humidity(ChannelBlock::average, humidityUnit)};
    case Row::MeanKinetic:
        // The humidity channel has none: its cell stays empty.
        return {Temperature(ChannelBlock::mkt, celsius, unit),
                [](const LoggerRecord &, const RecordImage &) { return QString(); }};
    case Row::ActiveBookmarks:
        return {[](const LoggerRecord &, const RecordImage &image) {
            return QString::number(image.U8(image.Family()->bookmarkCount));
        }};
    case Row::StartedBy:
        return {[](const LoggerRecord &, const RecordImage &image) {
            return StartedByText(image.U8(Vxl::causeFlagsOffset), Surface::Screen);
        }};
    case Row::StoppedBy:
        return {[](const LoggerRecord &, const RecordImage &image) {
            return StoppedByText(image.U8(Vxl::causeFlagsOffset), Surface::Screen);
        }};
    case Row::Status:
        return {[](const LoggerRecord &, const RecordImage &image) {
            return StatusText(image.U8(Vxl::statusFlagsOffset), Surface::Screen);
        }};
    case Row::TripDuration:
        return {IfRecorded([](const LoggerRecord &record, const RecordImage &image) {
            return FormatDurationShort(Trip(record, image).seconds);
        })};
    case Row::TimeWithinSpecification:
        return {IfRecorded([](const LoggerRecord &record, const RecordImage &image) {
            return FormatDuration(Trip(record, image).withinSpecification,
                                  image.U32(Vxl::intervalOffset));
        })};
    case Row::StartedTime:
        return {[](const LoggerRecord &record, const RecordImage &image) {
            return DateTimeText(StartedTime(Trip(record, image), image));
        }};
    case Row::StoppedTime:
        return {[](const LoggerRecord &record, const RecordImage &image) {
            return DateTimeText(StoppedTime(record.modelCode, Trip(record, image), image));
        }};
    case Row::MemoryUsed:
        return {[](const LoggerRecord &record, const RecordImage &image) {
            return MemoryUsedText(Trip(record, image), image);
        }};
    case Row::DownloadedAt:
        return {[](const LoggerRecord &record, const RecordImage &) {
            const QDateTime downloaded = DownloadTime(record);
            // Falls back to the current time when the record has no valid download time.
            return DateTimeText(downloaded.isValid() ? downloaded : QDateTime::currentDateTime());
        }};
    case Row::SensorSerial:
        return {[](const LoggerRecord &, const RecordImage &image) {
            // The 64-bit sensor ID is printed as two 32-bit words, eight hex digits each, the word
            // at sensorId first.
            return QString::asprintf("%08X%08X", image.U32(OTubImage::sensorId),
                                     image.U32(OTubImage::sensorId + 4));
        }};
    case Row::CalibrationDate:
        return {[](const LoggerRecord &, const RecordImage &image) {
            return DayMonthYearText(image, OTubImage::calDate);
        }};
    case Row::CalibrationDue:
        return {[](const LoggerRecord &, const RecordImage &image) {
            return DayMonthYearText(image, OTubImage::calDue);
        }};
    case Row::Odometer:
        return {[](const LoggerRecord &, const RecordImage &image) {
            // Passes 60 where the other duration rows pass the sampling interval.
            return FormatDuration(image.U32(OTubImage::odometer), 60);
        }};
    case Row::FileCreatedBy:
    case Row::SoftwareVersion:
        break; // on paper alone
    }
    return {};
}

// A row's value of a logger whose family the Data tab shows the row of; none of another.
ValueOf OfKeepingFamily(Row row, const ValueOf &value)
{
    // The test uses each logger's own family, which can differ from the layout's family that chose
    // the rows.
    return [row, value](const LoggerRecord &record, const RecordImage &image) {
        return SummaryRows::Keeps(row, Surface::Screen, *image.Family()) ? value(record, image)
                                                                         : QString();
    };
}

} // namespace

int CTable::FillSummary(QTableWidget *table, const QList<int> &selection, int row)
{
    reportRows.clear();
    const QList<const LoggerRecord *> records = Records(selection);
    const SectionLayout layout = SectionLayout::For(records);
    const bool humidityLayout = ReportSection::AnyHumidity(records);
    const QVector<Row> shown =
        layout.Listed() ? SummaryRows::Shown(Surface::Screen, *layout.family) : QVector<Row>();
    for (const Row shownRow : shown) {
        RowValues values =
            ValuesOf(shownRow, app.settings.modeCelsius, TemperatureUnit(), humidityUnit);
        // Without a humidity layout, no humidity cells are built for any row.
        if (!humidityLayout)
            values.humidity = {};
        reportRows << ReportSection::BuildRow(SummaryRows::Label(shownRow, Surface::Screen),
                                              records, OfKeepingFamily(shownRow, values.value),
                                              values.humidity);
    }

    ReportSection::Prepare(table, row, reportRows.size(), true);
    ReportSection::WriteTitle(table, row, tr("Summary / Statistics"),
                              layout.Listed() ? layout.FullWidth() : 0);
    ReportSection::WriteRows(table, row + 1, reportRows, layout);
    // No closing line is written, so the row after the last summary row is returned.
    return row + 1 + reportRows.size();
}
