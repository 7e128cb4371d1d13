#include "views/CTable.h"

#include "app/SettingsBits.h"
#include "hub/CMainApp.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Fahrenheit.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelTraits.h"
#include "loggers/VxlFile.h"
#include "report/RecordImage.h"
#include "report/RowTimeText.h"
#include "views/ReportSection.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTimeZone>
#include <charconv>
#include <cmath>
#include <limits>
#include <list>
#include <vector>

namespace {

const QString kPlaceholder = QStringLiteral("  -  ");
const QDateTime kElapsedBase(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);

// "%5.2f" of a value, as QString::asprintf gives it (negative zero as "0.00").
QString ValueText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("  nan");
    char digits[400];
    const std::to_chars_result end = std::to_chars(
        digits, digits + sizeof digits, value == 0 ? 0.0 : value, std::chars_format::fixed, 2);
    const int length = int(end.ptr - digits);
    const int padding = qMax(0, 5 - length);
    QString text(padding + length, QLatin1Char(' '));
    QChar *out = text.data() + padding;
    for (int i = 0; i < length; ++i)
        out[i] = QLatin1Char(digits[i]);
    return text;
}

// One shared single-entry list, copied by every black sample.
const QVector<QColor> &BlackColour()
{
    static const QVector<QColor> black{QColor(Qt::black)};
    return black;
}

bool IsBookmarkText(const QString &text)
{
    return text.startsWith(QLatin1String("-->"));
}

QString RawText(double value, quint32 mask)
{
    return QString::number(quint32(qint64(value)) & mask);
}

// Local times of a recording's samples: the UTC offsets of the start time's
// zone are read once for the whole span, not looked up per sample.
class SampleClock
{
public:
    SampleClock(const QDateTime &start, qint64 lastSecs) : valid(start.isValid())
    {
        if (!valid)
            return;
        offset = start.offsetFromUtc();
        if (start.timeSpec() == Qt::LocalTime || start.timeSpec() == Qt::TimeZone) {
            const QDateTime last = QDateTime::fromSecsSinceEpoch(lastSecs, Qt::UTC);
            for (const QTimeZone::OffsetData &change : start.timeZone().transitions(start, last))
                transitions.push_back({change.atUtc.toSecsSinceEpoch(), change.offsetFromUtc});
        }
    }

    // Sample times must not decrease from one call to the next.
    QDateTime At(qint64 secs)
    {
        if (!valid)
            return QDateTime();
        while (next < transitions.size() && transitions[next].first <= secs)
            offset = transitions[next++].second;
        return QDateTime::fromSecsSinceEpoch(secs, Qt::OffsetFromUTC, offset);
    }

private:
    bool valid;
    int offset = 0;
    std::vector<std::pair<qint64, int>> transitions;
    size_t next = 0;
};

// Texts and colours of one channel's values by the alarm limits of its channel.
class ValueRule
{
public:
    ValueRule(const LoggerRecord &record, const SettingsRecord &settings, int channel, bool raw,
              quint32 mask, bool temperature)
        : record(record), settings(settings), raw(raw), mask(mask)
    {
        const ChannelInfo &info = record.channelInfo[channel];
        enable = info.alarmEnable;
        // Limits are kept in degrees Celsius; compare in the unit of the values.
        auto display = [&](double limit) {
            return temperature && !settings.modeCelsius ? FahrenheitOf(limit) : limit;
        };
        limitHH = display(info.alarmHH);
        limitH = display(info.alarmH);
        limitL = display(info.alarmL);
        limitLL = display(info.alarmLL);
    }

    void Apply(DataSample &sample, int index, double value, bool marks) const
    {
        if (raw) {
            sample.texts << RawText(value, mask);
            sample.colours = BlackColour();
            return;
        }
        QString text = ValueText(value);
        if (marks && IsBookmark(index))
            text = "--> " + text + " <--";
        sample.texts << text;
        const QVector<QColor> *colour = &BlackColour();
        if (marks) {
            using namespace ChannelBlock;
            if ((enable & levelH) && value >= limitH)
                colour = &high;
            if ((enable & levelHH) && value >= limitHH)
                colour = &extraHigh;
            if ((enable & levelL) && value <= limitL)
                colour = &low;
            if ((enable & levelLL) && value <= limitLL)
                colour = &extraLow;
        }
        sample.colours = *colour;
    }

private:
    bool IsBookmark(int index) const
    {
        const int count = qMin<int>(record.bookmarkCount, 8);
        for (int b = 0; b < count; ++b) {
            if (record.bookmarks[b] == index)
                return true;
        }
        return false;
    }

