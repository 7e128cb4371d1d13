#pragma once

#include "report/TableRecords.h"

#include <QList>

struct LoggerRecord;
struct SettingsRecord;

// The report table's content, built from logger records alone: each listed logger's column
// labels and samples, and the data rows merged from them. The Data tab shows it; the exports,
// the data report and automatic saving read it.
struct ReportRows
{
    // The records of selection the report lists: none unless the first is of a listed family.
    static QList<const LoggerRecord *> Listed(const QList<LoggerRecord> &loggers,
                                              const QList<int> &selection);
    // The record alone, when the report lists its family.
    static QList<const LoggerRecord *> Listed(const LoggerRecord &record);
    // The columns of records; their samples and the merged rows when every logger holds a
    // sample, the rows only when the data preference adds them. The value columns are named
    // after each logger's serial when several loggers are selected.
    static ReportRows Of(const QList<const LoggerRecord *> &records, const SettingsRecord &settings,
                         bool several);

    QList<TableColumns> columns;
    QList<DataRow> dataRows;
    // Every logger holds a sample.
    bool sampled = false;
};
