/*
 * Turns a logger's memory image and report layout into the text rows of a report page's
 * specification, alarm and summary boxes. Each row is a list of cells joined by a tab-bar-tab
 * separator, and a cell may begin with mark-up such as [B] or [R][B]. The value methods read fixed
 * offsets of the RecordImage. The layout supplies family-specific offsets and, on a humidity page,
 * the shift from the temperature block to the humidity block. The rows come from the paper lists
 * of SpecificationRows and SummaryRows. SummaryValue returns no value for a row that must not
 * print, and SummaryLines drops such rows before pairing the rest into two columns.
 */
#include "pdf/CPdf.h"

#include "app/AppState.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/LoggerFamily.h"
#include "loggers/ModelDispatch.h"
#include "loggers/VxlFile.h"
#include "report/DurationText.h"
#include "report/RecordImage.h"
#include "report/ValueText.h"

#include <QMap>
#include <limits>

namespace {

// Cell separator shared by every row built here. Code that splits rows back into cells depends on
// this exact sequence.
const QString kBar = QStringLiteral("\t|\t");

QString Row(const QStringList &cells)
{
    return cells.join(kBar);
}

// Seconds as a padded duration; negative counts print as 0.
QString PaddedSeconds(qint64 seconds)
{
    // Clamps to the qint32 range before the narrowing cast, so -60 prints as 0 and an oversized
    // count cannot wrap to a negative value.
    return CPdf::DurationToStringPadded(
        SecondsToDateTime(qint32(qBound<qint64>(0, seconds, std::numeric_limits<qint32>::max()))));
}

// The mark-up of a date that is due: red and bold.
const QString kDueMark = QStringLiteral("[R][B]");

} // namespace

// The rows and their order come from the family's paper list. Each row has two cells, a label and
// its value.
QStringList CPdf::SpecificationLines(const RecordImage &image, const ReportLayout &layout) const
{
    QStringList rows;
    for (const SpecificationRows::Row row :
         SpecificationRows::Shown(Surface::Paper, *layout.family))
        rows << Row({SpecificationRows::Label(row, Surface::Paper),
                     SpecificationValue(row, image, layout)});
    return rows;
}

QString CPdf::SpecificationValue(SpecificationRows::Row row, const RecordImage &image,
                                 const ReportLayout &layout) const
{
    using SpecificationRows::Row;
    // Read once because both the trip number and the trips remaining use it.
    const quint16 used = image.U16(Vxl::tripsUsedOffset);
    switch (row) {
    case Row::DeviceName:
        return image.Text(layout.deviceNameOffset);
    case Row::DeviceType:
        return layout.deviceType;
    case Row::SerialNumber:
        // The serial field starts right after the fixed-width device name field.
        return image.Text(layout.deviceNameOffset + Vxl::deviceNameWidth);
    case Row::TimeZone:
        return TimeZoneText(image.U8(layout.zoneOffset), Surface::Paper);
    case Row::FirmwareVersion:
        return VxlFile::FirmwareText(image.U8(Vxl::firmwareMajorOffset),
                                     image.U8(Vxl::firmwareMinorOffset),
                                     image.U8(layout.letterOffset));
    case Row::SoftwareVersion:
        return TALVERIN_VERSION;
    case Row::TripNumber:
        return QString::number(used);
    case Row::TripsRemaining: {
        const quint16 allowed = image.U16(Vxl::tripsAllowedOffset);
        // 0xFFFF stands for no trip limit. Otherwise the difference is computed in int, so allowed
        // 10 and used 3 give "7".
        if (allowed != 0xFFFF)
            return QString::number(int(allowed) - int(used));
        // Only the first page translates "Multiple"; CreateHumidityReport clears
        // translatedMultiple before the humidity page.
        return layout.translatedMultiple ? tr("Multiple") : QStringLiteral("Multiple");
    }
    case Row::TemperatureUnit:
        // The unit follows the application setting, not a value in the image.
        return TemperatureUnitText(state.settings.modeCelsius, Surface::Paper);
    case Row::TemperatureRange:
        return TemperatureRangeText(tr("%1 to %2"),
                                    image.I16(Vxl::temperatureBlock + ChannelBlock::rangeLow),
                                    image.I16(Vxl::temperatureBlock + ChannelBlock::rangeHigh));
    case Row::Battery:
        return BatteryText(image);
    case Row::TotalRecords:
        return QString::number(layout.trip.records);
    case Row::SamplingRate:
        // Stored as seconds and printed through a date-time as a duration.
        return DurationToString(SecondsToDateTime(qint32(image.U32(Vxl::intervalOffset))));
    case Row::StartDelay:
        return DurationToString(SecondsToDateTime(qint32(image.U32(Vxl::startDelayOffset))));
    case Row::StartTime:
        return ProgrammedStartText(image, ShortDatePattern() + " hh:mm", Surface::Paper);
    case Row::StopTime:
        return ProgrammedStopText(image, ShortDatePattern() + " hh:mm", Surface::Paper);
    case Row::Description:
    case Row::RecordingDuration:
    case Row::CalibrationDue:
        // These rows still print, with an empty value.
        break; // the Data tab's alone
    }
    return QString();
}

