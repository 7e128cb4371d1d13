#include "views/CTable.h"

#include "hub/CMainApp.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Fahrenheit.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelTraits.h"
#include "loggers/TakLcdImage.h"
#include "loggers/TakLcdMuImage.h"
#include "loggers/TakMuImage.h"
#include "loggers/VxlFile.h"
#include "report/DurationText.h"
#include "report/LoggerFigures.h"
#include "report/RecordImage.h"
#include "views/ReportSection.h"

#include <QTableWidget>

namespace {

// Where a family keeps the fields of this section; -1: the family has none.
struct ConfigOffsets
{
    int description, firmwareLetter, timeZone, battery;
    int humidityRange, calibrationDue;
};

ConfigOffsets OffsetsOf(int modelCode)
{
    switch (modelCode) {
    case CTakLcd::modelCode: {
        using namespace TakLcdImage;
        return {-1, firmwareLetter, utcOffsetCode, battery, -1, -1};
    }
    case CTakLcdMu::modelCode: {
        using namespace TakLcdMuImage;
        return {description,
                firmwareLetter,
                utcOffsetCode,
                battery,
                humidityBlock + ChannelBlock::rangeLow,
                calDue};
    }
    case CTakMu::modelCode: {
        using namespace TakMuImage;
        return {description,
                firmwareLetter,
                utcOffsetCode,
                battery,
                humidityBlock + ChannelBlock::rangeLow,
                calDue};
    }
    default: // oTub
        return {-1, OTubImage::firmwareLetter, OTubImage::utcOffsetCode, OTubImage::battery, -1,
                -1};
    }
}

constexpr int kFirstEnableByte = Vxl::temperatureBlock + ChannelBlock::enable;
const char *const kProgrammedTimeFormat = "dd/MM/yy hh:mm";

int ToDisplayUnit(int celsius, bool modeCelsius)
{
    return modeCelsius ? celsius : WholeFahrenheitOf(celsius);
}

// Seconds of the recording: from the first to the last sample, or the oTub's configured
// duration; -1 when the layout byte of a humidity family gives no words per sample.
qint64 RecordingSeconds(const LoggerRecord &record, const RecordImage &image)
{
    switch (record.modelCode) {
    case CTakLcd::modelCode:
        return TripFiguresOf(record, image, 1).seconds;
    case CoTub::modelCode:
        return qint64(image.U32(Vxl::stopDelayOffset)) * image.U32(Vxl::intervalOffset);
    default: {
        const int wordsPerSample = int(CTakLcdMu::WordsPerSample(image.U8(Vxl::layoutOffset)));
        return wordsPerSample == 0 ? -1 : TripFiguresOf(record, image, wordsPerSample).seconds;
    }
    }
}

QString DueDateText(const LoggerRecord &record, const RecordImage &image)
{
    const int offset = OffsetsOf(record.modelCode).calibrationDue;
    if (offset < 0)
        return QString();
    const QDate due(2000 + image.U8(offset + 2), image.U8(offset + 1), image.U8(offset));
    return due.isValid() ? due.toString("dd/MM/yyyy") : QString();
}

bool ShowsDueDate(const LoggerRecord &last)
{
    const int offset = OffsetsOf(last.modelCode).calibrationDue;
    if (offset < 0)
        return false;
    const RecordImage image(last);
    return image.U8(offset + 2) != 0 &&
           !(image.U8(kFirstEnableByte) & ChannelBlock::noCalibrationEntry);
}

using ValueOf = ReportSection::RowValue;

} // namespace

