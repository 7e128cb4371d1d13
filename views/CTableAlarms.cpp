/*
 * Fills the alarms section of the report table for the selected loggers. For each of the four
 * levels it builds four rows: the threshold, the consecutive delay, the total delay and the time
 * out of specification, with one value per logger and a second value per logger when any of them
 * has a humidity channel. A Block finds one channel's bytes inside a logger's RecordImage by
 * adding field offsets to a base offset, and FillAlarms reads every value through it. After the
 * rows are written, the out-of-specification cells take their level's alarm colour and the title
 * row gets a status LED for each logger that has recorded.
 */
#include "views/CTable.h"

#include "app/AppState.h"
#include "app/SettingsBits.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/LoggerFamily.h"
#include "loggers/LoggerRecord.h"
#include "loggers/VxlFile.h"
#include "report/DurationText.h"
#include "report/RecordImage.h"
#include "report/ValueText.h"
#include "views/ReportSection.h"

#include <QTableWidget>

namespace {

// Four rows are pushed per level, and the colouring loop turns a row index back into its level as
// r / kRowsPerLevel, so this value must match that count; for example r = 7 gives level 1 (High).
constexpr int kRowsPerLevel = 4;

// Per level Extra High, High, Low, Extra Low: alarm, consecutive delay, total
// delay and out-of-specification labels.
const char *const kLabels[4][kRowsPerLevel] = {
    {QT_TRANSLATE_NOOP("CTable", "Extra High Alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Extra High Consecutive delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Extra High Total delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Extra High Out of Specification:")},
    {QT_TRANSLATE_NOOP("CTable", "High Alarm:"),
     QT_TRANSLATE_NOOP("CTable", "High Consecutive delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "High Total delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "High Out of Specification:")},
    {QT_TRANSLATE_NOOP("CTable", "Low Alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Low Consecutive delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Low Total delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Low Out of Specification:")},
    {QT_TRANSLATE_NOOP("CTable", "Extra Low Alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Extra Low Consecutive delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Extra Low Total delay before alarm:"),
     QT_TRANSLATE_NOOP("CTable", "Extra Low Out of Specification:")},
};

// One channel block of one logger, absent for a logger without that channel.
struct Block
{
    // Points into the images list local to FillAlarms, so a Block is only valid while that method
    // runs; null stands for a logger without this channel.
    const RecordImage *image = nullptr;
    // Offset of the channel block within the image; every field offset is added to it.
    int base = 0;

    bool Present() const { return image != nullptr; }
    // Tests the level's bit in the enable byte; an absent block is never enabled.
    bool Enabled(int level) const
    {
        return Present() &&
               (image->U8(base + ChannelBlock::enable) & ChannelBlock::LevelBit(level));
    }
    // Tests the same level bit in the reached byte, which is set when the level was reached.
    bool Reached(int level) const
    {
        return Present() &&
               (image->U8(base + ChannelBlock::reached) & ChannelBlock::LevelBit(level));
    }
    // Thresholds are signed 16-bit values two bytes apart in level order, so level 2 is read at
    // base + thresholds + 4. Presence is not checked, so callers test Enabled first.
    qint16 Threshold(int level) const
    {
        return image->I16(base + ChannelBlock::thresholds + 2 * level);
    }
    // first selects one counter array (consecutive delays, total delays or level counters); each
    // level's 16-bit count sits at 2 * level within it.
    quint16 Count(int first, int level) const { return image->U16(base + first + 2 * level); }
    // Packs the enable byte into the low byte and the reached byte into the high byte. For
    // example, enable 5 and reached 1 give 5 + 256 = 261, and the LED code / 256 gets back the
    // reached byte 1.
    qint32 Status() const
    {
        return image->U8(base + ChannelBlock::enable) +
               256 * image->U8(base + ChannelBlock::reached);
    }
};

// Levels 0 to 3 map to the extra high, high, low and extra low colours; any other level falls
// through to the extra low colour.
QColor LevelColour(const SettingsRecord &settings, int level)
{
    switch (level) {
    case 0:
        return settings.alarmHHColor;
    case 1:
        return settings.alarmHColor;
    case 2:
        return settings.alarmLColor;
    default:
        return settings.alarmLLColor;
    }
}

// The text-colour setting wins over the background setting; with neither set, the item keeps its
// default brushes.
void Colour(QTableWidgetItem *item, const QColor &colour, quint16 dataStatus)
{
    if (DataStatus::IsSet(dataStatus, DataStatus::ColourText)) {
        item->setForeground(QBrush(colour));
        item->setBackground(QBrush(Qt::white));
    } else if (DataStatus::IsSet(dataStatus, DataStatus::ColourBackground)) {
        item->setForeground(QBrush(Qt::white));
        item->setBackground(QBrush(colour));
    }
}

} // namespace

