#include "views/CTable.h"

#include "app/AppState.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/CoTub.h"
#include "loggers/LoggerFamily.h"
#include "loggers/LoggerRecord.h"
#include "loggers/OTubImage.h"
#include "loggers/TakLcdImage.h"
#include "loggers/TakLcdMuImage.h"
#include "loggers/VxlFile.h"
#include "report/DurationText.h"
#include "report/LoggerFigures.h"
#include "report/RecordImage.h"
#include "report/ValueText.h"
#include "views/ReportSection.h"

#include <QTableWidget>

namespace {

QString DateTimeText(const QDateTime &time)
{
    return time.toString("dd/MM/yy hh:mm:ss");
}

QString DayMonthYearText(const RecordImage &image, int offset)
{
    return QString::asprintf("%02d/%02d/20%02d", image.U8(offset), image.U8(offset + 1),
                             image.U8(offset + 2));
}

using ValueOf = ReportSection::RowValue;

} // namespace

int CTable::FillSummary(QTableWidget *table, const QList<int> &selection, int row)
{
    reportRows.clear();
    const QList<const LoggerRecord *> records = Records(selection);
    const SectionLayout layout = SectionLayout::For(records);
    const bool humidityLayout = ReportSection::AnyHumidity(records);
    const bool celsius = app.settings.modeCelsius;
    const QString unitT = TemperatureUnit();
    const QString unitH = humidityUnit;

    auto addRow = [&](const QString &label, const ValueOf &value, const ValueOf &second = {}) {
        reportRows << ReportSection::BuildRow(label, records, value, second);
    };
    auto trip = [](const LoggerRecord &record, const RecordImage &image) {
        return TripFiguresOf(record, image, record.wordsPerSample);
    };
    auto temperature = [&](int offset) {
        return ValueOf(
            [celsius, unitT, offset, trip](const LoggerRecord &record, const RecordImage &image) {
                const auto value =
                    StatisticOf(trip(record, image), image, Vxl::temperatureBlock, offset);
                return value ? TemperatureText(*value, celsius) + unitT : QString();
            });
    };
    auto humidity = [&](int offset) -> ValueOf {
        if (!humidityLayout)
            return {};
        return [unitH, offset, trip](const LoggerRecord &record, const RecordImage &image) {
            const auto value =
                StatisticOf(trip(record, image), image, HumidityBlock(record.modelCode), offset);
            return value ? HundredthsText(*value) + unitH : QString();
        };
    };
    auto ifRecorded = [trip](const ValueOf &value) {
        return ValueOf([value, trip](const LoggerRecord &record, const RecordImage &image) {
            return trip(record, image).records == 0 ? QString() : value(record, image);
        });
    };

    if (layout.Listed()) {
        addRow(tr("Maximum Temperature:"), temperature(ChannelBlock::maximum),
               humidity(ChannelBlock::maximum));
        addRow(tr("Minimum Temperature:"), temperature(ChannelBlock::minimum),
               humidity(ChannelBlock::minimum));
        addRow(tr("Average Temperature:"), temperature(ChannelBlock::average),
               humidity(ChannelBlock::average));
        addRow(tr("Mean Kinetic Temperature:"), temperature(ChannelBlock::mkt),
               humidityLayout
                   ? ValueOf([](const LoggerRecord &, const RecordImage &) { return QString(); })
                   : ValueOf());
        addRow(tr("Active Bookmarks:"), [](const LoggerRecord &, const RecordImage &image) {
            return QString::number(image.U8(image.Family()->bookmarkCount));
        });
        addRow(tr("Started by:"), [](const LoggerRecord &, const RecordImage &image) {
            return StartedByText(image.U8(Vxl::causeFlagsOffset), Surface::Screen);
        });
        addRow(tr("Stopped by:"), [](const LoggerRecord &, const RecordImage &image) {
            return StoppedByText(image.U8(Vxl::causeFlagsOffset), Surface::Screen);
        });
        addRow(tr("Status:"), [](const LoggerRecord &, const RecordImage &image) {
            return StatusText(image.U8(Vxl::statusFlagsOffset), Surface::Screen);
        });
        addRow(tr("Trip Duration:"),
               ifRecorded([trip](const LoggerRecord &record, const RecordImage &image) {
                   return FormatDurationShort(trip(record, image).seconds);
               }));
        addRow(tr("Time within Specifications:"),
               ifRecorded([trip](const LoggerRecord &record, const RecordImage &image) {
                   return FormatDuration(trip(record, image).withinSpecification,
                                         image.U32(Vxl::intervalOffset));
               }));
        addRow(tr("Started Time:"), [trip](const LoggerRecord &record, const RecordImage &image) {
            return DateTimeText(StartedTime(trip(record, image), image));
        });
        addRow(tr("Stopped Time:"), [trip](const LoggerRecord &record, const RecordImage &image) {
            return DateTimeText(StoppedTime(record.modelCode, trip(record, image), image));
        });
        addRow(tr("Memory Used:"), [trip](const LoggerRecord &record, const RecordImage &image) {
            return MemoryUsedText(trip(record, image), image);
        });
        addRow(tr("Downloaded at:"), [](const LoggerRecord &record, const RecordImage &) {
            const QDateTime downloaded = DownloadTime(record);
            return DateTimeText(downloaded.isValid() ? downloaded : QDateTime::currentDateTime());
        });
        if (layout.family->storedCalibration) {
            auto oTubOnly = [](const ValueOf &value) {
                return ValueOf([value](const LoggerRecord &record, const RecordImage &image) {
                    return record.modelCode == CoTub::modelCode ? value(record, image) : QString();
                });
            };
            addRow(tr("Sensor Serial:"),
                   oTubOnly([](const LoggerRecord &, const RecordImage &image) {
                       return QString::asprintf("%08X%08X", image.U32(OTubImage::sensorId),
                                                image.U32(OTubImage::sensorId + 4));
                   }));
            addRow(tr("Calibration Date:"),
                   oTubOnly([](const LoggerRecord &, const RecordImage &image) {
                       return DayMonthYearText(image, OTubImage::calDate);
                   }));
            addRow(tr("Calibration Due:"),
                   oTubOnly([](const LoggerRecord &, const RecordImage &image) {
                       return DayMonthYearText(image, OTubImage::calDue);
                   }));
            addRow(tr("Odometer:"), oTubOnly([](const LoggerRecord &, const RecordImage &image) {
                       return FormatDuration(image.U32(OTubImage::odometer), 60);
                   }));
        }
    }

    ReportSection::Prepare(table, row, reportRows.size(), true);
    ReportSection::WriteTitle(table, row, tr("Summary / Statistics"),
                              layout.Listed() ? layout.FullWidth() : 0);
    ReportSection::WriteRows(table, row + 1, reportRows, layout);
    return row + 1 + reportRows.size();
}
