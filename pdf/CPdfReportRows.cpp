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

#include <limits>

namespace {

const QString kBar = QStringLiteral("\t|\t");

QString Row(const QStringList &cells)
{
    return cells.join(kBar);
}

// Seconds as a padded duration; negative counts print as 0.
QString PaddedSeconds(qint64 seconds)
{
    return CPdf::DurationToStringPadded(
        SecondsToDateTime(qint32(qBound<qint64>(0, seconds, std::numeric_limits<qint32>::max()))));
}

// The trip cells of a summary box, the same on the temperature and humidity pages.
struct TripCells
{
    QString status;
    QString duration;
    QString withinSpec;
    QString started;
    QString stopped;
    QString memory;
};

TripCells TripCellsOf(const RecordImage &image, const TripFigures &figures, int modelCode,
                      bool yearFirst)
{
    const qint64 interval = image.U32(Vxl::intervalOffset);
    const bool any = figures.records > 0;
    const QString format = yearFirst ? "yy/MM/dd hh:mm:ss" : "dd/MM/yy hh:mm:ss";
    return {StatusText(image.U8(Vxl::statusFlagsOffset), Surface::Paper),
            any ? PaddedSeconds(figures.seconds) : QString(),
            any ? FormatDuration(figures.withinSpecification, interval) : QString(),
            StartedTime(figures, image).toString(format),
            StoppedTime(modelCode, figures, image).toString(format),
            MemoryUsedText(figures, image)};
}

} // namespace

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
    const quint16 used = image.U16(Vxl::tripsUsedOffset);
    switch (row) {
    case Row::DeviceName:
        return image.Text(layout.deviceNameOffset);
    case Row::DeviceType:
        return layout.deviceType;
    case Row::SerialNumber:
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
        if (allowed != 0xFFFF)
            return QString::number(int(allowed) - int(used));
        return layout.translatedMultiple ? tr("Multiple") : QStringLiteral("Multiple");
    }
    case Row::TemperatureUnit:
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
        break; // the Data tab's alone
    }
    return QString();
}

