#pragma once

#include "report/TableRecords.h"

#include <QList>
#include <QObject>
#include <QString>

class CMainApp;
class QTableWidget;
struct LoggerRecord;

// Fills the report table of the Data tab and the statistics table beside the
// graph from the selected logger records.
class CTable : public QObject
{
    Q_OBJECT

public:
    explicit CTable(CMainApp *parent);
    ~CTable() override;

    void FillHeader(QTableWidget *table, const QList<int> &selection);
    int FillReport(QTableWidget *table, const QList<int> &selection);
    int FillConfig(QTableWidget *table, const QList<int> &selection, int row);
    int FillAlarms(QTableWidget *table, const QList<int> &selection, int row);
    int FillSummary(QTableWidget *table, const QList<int> &selection, int row);
    int FillDataRows(QTableWidget *table, const QList<int> &selection, int row);
    void FillStatistics(QTableWidget *table, const QList<int> &selection);

    // Duration of count samples of interval seconds: "[dd]d hh:mm:ss", days padded to two.
    static QString FormatDuration(qint64 count, qint64 interval);
    // Duration of seconds: "[d]d hh:mm:ss", days unpadded.
    static QString FormatDurationShort(qint64 seconds);

    CMainApp *parent;
    QList<TableColumns> columns;
    QList<DataRow> dataRows;
    QList<ReportRow> reportRows;
    // "°C" or "°F" by the preference, "%" for humidity.
    QString TemperatureUnit() const;
    QString humidityUnit;

private:
    const LoggerRecord *Record(int index) const;
    QList<const LoggerRecord *> Records(const QList<int> &selection) const;
};
