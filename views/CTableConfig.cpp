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
#include "views/ReportSection.h"

#include <QTableWidget>

namespace {

// The description and due date that this section shows only of a humidity family; -1 for any
// other.
int HumidityFamilyField(const LoggerRecord &record, int LoggerFamily::*field)
{
    const LoggerFamily *family = FamilyOf(record.modelCode);
    return family != nullptr && family->humidity ? family->*field : -1;
}

int DescriptionOffset(const LoggerRecord &record)
{
    const LoggerFamily *family = FamilyOf(record.modelCode);
    return family != nullptr && family->humidity ? family->description.offset : -1;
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
    const LoggerFamily *family = image.Family();
    if (family->secondSensor)
        return qint64(image.U32(Vxl::stopDelayOffset)) * image.U32(Vxl::intervalOffset);
    if (!family->humidity)
        return TripFiguresOf(record, image, 1).seconds;
    const int wordsPerSample = int(CTakLcdMu::WordsPerSample(image.U8(Vxl::layoutOffset)));
    return wordsPerSample == 0 ? -1 : TripFiguresOf(record, image, wordsPerSample).seconds;
}

QString DueDateText(const LoggerRecord &record, const RecordImage &image)
{
    const int offset = HumidityFamilyField(record, &LoggerFamily::calDue);
    if (offset < 0)
        return QString();
    const QDate due(2000 + image.U8(offset + 2), image.U8(offset + 1), image.U8(offset));
    return due.isValid() ? due.toString("dd/MM/yyyy") : QString();
}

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

} // namespace

int CTable::FillConfig(QTableWidget *table, const QList<int> &selection, int row)
{
    reportRows.clear();
    const QList<const LoggerRecord *> records = Records(selection);
    const SectionLayout layout = SectionLayout::For(records);
    const bool celsius = app.settings.modeCelsius;
    const QString unit = TemperatureUnit();
    const bool humidityLayout = ReportSection::AnyHumidity(records);

    auto identity = [](TextField LoggerFamily::*member) {
        return ValueOf([member](const LoggerRecord &, const RecordImage &image) {
            const LoggerFamily *family = image.Family();
            return family == nullptr ? QString() : image.Text((family->*member).offset);
        });
    };
    auto addRow = [&](const QString &label, const ValueOf &value, const ValueOf &second = {}) {
        reportRows << ReportSection::BuildRow(label, records, value, second);
    };

    if (layout.Listed()) {
        addRow(tr("Device Name:"), identity(&LoggerFamily::deviceName));
        addRow(tr("Serial Number:"), identity(&LoggerFamily::serial));
        addRow(tr("Time Zone:"), [](const LoggerRecord &, const RecordImage &image) {
            return TimeZoneText(image.U8(image.Family()->utcOffsetCode), Surface::Screen);
        });
        addRow(tr("Firmware Version:"), [](const LoggerRecord &, const RecordImage &image) {
            return VxlFile::FirmwareText(image.U8(Vxl::firmwareMajorOffset),
                                         image.U8(Vxl::firmwareMinorOffset),
                                         image.U8(image.Family()->firmwareLetter));
        });
        if (layout.family->humidity)
            addRow(tr("Description:"), [](const LoggerRecord &record, const RecordImage &image) {
                const int offset = DescriptionOffset(record);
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
                       const int offset = HumidityBlock(record.modelCode) + ChannelBlock::rangeLow;
                       return QString::asprintf("%d to %d%%R.H.", image.I16(offset),
                                                image.I16(offset + 2));
                   });
        } else {
            addRow(tr("Temp. Unit:"), temperatureUnitText);
            addRow(tr("Temp. Range:"), temperatureRange);
        }
        addRow(tr("Battery:"),
               [](const LoggerRecord &, const RecordImage &image) { return BatteryText(image); });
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
        if (layout.family->humidity && ShowsDueDate(*records.last()))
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