    const LoggerRecord &record;
    const SettingsRecord &settings;
    bool raw;
    quint32 mask;
    quint16 enable = 0;
    double limitHH, limitH, limitL, limitLL;
    // One shared list per colour: samples copy it instead of building their own.
    const QVector<QColor> extraHigh{settings.alarmHHColor};
    const QVector<QColor> high{settings.alarmHColor};
    const QVector<QColor> low{settings.alarmLColor};
    const QVector<QColor> extraLow{settings.alarmLLColor};
};

quint32 FirstMask(int modelCode)
{
    return modelCode == CTakLcdMu::modelCode || modelCode == CoTub::modelCode ? 0xFFFF : 0x3FFF;
}

quint32 SecondMask(int modelCode)
{
    return modelCode == CoTub::modelCode ? 0xFFFF : 0x3FFF;
}

// The sample lists of one logger, with the sample times in seconds since 1970.
struct LoggerSamples
{
    std::vector<qint64> times;
    qint64 interval = 0;
};

// A data cell: its own text, and the alignment, font and brushes of its style,
// which every cell of that style shares instead of building them again. The
// text is served by data() rather than stored among the item's roles; the
// report table is neither editable nor draggable, so only data() reads it.
class DataCell : public QTableWidgetItem
{
public:
    DataCell(const QString &text, const QTableWidgetItem &style)
        : QTableWidgetItem(style), text(text)
    {
    }

    QVariant data(int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            const QVariant stored = QTableWidgetItem::data(role);
            return stored.isValid() ? stored : QVariant(text);
        }
        return QTableWidgetItem::data(role);
    }

    QTableWidgetItem *clone() const override { return new DataCell(*this); }

private:
    QString text;
};

class DataItems
{
public:
    DataItems(const QFont &bold, quint16 dataStatus) : bold(bold), dataStatus(dataStatus) {}

    QTableWidgetItem *Make(const QString &text, bool isBold) { return Make(text, isBold, nullptr); }
    QTableWidgetItem *Make(const QString &text, bool isBold, const QColor *colour)
    {
        return new DataCell(text, Prototype(isBold, colour));
    }

private:
    struct Style
    {
        bool bold;
        bool coloured;
        QColor colour;
        QTableWidgetItem item;
    };

    const QTableWidgetItem &Prototype(bool isBold, const QColor *colour)
    {
        const bool coloured = colour != nullptr;
        for (const Style &style : styles) {
            if (style.bold == isBold && style.coloured == coloured &&
                (!coloured || style.colour == *colour))
                return style.item;
        }
        styles.push_back({isBold, coloured, coloured ? *colour : QColor(), QTableWidgetItem()});
        QTableWidgetItem &item = styles.back().item;
        item.setTextAlignment(Qt::AlignCenter);
        if (isBold)
            item.setFont(bold);
        if (coloured)
            ColourItem(&item, *colour);
        return item;
    }

    void ColourItem(QTableWidgetItem *item, const QColor &colour) const
    {
        if (DataStatus::IsSet(dataStatus, DataStatus::ColourText)) {
            item->setForeground(QBrush(colour));
        } else if (DataStatus::IsSet(dataStatus, DataStatus::ColourBackground) &&
                   colour != QColor(Qt::black)) {
            item->setBackground(QBrush(colour));
            item->setForeground(QBrush(Qt::white));
        }
    }

    QFont bold;
    quint16 dataStatus;
    std::list<Style> styles;
};