int CTable::FillConfig(QTableWidget *table, const QList<int> &selection, int row)
{
    reportRows.clear();
    const QList<const LoggerRecord *> records = Records(selection);
    const SectionLayout layout = SectionLayout::For(records);
    const bool celsius = app.settings.modeCelsius;
    const QString unit = TemperatureUnit();
    const bool humidityLayout = ReportSection::AnyHumidity(records);

    auto identity = [](int IdentityFields::*member) {
        return ValueOf([member](const LoggerRecord &record, const RecordImage &image) {
            const int offset = IdentityOf(record.modelCode).*member;
            return offset < 0 ? QString() : image.Text(offset);
        });
    };
    auto addRow = [&](const QString &label, const ValueOf &value, const ValueOf &second = {}) {
        reportRows << ReportSection::BuildRow(label, records, value, second);
    };

    if (layout.Listed()) {
        const int model = layout.model;
        addRow(tr("Device Name:"), identity(&IdentityFields::deviceName));
        addRow(tr("Serial Number:"), identity(&IdentityFields::serial));
        addRow(tr("Time Zone:"), [](const LoggerRecord &record, const RecordImage &image) {
            return TimeZoneText(image.U8(OffsetsOf(record.modelCode).timeZone), Surface::Screen);
        });
        addRow(tr("Firmware Version:"), [](const LoggerRecord &record, const RecordImage &image) {
            return QString::asprintf("%d.%02d%c", image.U8(Vxl::firmwareMajorOffset),
                                     image.U8(Vxl::firmwareMinorOffset),
                                     image.U8(OffsetsOf(record.modelCode).firmwareLetter));
        });
        if (IsHumidityFamily(model))
            addRow(tr("Description:"), [](const LoggerRecord &record, const RecordImage &image) {
                const int offset = OffsetsOf(record.modelCode).description;
                return offset < 0 ? QString() : image.Description(offset);
            });
        addRow(tr("Trip Number:"), [](const LoggerRecord &, const RecordImage &image) {
            return QString::number(image.U16(Vxl::tripsUsedOffset));
        });
        addRow(tr("Trips Remaining:"), [](const LoggerRecord &, const RecordImage &image) {
            const quint16 allowed = image.U16(Vxl::tripsAllowedOffset);
            if (allowed == 0xFFFF)
                return tr("Multiple:");
            return QString::number(int(allowed) - int(image.U16(Vxl::tripsUsedOffset)));
        });
        const ValueOf temperatureUnitText = [celsius](const LoggerRecord &, const RecordImage &) {
            return TemperatureUnitText(celsius, Surface::Screen);
        };
        const ValueOf temperatureRange = [celsius, unit](const LoggerRecord &,
                                                         const RecordImage &image) {
            using namespace ChannelBlock;
            const int block = Vxl::temperatureBlock;
            return QString::asprintf("%d to +%d",
                                     ToDisplayUnit(image.I16(block + rangeLow), celsius),
                                     ToDisplayUnit(image.I16(block + rangeHigh), celsius)) +
                   unit;
        };
        if (humidityLayout) {
            addRow(tr("Temp. Unit:") + " / " + tr("Hum. Unit:"), temperatureUnitText,
                   [](const LoggerRecord &, const RecordImage &) { return tr("%R.H."); });
            addRow(tr("Temp. Range:") + " / " + tr("Hum. Range:"), temperatureRange,
                   [](const LoggerRecord &record, const RecordImage &image) {
                       const int offset = OffsetsOf(record.modelCode).humidityRange;
                       return QString::asprintf("%d to %d%%R.H.", image.I16(offset),
                                                image.I16(offset + 2));
                   });
        } else {
            addRow(tr("Temp. Unit:"), temperatureUnitText);
            addRow(tr("Temp. Range:"), temperatureRange);
        }
        addRow(tr("Battery:"), [](const LoggerRecord &record, const RecordImage &image) {
            return BatteryText(record.modelCode, image.U16(OffsetsOf(record.modelCode).battery));
        });
        addRow(tr("Total Records:"), [](const LoggerRecord &record, const RecordImage &image) {
            return QString::number(TripFiguresOf(record, image, record.wordsPerSample).records);
        });
        addRow(tr("Sampling Rate:"), [](const LoggerRecord &, const RecordImage &image) {
            return DurationText(image.U32(Vxl::intervalOffset));
        });
        addRow(tr("Start Delay:"), [](const LoggerRecord &, const RecordImage &image) {
            return DurationText(image.U32(Vxl::startDelayOffset));
        });
        addRow(tr("Start Time:"), [](const LoggerRecord &, const RecordImage &image) {
            return ProgrammedStartText(image, kProgrammedTimeFormat, Surface::Screen);
        });
        addRow(tr("Stop Time:"), [](const LoggerRecord &, const RecordImage &image) {
            return ProgrammedStopText(image, kProgrammedTimeFormat, Surface::Screen);
        });
        addRow(tr("Recording Duration:"), [](const LoggerRecord &record, const RecordImage &image) {
            const qint64 seconds = RecordingSeconds(record, image);
            return seconds < 0 ? QString() : LongDurationText(seconds);
        });
        if (IsHumidityFamily(model) && ShowsDueDate(*records.last()))
            addRow(tr("Calibration Due:"), DueDateText);
    }

    ReportSection::Prepare(table, row, reportRows.size(), true);
    ReportSection::WriteTitle(table, row, tr("Specification & Configuration"),
                              layout.Listed() ? layout.FullWidth() : 0);
    ReportSection::WriteRows(table, row + 1, reportRows, layout);
    const int closing = row + 1 + reportRows.size();
    ReportSection::WriteClosing(table, closing, layout.Listed() ? 3 + layout.stride : 0);
    return closing + 1;
}