QStringList CPdf::AlarmRows(const RecordImage &image, const ReportLayout &layout) const
{
    const bool humidity = layout.channel != 0;
    const int block = Vxl::temperatureBlock + (humidity ? layout.humidityShift : 0);
    const qint64 interval = image.U32(Vxl::intervalOffset);
    const char *levels[] = {QT_TR_NOOP("EH:"), QT_TR_NOOP("H:"), QT_TR_NOOP("L:"),
                            QT_TR_NOOP("EL:")};
    QStringList rows{Row({"[B]" + tr("Type:"), humidity ? tr("Hum.") : tr("Temp."),
                          tr("Consecutive"), tr("Total"), tr("Out of Spec.")})};
    for (int level = 0; level < 4; ++level) {
        using namespace ChannelBlock;
        if (!(image.U8(block + enable) & LevelBit(level))) {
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

QStringList CPdf::SummaryRows(const RecordImage &image, const ReportLayout &layout) const
{
    using namespace ChannelBlock;
    constexpr int block = Vxl::temperatureBlock;
    const TripCells trip = TripCellsOf(image, layout.trip, layout.family->modelCode, YearFirst());
    auto temperature = [&](int field) {
        const auto value = StatisticOf(layout.trip, image, block, field);
        return value ? TemperatureText(*value, state.settings.modeCelsius) + unit : QString();
    };
    QStringList rows{
        Row({tr("Maximum Temperature:"), temperature(maximum), tr("Status:"), trip.status}),
        Row({tr("Minimum Temperature:"), temperature(minimum), tr("Trip Duration:"),
             trip.duration}),
        Row({tr("Average Temperature:"), temperature(average), tr("Time within Spec:"),
             trip.withinSpec}),
        Row({tr("Mean Kinetic Temp:"), temperature(mkt), tr("Started Time:"), trip.started}),
        Row({tr("Active Bookmarks:"), QString::number(image.U8(layout.bookmarkOffset)),
             tr("Stopped Time:"), trip.stopped}),
        Row({tr("Started by:"), StartedByText(image.U8(Vxl::causeFlagsOffset), Surface::Paper),
             tr("Memory Used:"), trip.memory}),
    };
    const int dueAt = layout.dueDateOffset;
    const QDate due(2000 + image.U8(dueAt + 2), image.U8(dueAt + 1), image.U8(dueAt));
    const QString dueText = due.toString(YearFirst() ? "yyyy/MM/dd" : "dd/MM/yyyy");
    if (layout.family->dueBesideStop) {
        // An unset due date counts as due.
        const QString mark = !due.isValid() || due <= now().date() ? "[R][B]" : "";
        rows << Row({tr("Stopped by:"),
                     StoppedByText(image.U8(Vxl::causeFlagsOffset), Surface::Paper)}) +
                    (layout.calibrated
                         ? kBar + mark + tr("Calibration due:") + kBar + mark + dueText
                         : QString());
        return rows;
    }
    if (!layout.family->storedCalibration) {
        rows << Row({tr("Stopped by:"),
                     StoppedByText(image.U8(Vxl::causeFlagsOffset), Surface::Paper),
                     tr("File Created by:"), "Talverin Manager"});
        if (layout.calibrated) {
            const QString mark = due.isValid() && due <= now().date() ? "[R][B]" : "";
            rows << kBar + "|\t" + mark + tr("Calibration due:") + kBar + mark + dueText;
        }
        return rows;
    }
    rows << Row({tr("Stopped by:"), StoppedByText(image.U8(Vxl::causeFlagsOffset), Surface::Paper),
                 tr("Sensor Serial:"),
                 QString::asprintf("%08X%08X", image.U32(OTubImage::sensorId),
                                   image.U32(OTubImage::sensorId + 4))});
    rows << "Talverin Manager:\t\t\t\t\t\t|\t" TALVERIN_VERSION;
    // Day, month and year since 2000.
    const int day = OTubImage::calDate;
    const int year = OTubImage::calDate + 2;
    const int first = image.U8(YearFirst() ? year : day);
    const int last = image.U8(YearFirst() ? day : year);
    if (image.U8(OTubImage::calPoints) != 0)
        rows << " \t\t\t\t\t|\t|" + tr("Calibration Date:") + "\t\t\t|\t" +
                    QString::asprintf("%02d/%02d/%02d", first, image.U8(OTubImage::calDate + 1),
                                      last);
    return rows;
}

QStringList CPdf::HumiditySummaryRows(const RecordImage &image, const ReportLayout &layout) const
{
    using namespace ChannelBlock;
    const int block = Vxl::temperatureBlock + layout.humidityShift;
    const TripCells trip = TripCellsOf(image, layout.trip, layout.family->modelCode, YearFirst());
    auto humidity = [&](int field) {
        const auto value = StatisticOf(layout.trip, image, block, field);
        return value ? HundredthsText(*value) + "%" : QString();
    };
    const quint8 causes = image.U8(Vxl::causeFlagsOffset);
    return {
        Row({tr("Maximum Humidity:"), humidity(maximum), tr("Status:"), trip.status}),
        Row({tr("Minimum Humidity:"), humidity(minimum), tr("Trip Duration:"), trip.duration}),
        Row({tr("Average Humidity:"), humidity(average), tr("Time within Spec:"), trip.withinSpec}),
        Row({tr("Active Bookmarks:"), QString::number(image.U8(layout.bookmarkOffset)),
             tr("Started Time:"), trip.started}),
        Row({tr("Started by:"), StartedByText(causes, Surface::Paper), tr("Stopped Time:"),
             trip.stopped}),
        Row({tr("Stopped by:"), StoppedByText(causes, Surface::Paper), tr("Memory Used:"),
             trip.memory}),
    };
}