QStringList CPdf::AlarmRows(const RecordImage &image, const ReportLayout &layout) const
{
    // Any non-zero channel selects the humidity block, offset from the temperature block by
    // layout.humidityShift.
    const bool humidity = layout.channel != 0;
    const int block = Vxl::temperatureBlock + (humidity ? layout.humidityShift : 0);
    // Held as qint64 so the delay times interval products below are computed in 64 bits before
    // clamping.
    const qint64 interval = image.U32(Vxl::intervalOffset);
    // QT_TR_NOOP only marks the labels for translation; tr() translates them when each row is
    // built.
    const char *levels[] = {QT_TR_NOOP("EH:"), QT_TR_NOOP("H:"), QT_TR_NOOP("L:"),
                            QT_TR_NOOP("EL:")};
    QStringList rows{Row({"[B]" + tr("Type:"), humidity ? tr("Hum.") : tr("Temp."),
                          tr("Consecutive"), tr("Total"), tr("Out of Spec.")})};
    // The four levels, from EH down to EL, map to LevelBit(level) and to 16-bit slots at 2 × level
    // inside each table.
    for (int level = 0; level < 4; ++level) {
        using namespace ChannelBlock;
        if (!(image.U8(block + enable) & LevelBit(level))) {
            // A disabled level still fills five cells, so the columns line up with the header row.
            rows << Row({tr(levels[level]), tr("not set"), QString(), QString(), QString()});
            continue;
        }
        const qint16 threshold = image.I16(block + thresholds + 2 * level);
        rows << Row({tr(levels[level]),
                     humidity ? HundredthsText(threshold) + "%"
                              : TemperatureText(threshold, state.settings.modeCelsius) + unit,
                     PaddedSeconds(image.I16(block + consecutiveDelays + 2 * level) * interval),
                     PaddedSeconds(image.I16(block + totalDelays + 2 * level) * interval),
                     PaddedSeconds(image.U16(block + levelCounters + 2 * level) * interval)});
    }
    return rows;
}

QStringList CPdf::SummaryLines(const RecordImage &image, const ReportLayout &layout) const
{
    const auto channel =
        layout.channel == 0 ? SummaryRows::Channel::First : SummaryRows::Channel::Humidity;
    // The printed rows keep the list's order, and that order is what PaperLines pairs; the map
    // only holds each row's cells.
    QVector<SummaryRows::Row> printed;
    QMap<SummaryRows::Row, QStringList> cells;
    for (const SummaryRows::Row row : SummaryRows::Shown(Surface::Paper, *layout.family, channel)) {
        const std::optional<QString> value = SummaryValue(row, image, layout);
        // Only a missing value drops a row; an empty string still prints as a labelled blank.
        if (!value)
            continue;
        printed << row;
        // A label takes the mark-up of its value: a due date's label is red and bold too.
        const QString mark = value->startsWith(kDueMark) ? kDueMark : QString();
        // Each entry holds two cells: the label, with any due mark, and the value.
        cells.insert(row, {mark + SummaryRows::Label(row, Surface::Paper, channel), *value});
    }
    QStringList lines;
    // PaperLines arranges the printed rows into lines with an optional left and right row.
    for (const SummaryRows::PaperLine &line : SummaryRows::PaperLines(printed)) {
        // An empty left column keeps its cells before the right column's.
        QStringList texts;
        if (line.left)
            texts << cells.value(*line.left);
        else
            texts << QString() << QString();
        // A line without a right row ends after its left cells.
        if (line.right)
            texts << cells.value(*line.right);
        lines << Row(texts);
    }
    return lines;
}

