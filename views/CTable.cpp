#include "views/CTable.h"

#include "app/SettingsBits.h"
#include "hub/CMainApp.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelTraits.h"
#include "report/DurationText.h"
#include "report/RecordImage.h"
#include "views/ColumnFit.h"
#include "views/ReportSection.h"

#include <QTableWidget>

namespace {

QStringList ValueLabels(const LoggerRecord &record, bool several, const QString &unit)
{
    const QString internal = CTable::tr("Internal T.") + unit;
    const QString external = CTable::tr("External T.") + unit;
    switch (record.modelCode) {
    case CTakLcd::modelCode:
        return {several ? record.serial : internal};
    case CTakLcdMu::modelCode:
    case CTakMu::modelCode: {
        const bool humidity = HasHumidity(record);
        if (several && humidity)
            return {record.serial + " T." + unit, record.serial + " R.H.%"};
        if (several)
            return {record.serial};
        const bool probe =
            record.modelCode == CTakLcdMu::modelCode && IsExternalProbe(record.deviceName);
        QStringList labels{probe ? external : internal};
        if (humidity)
            labels << CTable::tr("Internal R.H.%");
        return labels;
    }
    case CoTub::modelCode:
        return {internal, external};
    default:
        return {};
    }
}

} // namespace

CTable::CTable(CMainApp *parent) : QObject(parent), parent(parent), humidityUnit("%") {}

QString CTable::TemperatureUnit() const
{
    return parent->settings.modeCelsius ? "°C" : "°F";
}

CTable::~CTable() = default;

const LoggerRecord *CTable::Record(int index) const
{
    if (index < 0 || index >= parent->loggers.size())
        return nullptr;
    return &parent->loggers.at(index);
}

QList<const LoggerRecord *> CTable::Records(const QList<int> &selection) const
{
    QList<const LoggerRecord *> records;
    if (selection.isEmpty())
        return records;
    const LoggerRecord *first = Record(selection.first());
    if (first == nullptr || !IsListedFamily(first->modelCode))
        return records;
    for (int index : selection) {
        const LoggerRecord *record = Record(index);
        if (record != nullptr && IsListedFamily(record->modelCode))
            records << record;
    }
    return records;
}

void CTable::FillHeader(QTableWidget *table, const QList<int> &selection)
{
    if (selection.isEmpty() || selection.first() == -1) {
        table->clearContents();
        table->clear();
        table->setColumnCount(0);
        table->setRowCount(0);
        return;
    }
    dataRows.clear();
    table->clear();
    columns.clear();

    const QList<const LoggerRecord *> records = Records(selection);
    const SectionLayout layout = SectionLayout::For(records);
    const bool several = selection.size() > 1;
    const QStringList leading{"#", tr("Elapsed"), tr("Time")};
    QStringList header = leading;
    for (const LoggerRecord *record : records) {
        TableColumns entry;
        QStringList values = ValueLabels(*record, several, TemperatureUnit());
        while (values.size() < layout.stride)
            values << QString();
        entry.labels = leading + values;
        header += values;
        columns << entry;
    }
    if (!columns.isEmpty())
        columns.first().labels = header;
    if (records.isEmpty())
        header.clear();

    table->clearContents();
    table->clear();
    table->setColumnCount(header.size());
    table->setHorizontalHeaderLabels(header);
    const int widths[] = {64, 100, 148};
    for (int column = 0; column < table->columnCount(); ++column)
        table->setColumnWidth(column, column < 3 ? widths[column] : 100);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setFont(ReportSection::Font("Courier New", 11, true));
}

int CTable::FillReport(QTableWidget *table, const QList<int> &selection)
{
    if (selection.isEmpty() || selection.first() == -1)
        return 0;
    table->clearSpans();
    int row = 0;
    if (DataStatus::IsSet(parent->settings.dataStatus, DataStatus::AddSpecification))
        row = FillConfig(table, selection, row);
    if (DataStatus::IsSet(parent->settings.dataStatus, DataStatus::AddAlarms))
        row = FillAlarms(table, selection, row);
    if (DataStatus::IsSet(parent->settings.dataStatus, DataStatus::AddStatistics))
        row = FillSummary(table, selection, row);
    const int end = FillDataRows(table, selection, row);
    FitColumnsToContents(table);
    return end;
}

QString CTable::FormatDuration(qint64 count, qint64 interval)
{
    return SplitDurationText(count * interval);
}

QString CTable::FormatDurationShort(qint64 seconds)
{
    return SplitDurationText(seconds, "%lldd %02lld:%02lld:%02lld");
}
