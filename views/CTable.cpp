/*
 * Fills a QTableWidget with the report of the selected logger records in two calls. FillHeader
 * builds the report rows and sets the columns, then FillReport writes the optional specification,
 * alarm and statistics sections and the data rows below them. The two share the built rows and the
 * remembered table and first data row. A refill of that same table therefore keeps the earlier
 * data cells and removes only the rows above them. An empty selection, or one whose first entry is
 * -1, writes nothing.
 */
#include "views/CTable.h"

#include "app/AppState.h"
#include "app/SettingsBits.h"
#include "loggers/LoggerFamily.h"
#include "loggers/LoggerRecord.h"
#include "report/DurationText.h"
#include "report/RecordImage.h"
#include "views/ColumnFit.h"
#include "views/ReportSection.h"

#include <QTableWidget>

CTable::CTable(const AppState &app, QObject *parent) : QObject(parent), app(app), humidityUnit("%")
{
}

QString CTable::TemperatureUnit() const
{
    return app.settings.modeCelsius ? "°C" : "°F";
}

CTable::~CTable() = default;

const LoggerRecord *CTable::Record(int index) const
{
    // An index outside the loaded records gives null rather than failing.
    if (index < 0 || index >= app.loggers.size())
        return nullptr;
    return &app.loggers.at(index);
}

QList<const LoggerRecord *> CTable::Records(const QList<int> &selection) const
{
    return ReportRows::Listed(app.loggers, selection);
}

void CTable::FillHeader(QTableWidget *table, const QList<int> &selection)
{
    if (selection.isEmpty() || selection.first() == -1) {
        table->clearContents();
        // clear() also removes the header labels, which clearContents() alone keeps.
        table->clear();
        table->setColumnCount(0);
        table->setRowCount(0);
        return;
    }
    dataRows.clear();
    built = ReportRows::Of(Records(selection), app.settings, selection.size() > 1);
    columns = built.columns;
    const QStringList header = columns.isEmpty() ? QStringList() : columns.first().labels;

    // The data cells of the last fill stay for FillReport to write again (what it does not write,
    // it drops); the rows above them go.
    table->clearSelection();
    // A table other than the last one filled keeps none of its cells.
    if (table != filledTable) {
        table->clearContents();
    } else {
        // Signals stay blocked while cells are taken out, and the earlier blocking state is
        // restored afterwards.
        const bool signalsWereBlocked = table->model()->blockSignals(true);
        for (int row = 0; row < dataFrom && row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                delete table->takeItem(row, column);
        table->model()->blockSignals(signalsWereBlocked);
    }
    table->setColumnCount(header.size());
    table->setHorizontalHeaderLabels(header);
    // The first three columns get fixed widths; every further column gets 100.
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
    if (DataStatus::IsSet(app.settings.dataStatus, DataStatus::AddSpecification))
        row = FillConfig(table, selection, row);
    if (DataStatus::IsSet(app.settings.dataStatus, DataStatus::AddAlarms))
        row = FillAlarms(table, selection, row);
    if (DataStatus::IsSet(app.settings.dataStatus, DataStatus::AddStatistics))
        row = FillSummary(table, selection, row);
    const int end = FillDataRows(table, selection, row);
    // If the sections end at row 5 and the data rows end at 40, dataFrom is 6; with no data rows
    // written, it is the row count.
    dataFrom = end > row ? row + 1 : table->rowCount();
    DropEarlierDataCells(table, 0, dataFrom);
    filledTable = table;
    FitColumnsToContents(table);
    return end;
}
