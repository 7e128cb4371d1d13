#include "views/CTable.h"

#include "app/CMainApp.h"
#include "loggers/LoggerRecord.h"
#include "views/RecordImage.h"
#include "views/ReportSection.h"
#include "views/RowTimeText.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTimeZone>
#include <limits>
#include <list>
#include <vector>

namespace {

const QString kPlaceholder = QStringLiteral("  -  ");
const QDateTime kElapsedBase(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);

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
            return temperature && !settings.modeCelsius ? limit * 9 / 5 + 32 : limit;
        };
        limitHH = display(info.alarmHH);
        limitH = display(info.alarmH);
        limitL = display(info.alarmL);
        limitLL = display(info.alarmLL);
    }

    void Apply(DataSample &sample, int index, double value, bool marks) const
    {
        if (raw) {
            sample.texts << QString::number(quint32(qint64(value)) & mask);
            sample.colours << QColor(Qt::black);
            return;
        }
        QString text = QString::asprintf("%5.2f", value);
        if (marks && IsBookmark(index))
            text = "--> " + text + " <--";
        sample.texts << text;
        QColor colour(Qt::black);
        if (!marks) {
            sample.colours << colour;
            return;
        }
        if ((enable & 0x02) && value >= limitH)
            colour = settings.alarmHColor;
        if ((enable & 0x01) && value >= limitHH)
            colour = settings.alarmHHColor;
        if ((enable & 0x04) && value <= limitL)
            colour = settings.alarmLColor;
        if ((enable & 0x08) && value <= limitLL)
            colour = settings.alarmLLColor;
        sample.colours << colour;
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
};

quint32 FirstMask(int modelCode)
{
    return modelCode == kModelTakLcdMu || modelCode == kModelOTub ? 0xFFFF : 0x3FFF;
}

quint32 SecondMask(int modelCode)
{
    return modelCode == kModelOTub ? 0xFFFF : 0x3FFF;
}

// The sample lists of one logger, with the sample times in seconds since 1970.
struct LoggerSamples
{
    std::vector<qint64> times;
    qint64 interval = 0;
};

// Data cells cloned from one prototype per style, so that each cell shares the
// style's font and brushes instead of building them again.
class DataItems
{
public:
    DataItems(const QFont &bold, quint16 dataStatus) : bold(bold), dataStatus(dataStatus) {}

    QTableWidgetItem *Make(const QString &text, bool isBold) { return Make(text, isBold, nullptr); }
    QTableWidgetItem *Make(const QString &text, bool isBold, const QColor *colour)
    {
        QTableWidgetItem *item = Prototype(isBold, colour).clone();
        item->setText(text);
        return item;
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
        styles.push_back(
            {isBold, coloured, coloured ? *colour : QColor(), QTableWidgetItem(QString())});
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
        if (dataStatus & 0x40) {
            item->setForeground(QBrush(colour));
        } else if ((dataStatus & 0x80) && colour != QColor(Qt::black)) {
            item->setBackground(QBrush(colour));
            item->setForeground(QBrush(Qt::white));
        }
    }

    QFont bold;
    quint16 dataStatus;
    std::list<Style> styles;
};

} // namespace