// Fills the sample lists of a column record from its logger and keeps the logger's sample
// times; false when the logger holds no sample.
bool CollectSamples(const LoggerRecord &record, const SettingsRecord &settings, TableColumns &entry,
                    LoggerSamples &logger)
{
    const int wordsPerSample = qMax<quint32>(1, record.wordsPerSample);
    const QList<double> first = record.channelValues.value(0);
    const QList<double> second = record.channelValues.value(1);
    const int count = qMin(int(record.recordCount / wordsPerSample), first.size());
    if (count == 0)
        return false;
    const qint64 interval = record.interval;
    const bool raw = RecordImage(record).U8(Vxl::temperatureBlock + ChannelBlock::reached) &
                     ChannelBlock::rawCounts;
    const bool oTub = record.modelCode == CoTub::modelCode;
    const bool humidity = HasHumidity(record);
    entry.samples.clear();
    entry.samples2.clear();
    entry.samples3.clear();
    const ValueRule firstRule(record, settings, 0, raw, FirstMask(record.modelCode), true);
    const ValueRule secondRule(record, settings, 2, raw, SecondMask(record.modelCode), false);
    logger.interval = interval;
    logger.times.reserve(count);
    const qint64 start = record.startTime.toSecsSinceEpoch();
    SampleClock clock(record.startTime, start + (count - 1) * interval);
    entry.samples.reserve(count);
    for (int index = 0; index < count; ++index) {
        const qint64 offset = index * interval;
        DataSample sample;
        sample.time = clock.At(start + offset);
        sample.elapsed = kElapsedBase.addSecs(offset);
        logger.times.push_back(start + offset);
        if (humidity && index < second.size()) {
            DataSample humiditySample = sample;
            secondRule.Apply(humiditySample, index, second.at(index), true);
            entry.samples2 << humiditySample;
        } else if (oTub && index < second.size()) {
            DataSample probeSample = sample;
            probeSample.texts << (raw ? RawText(second.at(index), 0xFFFF)
                                      : ValueText(second.at(index)));
            probeSample.colours = BlackColour();
            entry.samples3 << probeSample;
        }
        firstRule.Apply(sample, index, first.at(index), true);
        entry.samples << sample;
    }
    return true;
}

// Merges the loggers' samples into data rows. By time, each row takes the earliest sample time
// not yet listed and the samples of the loggers taken then, the others showing a placeholder;
// by record number, row n takes sample n of every logger.
QList<DataRow> MergeRows(const QList<const LoggerRecord *> &records,
                         const QList<TableColumns> &columns,
                         const std::vector<LoggerSamples> &loggers, bool byRecord, bool twoChannels)
{
    const bool several = records.size() > 1;
    const QColor black(Qt::black);
    std::vector<int> nextSample(records.size(), 0);
    QList<DataRow> rows;
    qint64 firstRowTime = std::numeric_limits<qint64>::max();
    const qint64 lastInterval = loggers.back().interval;
    for (;;) {
        qint64 rowTime = std::numeric_limits<qint64>::max();
        int earliestLogger = -1;
        for (size_t logger = 0; logger < loggers.size(); ++logger) {
            const size_t index = size_t(nextSample[logger]);
            if (index < loggers[logger].times.size() && loggers[logger].times[index] < rowTime) {
                rowTime = loggers[logger].times[index];
                earliestLogger = int(logger);
            }
        }
        if (earliestLogger < 0)
            break;
        firstRowTime = qMin(firstRowTime, rowTime);
        DataRow dataRow;
        dataRow.texts.reserve(records.size());
        dataRow.colours.reserve(records.size());
        if (twoChannels) {
            dataRow.texts2.reserve(records.size());
            dataRow.colours2.reserve(records.size());
        }
        dataRow.time =
            columns.at(earliestLogger).samples.at(nextSample[size_t(earliestLogger)]).time;
        for (int logger = 0; logger < records.size(); ++logger) {
            const TableColumns &entry = columns.at(logger);
            const int index = nextSample[logger];
            const bool present = index < entry.samples.size();
            const bool contributes =
                present && (byRecord || loggers[logger].times[size_t(index)] == rowTime);
            if (contributes) {
                const DataSample &sample = entry.samples.at(index);
                dataRow.texts += sample.texts;
                dataRow.colours += sample.colours;
                const QList<DataSample> &secondChannel =
                    records.at(logger)->modelCode == CoTub::modelCode ? entry.samples3
                                                                      : entry.samples2;
                if (index < secondChannel.size()) {
                    dataRow.texts2 += secondChannel.at(index).texts;
                    dataRow.colours2 += secondChannel.at(index).colours;
                } else if (twoChannels) {
                    dataRow.texts2 << QString();
                    dataRow.colours2 << black;
                }
                if (!several)
                    dataRow.elapsed = sample.elapsed;
                else if (byRecord)
                    dataRow.elapsed = kElapsedBase.addSecs(index * lastInterval);
                else
                    dataRow.elapsed =
                        kElapsedBase.addSecs(loggers[logger].times[size_t(index)] - firstRowTime);
            } else {
                dataRow.texts << kPlaceholder;
                dataRow.colours << black;
                if (twoChannels) {
                    dataRow.texts2 << kPlaceholder;
                    dataRow.colours2 << black;
                }
            }
            if (contributes || byRecord)
                ++nextSample[logger];
        }
        rows << dataRow;
    }
    return rows;
}