std::optional<QString> CPdf::SummaryValue(SummaryRows::Row row, const RecordImage &image,
                                          const ReportLayout &layout) const
{
    using SummaryRows::Row;
    const bool humidity = layout.channel != 0;
    const int block = Vxl::temperatureBlock + (humidity ? layout.humidityShift : 0);
    const TripFigures &trip = layout.trip;
    // With no records, the duration and time within specification print empty instead of being
    // computed.
    const bool any = trip.records > 0;
    // YearFirst picks both this timestamp pattern and the order of the calibration dates below.
    const QString timeFormat = YearFirst() ? "yy/MM/dd hh:mm:ss" : "dd/MM/yy hh:mm:ss";
    const quint8 causes = image.U8(Vxl::causeFlagsOffset);
    // Gives an empty cell when StatisticOf has no value, for example on a trip without records.
    // Otherwise it formats hundredths as a percentage on a humidity page, or a temperature in the
    // selected unit.
    auto statistic = [&](int field) {
        const auto value = StatisticOf(trip, image, block, field);
        if (!value)
            return QString();
        return humidity ? HundredthsText(*value) + "%"
                        : TemperatureText(*value, state.settings.modeCelsius) + unit;
    };
    switch (row) {
    case Row::Maximum:
        return statistic(ChannelBlock::maximum);
    case Row::Minimum:
        return statistic(ChannelBlock::minimum);
    case Row::Average:
        return statistic(ChannelBlock::average);
    case Row::MeanKinetic:
        return statistic(ChannelBlock::mkt);
    case Row::ActiveBookmarks:
        return QString::number(image.U8(layout.bookmarkOffset));
    case Row::StartedBy:
        return StartedByText(causes, Surface::Paper);
    case Row::StoppedBy:
        return StoppedByText(causes, Surface::Paper);
    case Row::Status:
        return StatusText(image.U8(Vxl::statusFlagsOffset), Surface::Paper);
    case Row::TripDuration:
        return any ? PaddedSeconds(trip.seconds) : QString();
    case Row::TimeWithinSpecification:
        return any ? FormatDuration(trip.withinSpecification, image.U32(Vxl::intervalOffset))
                   : QString();
    case Row::StartedTime:
        return StartedTime(trip, image).toString(timeFormat);
    case Row::StoppedTime:
        return StoppedTime(layout.family->modelCode, trip, image).toString(timeFormat);
    case Row::MemoryUsed:
        return MemoryUsedText(trip, image);
    case Row::FileCreatedBy:
        return QStringLiteral("Talverin Manager");
    case Row::SensorSerial:
        // Two 32-bit words printed as 16 upper-case hex digits, the first word first.
        return QString::asprintf("%08X%08X", image.U32(OTubImage::sensorId),
                                 image.U32(OTubImage::sensorId + 4));
    case Row::SoftwareVersion:
        return QStringLiteral(TALVERIN_VERSION);
    case Row::CalibrationDate: {
        // Day, month and year since 2000, of a calibration the logger holds.
        if (image.U8(OTubImage::calPoints) == 0)
            return std::nullopt;
        // Bytes at calDate hold day, month and year since 2000. YearFirst swaps the first and last
        // fields, so bytes 15, 6 and 23 print "15/06/23" or "23/06/15".
        const int day = OTubImage::calDate;
        const int year = OTubImage::calDate + 2;
        return QString::asprintf("%02d/%02d/%02d", image.U8(YearFirst() ? year : day),
                                 image.U8(OTubImage::calDate + 1),
                                 image.U8(YearFirst() ? day : year));
    }
    case Row::CalibrationDue: {
        // An uncalibrated logger gets no due-date row at all.
        if (!layout.calibrated)
            return std::nullopt;
        const int at = layout.dueDateOffset;
        // Same day, month, year byte order as the calibration date, with 2000 added to the year.
        const QDate due(2000 + image.U8(at + 2), image.U8(at + 1), image.U8(at));
        // For an invalid date, the family flag decides whether it counts as due. QDate::toString
        // gives an empty string for an invalid date, so only the mark may remain.
        const bool reached = due.isValid() ? due <= now().date() : layout.family->unsetDueIsDue;
        // The mark prefix makes SummaryLines colour the label as well.
        return (reached ? kDueMark : QString()) +
               due.toString(YearFirst() ? "yyyy/MM/dd" : "dd/MM/yyyy");
    }
    case Row::DownloadedAt:
    case Row::Odometer:
        break; // the Data tab's alone
    }
    // Rows reaching here print nothing, since SummaryLines skips them.
    return std::nullopt;
}
