#pragma once

#include "report/ReportRows.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class AppState;
class QTableWidget;
struct LoggerRecord;

// Shows the report rows of the selected logger records in the Data tab's table, and the
// statistics table beside the graph.
class CTable : public QObject
{
    Q_OBJECT

public:
    CTable(const AppState &app, QObject *parent);
    ~CTable() override;

    void FillHeader(QTableWidget *table, const QList<int> &selection);
    int FillReport(QTableWidget *table, const QList<int> &selection);
    int FillConfig(QTableWidget *table, const QList<int> &selection, int row);
    int FillAlarms(QTableWidget *table, const QList<int> &selection, int row);
    int FillSummary(QTableWidget *table, const QList<int> &selection, int row);
    int FillDataRows(QTableWidget *table, const QList<int> &selection, int row);
    void FillStatistics(QTableWidget *table, const QList<int> &selection);

    const AppState &app;
    QList<TableColumns> columns;
    QList<DataRow> dataRows;
    QList<ReportRow> reportRows;
    // "°C" or "°F" by the preference, "%" for humidity.
    QString TemperatureUnit() const;
    QString humidityUnit;

private:
    // Drops the data cells an earlier fill left in rows firstRow to endRow (excluded).
    static void DropEarlierDataCells(QTableWidget *table, int firstRow, int endRow);
    // The table FillReport last filled, and its first data row (its row count when it has none).
    QPointer<QTableWidget> filledTable;
    int dataFrom = 0;
    // The rows of the last FillHeader, which FillDataRows shows.
    ReportRows built;
    const LoggerRecord *Record(int index) const;
    QList<const LoggerRecord *> Records(const QList<int> &selection) const;
};