// Writes the data rows from firstRow on, bookmarked values in bold; returns the row after them.
int WriteRows(QTableWidget *table, int firstRow, const QList<DataRow> &rows, DataItems &items,
              bool withoutTimes)
{
    table->setRowCount(firstRow + rows.size());
    const bool signalsWereBlocked = table->model()->blockSignals(true);
    for (int j = 0; j < rows.size(); ++j) {
        const DataRow &dataRow = rows.at(j);
        const int tableRow = firstRow + j;
        const bool boldRow = IsBookmarkText(dataRow.texts.value(0));
        table->setItem(tableRow, 0, items.Make(QString::number(j + 1), boldRow));
        table->setItem(tableRow, 1, items.Make(ElapsedText(dataRow.elapsed), boldRow));
        table->setItem(tableRow, 2,
                       items.Make(withoutTimes ? QString() : DateClockText(dataRow.time), boldRow));
        int column = 3;
        for (int k = 0; k < dataRow.texts.size(); ++k) {
            const bool boldCell = IsBookmarkText(dataRow.texts.at(k));
            table->setItem(tableRow, column++,
                           items.Make(dataRow.texts.at(k), boldCell, &dataRow.colours.at(k)));
            if (k < dataRow.texts2.size())
                table->setItem(tableRow, column++,
                               items.Make(dataRow.texts2.at(k), boldCell, &dataRow.colours2.at(k)));
        }
    }
    table->model()->blockSignals(signalsWereBlocked);
    if (!rows.isEmpty()) {
        QAbstractItemModel *model = table->model();
        emit model->dataChanged(model->index(firstRow, 0),
                                model->index(table->rowCount() - 1, table->columnCount() - 1));
    }
    return firstRow + rows.size();
}

} // namespace

int CTable::FillDataRows(QTableWidget *table, const QList<int> &selection, int row)
{
    const SettingsRecord &settings = parent->settings;
    const QList<const LoggerRecord *> records = Records(selection);
    const SectionLayout layout = SectionLayout::For(records);
    if (!layout.Listed() || columns.size() != records.size())
        return row;

    std::vector<LoggerSamples> loggers(records.size());
    for (int i = 0; i < records.size(); ++i) {
        if (!CollectSamples(*records.at(i), settings, columns[i], loggers[i]))
            return 0;
    }
    if (!DataStatus::IsSet(settings.dataStatus, DataStatus::AddData))
        return row;

    const QFont normal = ReportSection::Font("Courier New", 9, false);
    const QFont bold = ReportSection::Font("Courier New", 9, true);
    table->setFont(normal);
    table->verticalHeader()->setDefaultSectionSize(ReportSection::kRowHeight);
    table->setRowCount(qMax(table->rowCount(), row + 1));
    ReportSection::WriteTitle(table, row, tr("Data"), layout.FullWidth());

    const bool byRecord = DataStatus::IsSet(settings.dataStatus, DataStatus::SyncFirstRecord);
    dataRows = MergeRows(records, columns, loggers, byRecord, layout.stride == 2);
    if (!dataRows.isEmpty())
        dataRows.first().labels = columns.first().labels;
    DataItems items(bold, settings.dataStatus);
    return WriteRows(table, row + 1, dataRows, items, byRecord && records.size() > 1);
}
