/*
 * Fills the separate statistics table: one row for each selected logger that can be found, with
 * its serial number, four temperature statistics (maximum, minimum, average and mean kinetic) and
 * three humidity statistics. It first builds four ReportRows of unit-suffixed texts, one entry per
 * logger. It then removes the units from the cells, because the column headers carry them. Values
 * come from the image's trip statistics when several loggers are selected and for the mean kinetic
 * temperature. Otherwise they come from the record's range indexes into its channel values.
 */
#include "views/CTable.h"

#include "app/AppState.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Families.h"
#include "loggers/LoggerRecord.h"
#include "report/LoggerFigures.h"
#include "report/RecordImage.h"
#include "report/ValueText.h"
#include "views/ReportSection.h"
#include "views/TableBox.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

// The height limit passed to FitTableBox.
constexpr int kMaximumHeight = 128;

// A range value of one channel at a sample index; empty for an index out of the curve.
QString RangeText(const LoggerRecord &record, int channel, int index)
{
    // A channel missing from channelValues gives an empty list; that, or an index of -1 or past
    // the end, gives an empty text.
    const QList<double> values = record.channelValues.value(channel);
    if (index < 0 || index >= values.size())
        return QString();
    return DecimalText(values.at(index));
}

// Removes the unit suffix if present; text without it, including empty text, is returned
// unchanged.
QString Bare(const QString &text, const QString &unit)
{
    return text.endsWith(unit) ? text.left(text.size() - unit.size()) : text;
}

} // namespace

void CTable::FillStatistics(QTableWidget *table, const QList<int> &selection)
{
    if (!app.settings.showStatisticsTable)
        return;
    // No logger: an empty table, as a window started without one shows it.
    if (app.loggers.isEmpty()) {
        // Both the contents and the dimensions are reset, so the table from the last selection
        // does not remain.
        table->clear();
        table->setRowCount(0);
        table->setColumnCount(0);
        return;
    }
    QList<const LoggerRecord *> records;
    // Selection indexes that Record does not resolve are dropped, so records can be shorter than
    // selection.
    for (int index : selection) {
        if (const LoggerRecord *record = Record(index))
            records << record;
    }
    // Counts the selection, not the records found, so this can be true even when only one record
    // was found.
    const bool several = selection.size() > 1;
    const QString uT = TemperatureUnit();
    const QString uH = humidityUnit;

    reportRows.clear();
    const char *const labels[4] = {QT_TRANSLATE_NOOP("CTable", "Maximum Temperature:"),
                                   QT_TRANSLATE_NOOP("CTable", "Minimum Temperature:"),
                                   QT_TRANSLATE_NOOP("CTable", "Average Temperature:"),
                                   QT_TRANSLATE_NOOP("CTable", "Mean Kinetic Temperature:")};
    // In step with labels: row r reads the statistic at imageWords[r].
    const int imageWords[4] = {ChannelBlock::maximum, ChannelBlock::minimum, ChannelBlock::average,
                               ChannelBlock::mkt};
    for (int r = 0; r < 4; ++r) {
        ReportRow row;
        row.label = tr(labels[r]);
        for (const LoggerRecord *record : records) {
            QString first, second;
            // A logger that is not listed still adds empty texts, so entry i of each row stays
            // aligned with records.at(i).
            if (IsListed(*record)) {
                const RecordImage image(*record);
                const int block = Vxl::temperatureBlock;
                const int humidityBlock = HumidityBlock(record->modelCode);
                // Humidity has no mean kinetic value, so only the first three rows get one.
                const bool humidity = HasHumidity(*record) && r < 3;
                if (several || r == 3) {
                    const TripFigures trip = TripFiguresOf(*record, image, record->wordsPerSample);
                    if (const auto value = StatisticOf(trip, image, block, imageWords[r]))
                        first = TemperatureText(*value, app.settings.modeCelsius) + uT;
                    const auto humidityValue =
                        StatisticOf(trip, image, humidityBlock, imageWords[r]);
                    if (humidity && humidityValue)
                        second = HundredthsText(*humidityValue) + uH;
                } else {
                    // For the average row, index 2 is used only as a test that a range exists:
                    // maxIndex for temperature and rangeMinIndex2 for humidity. The value itself
                    // comes from rangeAvg1 or rangeAvg2.
                    const int maxIndex = record->rangeMaxIndex1;
                    const int indexes1[3] = {maxIndex, record->rangeMinIndex1, maxIndex};
                    const int indexes2[3] = {record->rangeMaxIndex2, record->rangeMinIndex2,
                                             record->rangeMinIndex2};
                    if (r < 2)
                        first = RangeText(*record, 0, indexes1[r]);
                    else if (maxIndex >= 0)
                        first = DecimalText(record->rangeAvg1);
                    if (!first.isEmpty())
                        first += uT;
                    if (humidity && r < 2)
                        second = RangeText(*record, 1, indexes2[r]);
                    else if (humidity && indexes2[r] >= 0)
                        second = DecimalText(record->rangeAvg2);
                    if (!second.isEmpty())
                        second += uH;
                }
            }
            row.values << first;
            row.values2 << second;
        }
        reportRows << row;
    }

    const QFont font = ReportSection::Font("Courier New", 9, true);
    table->clearContents();
    table->clear();
    table->setColumnCount(8);
    // The headers carry the units, which is why each cell is stripped of them below.
    table->setHorizontalHeaderLabels({"#", "Max.T." + uT, "Min.T." + uT, "Avg.T." + uT, "MKT" + uT,
                                      "Max.H." + uH, "Min.H." + uH, "Avg.H." + uH});
    table->setRowCount(records.size());
    table->setFont(font);
    table->verticalHeader()->setDefaultSectionSize(ReportSection::kRowHeight);
    auto put = [&](int row, int column, const QString &text) {
        QTableWidgetItem *item = ReportSection::NewItem(text, Qt::AlignCenter);
        item->setFont(font);
        table->setItem(row, column, item);
    };
    for (int i = 0; i < records.size(); ++i) {
        put(i, 0, records.at(i)->serial);
        for (int r = 0; r < 4; ++r)
            put(i, 1 + r, Bare(reportRows.at(r).values.at(i), uT));
        for (int r = 0; r < 3; ++r)
            put(i, 5 + r, Bare(reportRows.at(r).values2.at(i), uH));
    }
    FitTableBox(table, kMaximumHeight);
}