int CTable::FillAlarms(QTableWidget *table, const QList<int> &selection, int row)
{
    // reportRows is a member that the colouring and LED passes below read back, so rows from an
    // earlier fill must not remain.
    reportRows.clear();
    const QList<const LoggerRecord *> records = Records(selection);
    const SectionLayout layout = SectionLayout::For(records);
    const bool humidityLayout = ReportSection::AnyHumidity(records);
    const QString notSet = tr("not set");

    // The list is filled completely before any Block takes an address in it and is not changed
    // afterwards, so those pointers stay in use only until this method returns.
    QList<RecordImage> images;
    for (const LoggerRecord *record : records)
        images << RecordImage(*record);
    QList<Block> temperature, humidity;
    QList<qint64> intervals;
    for (int k = 0; k < records.size(); ++k) {
        temperature << Block{&images.at(k), Vxl::temperatureBlock};
        // Loggers without humidity get an empty Block, so index k means the same logger in
        // records, temperature, humidity and intervals.
        humidity << (HasHumidity(*records.at(k))
                         ? Block{&images.at(k), HumidityBlock(records.at(k)->modelCode)}
                         : Block{});
        // The sampling interval of each logger, which FormatDuration takes along with every delay
        // or level count.
        intervals << images.at(k).U32(Vxl::intervalOffset);
    }

    // When the layout is not listed, no rows are built, and only the title and the closing line
    // are written.
    for (int level = 0; layout.Listed() && level < 4; ++level) {
        ReportRow alarm, consecutive, total, outOfSpec;
        alarm.label = tr(kLabels[level][0]);
        consecutive.label = tr(kLabels[level][1]);
        total.label = tr(kLabels[level][2]);
        outOfSpec.label = tr(kLabels[level][3]);
        // Only the out-of-specification row gets a non-zero mark, the bit of its level (level 2
        // gives 4), and the colouring pass skips rows whose mark is 0.
        outOfSpec.marks = quint8(1 << level);
        for (int k = 0; k < records.size(); ++k) {
            const Block &t = temperature.at(k);
            alarm.values << (t.Enabled(level)
                                 ? TemperatureText(t.Threshold(level), app.settings.modeCelsius) +
                                       TemperatureUnit()
                                 : notSet);
            // values2 is filled only for a humidity layout; a logger without humidity shows "not
            // set" there, because an empty Block is never enabled.
            if (humidityLayout) {
                const Block &h = humidity.at(k);
                alarm.values2 << (h.Enabled(level)
                                      ? HundredthsText(h.Threshold(level)) + humidityUnit
                                      : notSet);
            }
            // The status codes are kept only on the first row (Extra High Alarm), which the LED
            // pass reads as reportRows.first(); -1 marks a missing humidity channel, and the LED
            // pass skips it.
            if (level == 0) {
                alarm.codes << t.Status();
                alarm.codes2 << (humidity.at(k).Present() ? humidity.at(k).Status() : -1);
            }
        }
        // For a family that blanks unset delays, a single "not set" threshold among the loggers
        // blanks this level's delay cells for every logger, not just that logger's.
        const bool blankTemperatureDelays =
            layout.family->blanksUnsetDelays && alarm.values.contains(notSet);
        const bool blankHumidityDelays =
            layout.family->blanksUnsetDelays && alarm.values2.contains(notSet);
        // Gives an empty cell when blanked, "not set" when the level is disabled, and otherwise
        // the count at first for this level, formatted with the logger's interval.
        auto delay = [&](const Block &block, int first, int k, bool blank) {
            if (blank)
                return QString();
            if (!block.Enabled(level))
                return notSet;
            return FormatDuration(block.Count(first, level), intervals.at(k));
        };
        // Time out of specification is shown only for a level that was reached, taken from the
        // level counters; otherwise the cell is empty.
        auto overTime = [&](const Block &block, int k) {
            return block.Reached(level)
                       ? FormatDuration(block.Count(ChannelBlock::levelCounters, level),
                                        intervals.at(k))
                       : QString();
        };
        for (int k = 0; k < records.size(); ++k) {
            consecutive.values << delay(temperature.at(k), ChannelBlock::consecutiveDelays, k,
                                        blankTemperatureDelays);
            total.values << delay(temperature.at(k), ChannelBlock::totalDelays, k,
                                  blankTemperatureDelays);
            outOfSpec.values << overTime(temperature.at(k), k);
            if (humidityLayout) {
                consecutive.values2 << delay(humidity.at(k), ChannelBlock::consecutiveDelays, k,
                                             blankHumidityDelays);
                total.values2 << delay(humidity.at(k), ChannelBlock::totalDelays, k,
                                       blankHumidityDelays);
                outOfSpec.values2 << overTime(humidity.at(k), k);
            }
        }
        // This order matches the label columns of kLabels and the r / kRowsPerLevel mapping used
        // when colouring.
        reportRows << alarm << consecutive << total << outOfSpec;
    }

    ReportSection::Prepare(table, row, reportRows.size(), false);
    ReportSection::WriteTitle(table, row, tr("Alarms (Time above / below Alarms)"), 3);
    ReportSection::WriteRows(table, row + 1, reportRows, layout);

    const SettingsRecord &settings = app.settings;
    for (int r = 0; r < reportRows.size(); ++r) {
        const ReportRow &reportRow = reportRows.at(r);
        if (reportRow.marks == 0)
            continue;
        // Only out-of-specification rows get this far, so r is 3, 7, 11 or 15, giving levels 0 to
        // 3.
        const int level = r / kRowsPerLevel;
        // Starts at column 3; empty cells, such as those of an unreached level, stay uncoloured.
        for (int column = 3; column < table->columnCount(); ++column) {
            QTableWidgetItem *item = table->item(row + 1 + r, column);
            if (item != nullptr && !item->text().isEmpty())
                Colour(item, LevelColour(settings, level), settings.dataStatus);
        }
    }

    // The LEDs go on the title row, one per logger column, and for humidity one more in the next
    // column.
    if (!reportRows.isEmpty()) {
        const ReportRow &first = reportRows.first();
        auto led = [&](qint32 code, int column) {
            QTableWidgetItem *item = ReportSection::NewItem(QString());
            // code / 256 takes the reached byte from the packed status.
            item->setData(Qt::DecorationRole, app.LedPicture(code / 256));
            table->setItem(row, column, item);
        };
        for (int k = 0; k < records.size(); ++k) {
            // A logger with no recorded samples gets no LED.
            if (records.at(k)->recordCount == 0)
                continue;
            led(first.codes.at(k), layout.ValueColumn(k));
            if (first.codes2.at(k) >= 0)
                led(first.codes2.at(k), layout.ValueColumn(k) + 1);
        }
    }

    // The closing line follows the last report row, and the caller continues at the row after it.
    const int closing = row + 1 + reportRows.size();
    // An unlisted layout passes 0 here, as it does for the title width elsewhere.
    ReportSection::WriteClosing(table, closing, layout.Listed() ? 3 + layout.stride : 0);
    return closing + 1;
}
