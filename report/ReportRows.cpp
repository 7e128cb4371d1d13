/*
 * Turns logger records into the report table's content: each logger's column labels and per-sample
 * texts and colours, then data rows that line the samples up across loggers. Of pads every
 * logger's value labels to the widest channel count and fills each column through CollectSamples,
 * where a ValueRule per channel sets texts, bookmark arrows and alarm colours. When the data
 * preference asks for rows, Of hands the columns and sample times to MergeRows. Each logger's
 * times list is exactly as long as its samples list, which MergeRows relies on when it indexes one
 * by the other.
 */
#include "report/ReportRows.h"

#include "app/SettingsBits.h"
#include "app/SettingsRecord.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Fahrenheit.h"
#include "loggers/Families.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelTraits.h"
#include "loggers/VxlFile.h"
#include "platform/LocalTime.h"
#include "report/RecordImage.h"
#include "report/ValueText.h"

#include <QCoreApplication>
#include <limits>
#include <vector>

namespace {

const QString kPlaceholder = QStringLiteral("  -  ");
// Elapsed times are this instant plus the seconds since the first sample, so ElapsedText, counting
// whole days from the same date, reads them back: 90 seconds becomes 2000-01-01 00:01:30.
const QDateTime kElapsedBase(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);

// A value as the report table's columns show it, "%5.2f".
QString ValueText(double value)
{
    return DecimalText(value, 5);
}

// One shared single-entry list, copied by every black sample.
const QVector<QColor> &BlackColour()
{
    static const QVector<QColor> black{QColor(Qt::black)};
    return black;
}

// Truncates toward zero, takes the result as an unsigned 32-bit word and keeps only the mask's
// bits; with the mask 0x3FFF, 16389 (0x4005) prints 5 and -1 prints 16383.
QString RawText(double value, quint32 mask)
{
    return QString::number(quint32(qint64(value)) & mask);
}

// Texts and colours of one channel's values by the alarm limits of its channel.
class ValueRule
{
public:
    // Holds references to record and settings, so a rule must not outlive them; channel indexes
    // record.channelInfo directly and must lie in its range.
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
        // A raw value shows the masked count in black, with no bookmark arrows or alarm colours
        // even when marks is set.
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
            // Each matching check overrides the earlier ones, so the more extreme level wins: with
            // H at 8 and HH at 10, a value of 11 matches both and ends with the HH colour.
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