int CTable::FillDataRows(QTableWidget *table, const QList<int> &selection, int row)
{
    const SettingsRecord &settings = parent->settings;
    const QList<const LoggerRecord *> records = Records(selection);
    const SectionLayout layout = SectionLayout::For(records);
    if (!layout.Listed() || columns.size() != records.size())
        return row;

    // Phase 1: the samples of each logger.
    std::vector<LoggerSamples> loggers(records.size());
    for (int i = 0; i < records.size(); ++i) {
        const LoggerRecord &record = *records.at(i);
        TableColumns &entry = columns[i];
        const int words = qMax<quint32>(1, record.wordsPerSample);
        int count = int(record.recordCount / words);
        const QList<double> first = record.channelValues.value(0);
        const QList<double> second = record.channelValues.value(1);
        count = qMin(count, first.size());
        if (count == 0)
            return 0;
        const qint64 interval = record.interval;
        const bool raw = RecordImage(record).U8(119) & 0x40;
        const bool oTub = record.modelCode == kModelOTub;
        const bool humidity = HasHumidity(record);
        entry.samples.clear();
        entry.samples2.clear();
        entry.samples3.clear();
        const ValueRule firstRule(record, settings, 0, raw, FirstMask(record.modelCode), true);
        const ValueRule secondRule(record, settings, 2, raw, SecondMask(record.modelCode), false);
        LoggerSamples &times = loggers[i];
        times.interval = interval;
        times.times.reserve(count);
        const qint64 start = record.startTime.toSecsSinceEpoch();
        // One zone object per fill: its transitions are read once, not per sample.
        const QTimeZone zone = record.startTime.timeZone();
        entry.samples.reserve(count);
        for (int s = 0; s < count; ++s) {
            const qint64 offset = s * interval;
            DataSample sample;
            sample.time = QDateTime::fromSecsSinceEpoch(start + offset, zone);
            sample.elapsed = kElapsedBase.addSecs(offset);
            times.times.push_back(start + offset);
            if (humidity && s < second.size()) {
                DataSample sample2 = sample;
                secondRule.Apply(sample2, s, second.at(s), true);
                entry.samples2 << sample2;
            } else if (oTub && s < second.size()) {
                DataSample sample3 = sample;
                if (raw) {
                    sample3.texts << QString::number(quint32(qint64(second.at(s))) & 0xFFFF);
                } else {
                    sample3.texts << QString::asprintf("%5.2f", second.at(s));
                }
                sample3.colours << QColor(Qt::black);
                entry.samples3 << sample3;
            }
            firstRule.Apply(sample, s, first.at(s), true);
            entry.samples << sample;
        }
    }
    if (!(settings.dataStatus & 0x08))
        return row;

    // Phase 2: the frame.
    const QFont normal = ReportSection::Font("Courier New", 9, false);
    const QFont bold = ReportSection::Font("Courier New", 9, true);
    table->setFont(normal);
    table->verticalHeader()->setDefaultSectionSize(ReportSection::kRowHeight);
    table->setRowCount(qMax(table->rowCount(), row + 1));
    ReportSection::WriteTitle(table, row, tr("Data"), layout.FullWidth());
    const int firstRow = row + 1;

    // Phase 3: merge the loggers into rows.
    const bool byRecord = settings.dataStatus & 0x10;
    const bool several = records.size() > 1;
    const bool twoChannels = layout.stride == 2;
    const QColor black(Qt::black);
    std::vector<int> cursors(records.size(), 0);
    dataRows.clear();
    qint64 earliest = std::numeric_limits<qint64>::max();
    const qint64 lastInterval = loggers.back().interval;
    for (;;) {
        qint64 candidate = std::numeric_limits<qint64>::max();
        int earliestLogger = -1;
        for (size_t k = 0; k < loggers.size(); ++k) {
            const size_t cursor = size_t(cursors[k]);
            if (cursor < loggers[k].times.size() && loggers[k].times[cursor] < candidate) {
                candidate = loggers[k].times[cursor];
                earliestLogger = int(k);
            }
        }
        if (earliestLogger < 0)
            break;
        earliest = qMin(earliest, candidate);
        DataRow dataRow;
        dataRow.time = columns.at(earliestLogger).samples.at(cursors[size_t(earliestLogger)]).time;
        for (int k = 0; k < records.size(); ++k) {
            const TableColumns &entry = columns.at(k);
            const int j = cursors[k];
            const bool present = j < entry.samples.size();
            const bool contributes =
                present && (byRecord || loggers[k].times[size_t(j)] == candidate);
            if (contributes) {
                const DataSample &sample = entry.samples.at(j);
                dataRow.texts += sample.texts;
                dataRow.colours += sample.colours;
                const QList<DataSample> &seconds =
                    records.at(k)->modelCode == kModelOTub ? entry.samples3 : entry.samples2;
                if (j < seconds.size()) {
                    dataRow.texts2 += seconds.at(j).texts;
                    dataRow.colours2 += seconds.at(j).colours;
                } else if (twoChannels) {
                    dataRow.texts2 << QString();
                    dataRow.colours2 << black;
                }
                if (!several)
                    dataRow.elapsed = sample.elapsed;
                else if (byRecord)
                    dataRow.elapsed = kElapsedBase.addSecs(j * lastInterval);
                else
                    dataRow.elapsed = kElapsedBase.addSecs(loggers[k].times[size_t(j)] - earliest);
            } else {
                dataRow.texts << kPlaceholder;
                dataRow.colours << black;
                if (twoChannels) {
                    dataRow.texts2 << kPlaceholder;
                    dataRow.colours2 << black;
                }
            }
            if (contributes || byRecord)
                ++cursors[k];
        }
        dataRows << dataRow;
    }
    if (!dataRows.isEmpty())
        dataRows.first().labels = columns.first().labels;

    // Phase 4: write the rows.
    table->setRowCount(firstRow + dataRows.size());
    const bool signalsWereBlocked = table->model()->blockSignals(true);
    DataItems items(bold, settings.dataStatus);
    for (int j = 0; j < dataRows.size(); ++j) {
        const DataRow &dataRow = dataRows.at(j);
        const int tableRow = firstRow + j;
        const bool boldRow = dataRow.texts.value(0).startsWith("-->");
        table->setItem(tableRow, 0, items.Make(QString::number(j + 1), boldRow));
        table->setItem(tableRow, 1, items.Make(ElapsedText(dataRow.elapsed), boldRow));
        table->setItem(
            tableRow, 2,
            items.Make(byRecord && several ? QString() : DateClockText(dataRow.time), boldRow));
        int column = 3;
        for (int k = 0; k < dataRow.texts.size(); ++k) {
            const bool boldCell = dataRow.texts.at(k).startsWith("-->");
            table->setItem(tableRow, column++,
                           items.Make(dataRow.texts.at(k), boldCell, &dataRow.colours.at(k)));
            if (k < dataRow.texts2.size())
                table->setItem(tableRow, column++,
                               items.Make(dataRow.texts2.at(k), boldCell, &dataRow.colours2.at(k)));
        }
    }
    table->model()->blockSignals(signalsWereBlocked);
    if (!dataRows.isEmpty()) {
        QAbstractItemModel *model = table->model();
        emit model->dataChanged(model->index(firstRow, 0),
                                model->index(table->rowCount() - 1, table->columnCount() - 1));
    }
    return firstRow + dataRows.size();
}