    // settings is declared before the colour lists below, so it is already bound when their
    // initializers read the alarm colours from it; moving it after them would read an unbound
    // reference.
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

// The bits of a channel's sample word that hold its value (0 first, 1 second channel).
quint32 ValueMask(int modelCode, int channel)
{
    const LoggerFamily *family = FamilyOf(modelCode);
    return family == nullptr ? 0x3FFF : family->valueMasks[channel];
}

// The sample lists of one logger, with the sample times in seconds since 1970.
struct LoggerSamples
{
    std::vector<qint64> times;
    qint64 interval = 0;
};

// Fills the sample lists of a column record from its logger and keeps the logger's sample
// times; false when the logger holds no sample.
bool CollectSamples(const LoggerRecord &record, const SettingsRecord &settings, TableColumns &entry,
                    LoggerSamples &logger)
{
    // A word count of zero is taken as one, so the division never divides by zero; 200 recorded
    // words at 2 words per sample give 100 samples, cut further to the first-channel values
    // decoded.
    const int wordsPerSample = qMax<quint32>(1, record.wordsPerSample);
    const QList<double> first = record.channelValues.value(0);
    const QList<double> second = record.channelValues.value(1);
    const int count = qMin(int(record.recordCount / wordsPerSample), first.size());
    if (count == 0)
        return false;
    const qint64 interval = record.interval;
    const bool raw = RecordImage(record).U8(Vxl::temperatureBlock + ChannelBlock::reached) &
                     ChannelBlock::rawCounts;
    const bool secondSensor = FamilyHas(record.modelCode, &LoggerFamily::secondSensor);
    const bool humidity = HasHumidity(record);
    entry.samples.clear();
    entry.samples2.clear();
    entry.samples3.clear();
    const ValueRule firstRule(record, settings, 0, raw, ValueMask(record.modelCode, 0), true);
    const ValueRule secondRule(record, settings, 2, raw, ValueMask(record.modelCode, 1), false);
    logger.interval = interval;
    logger.times.reserve(count);
    const bool timed = record.startTime.isValid();
    const qint64 start = record.startTime.toSecsSinceEpoch();
    entry.samples.reserve(count);
    for (int index = 0; index < count; ++index) {
        const qint64 offset = index * interval;
        DataSample sample;
        sample.time = timed ? LocalTime::At(start + offset) : QDateTime();
        sample.elapsed = kElapsedBase.addSecs(offset);
        logger.times.push_back(start + offset);
        // A humidity logger's second values go to samples2, coloured by channel 2's limits;
        // otherwise a second-sensor logger's go to samples3, uncoloured, raw ones masked to 16
        // bits. A shorter second list leaves later samples without one.
        if (humidity && index < second.size()) {
            DataSample humiditySample = sample;
            secondRule.Apply(humiditySample, index, second.at(index), true);
            entry.samples2 << humiditySample;
        } else if (secondSensor && index < second.size()) {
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

// Only temperature labels get the unit. An unknown family gets no labels, which Of pads with
// blanks; a second-sensor family is labelled internal and external even among several loggers,
// while other loggers are told apart by serial when several are shown.
QStringList ValueLabels(const LoggerRecord &record, bool several, const QString &unit)
{
    const QString internal = QCoreApplication::translate("CTable", "Internal T.") + unit;
    const QString external = QCoreApplication::translate("CTable", "External T.") + unit;
    const LoggerFamily *family = FamilyOf(record.modelCode);
    if (family == nullptr)
        return {};
    if (family->secondSensor)
        return {internal, external};
    const bool humidity = HasHumidity(record);
    if (several && humidity)
        return {record.serial + " T." + unit, record.serial + " R.H.%"};
    if (several)
        return {record.serial};
    const bool probe = family->probeByName && IsExternalProbe(record.deviceName);
    QStringList labels{probe ? external : internal};
    if (humidity)
        labels << QCoreApplication::translate("CTable", "Internal R.H.%");
    return labels;
}

// Merges the loggers' samples into data rows. By time, each row takes the earliest sample time
// not yet listed and the samples of the loggers taken then, the others showing a placeholder;
// by record number, row n takes sample n of every logger.
QList<DataRow> MergeRows(const QList<const LoggerRecord *> &records,
                         const QList<TableColumns> &columns,
                         const std::vector<LoggerSamples> &loggers, bool byRecord, bool twoChannels)
{
    // loggers must not be empty, as the last logger's interval is read at once; Of calls this only
    // after at least one column exists.
    const bool several = records.size() > 1;
    const QColor black(Qt::black);
    std::vector<int> nextSample(records.size(), 0);
    QList<DataRow> rows;
    qint64 firstRowTime = std::numeric_limits<qint64>::max();
    const qint64 lastInterval = loggers.back().interval;
    // Each pass takes the smallest next-sample time, ties going to the lowest-indexed logger, and
    // stops once every logger is exhausted. By time, logger A at 0, 60, 120 and B at 30, 90 yield
    // five rows, each with one value and one placeholder.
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
                // A second-sensor logger's second column comes from samples3, any other's from
                // samples2; when none exists at this index and some logger has two channels, an
                // empty black cell keeps the second row as wide as the first.
                const QList<DataSample> &secondChannel =
                    FamilyHas(records.at(logger)->modelCode, &LoggerFamily::secondSensor)
                        ? entry.samples3
                        : entry.samples2;
                if (index < secondChannel.size()) {
                    dataRow.texts2 += secondChannel.at(index).texts;
                    dataRow.colours2 += secondChannel.at(index).colours;
                } else if (twoChannels) {
                    dataRow.texts2 << QString();
                    dataRow.colours2 << black;
                }
                // One logger keeps the sample's own elapsed time; with several, by record row n
                // shows n times the last logger's interval, and by time the offset from the first
                // row: rows at 1000 s and 1090 s give 00:01:30.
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
            // By record every logger advances each row, so loggers stay aligned by sample number
            // even after one has run out; by time only the loggers that gave a value advance.
            if (contributes || byRecord)
                ++nextSample[logger];
        }
        rows << dataRow;
    }
    return rows;
}

} // namespace

// An index outside loggers counts as no record. A missing or unlisted first record lists nothing;
// otherwise listed records are kept in selection order, the rest dropped, and a repeated index is
// listed again.
QList<const LoggerRecord *> ReportRows::Listed(const QList<LoggerRecord> &loggers,
                                               const QList<int> &selection)
{
    QList<const LoggerRecord *> records;
    const auto at = [&loggers](int index) {
        return index >= 0 && index < loggers.size() ? &loggers.at(index) : nullptr;
    };
    const LoggerRecord *first = selection.isEmpty() ? nullptr : at(selection.first());
    if (first == nullptr || !IsListed(*first))
        return records;
    for (int index : selection) {
        const LoggerRecord *record = at(index);
        if (record != nullptr && IsListed(*record))
            records << record;
    }
    return records;
}

QList<const LoggerRecord *> ReportRows::Listed(const LoggerRecord &record)
{
    if (!IsListed(record))
        return {};
    return {&record};
}

ReportRows ReportRows::Of(const QList<const LoggerRecord *> &records,
                          const SettingsRecord &settings, bool several)
{
    ReportRows report;
    // Becomes 2 once any logger has a second channel; every logger's value columns are padded to
    // it, so each logger takes the same number of columns in the header and in every row.
    int stride = 1;
    for (const LoggerRecord *record : records) {
        if (HasSecondChannel(*record))
            stride = 2;
    }
    const QString unit = settings.modeCelsius ? "°C" : "°F";
    const QStringList leading{"#", QCoreApplication::translate("CTable", "Elapsed"),
                              QCoreApplication::translate("CTable", "Time")};
    QStringList header = leading;
    for (const LoggerRecord *record : records) {
        TableColumns entry;
        QStringList values = ValueLabels(*record, several, unit);
        while (values.size() < stride)
            values << QString();
        entry.labels = leading + values;
        header += values;
        report.columns << entry;
    }
    if (report.columns.isEmpty())
        return report;
    report.columns.first().labels = header;

    std::vector<LoggerSamples> loggers(records.size());
    for (int i = 0; i < records.size(); ++i) {
        // The first logger with no sample ends the build with sampled still false; columns filled
        // before it keep their samples and no rows are merged.
        if (!CollectSamples(*records.at(i), settings, report.columns[i], loggers[i]))
            return report;
    }
    report.sampled = true;
    // SyncFirstRecord merges by sample number instead of by time; the first merged row also
    // carries the full header.
    if (!DataStatus::IsSet(settings.dataStatus, DataStatus::AddData))
        return report;
    const bool byRecord = DataStatus::IsSet(settings.dataStatus, DataStatus::SyncFirstRecord);
    report.dataRows = MergeRows(records, report.columns, loggers, byRecord, stride == 2);
    if (!report.dataRows.isEmpty())
        report.dataRows.first().labels = header;
    return report;
}
