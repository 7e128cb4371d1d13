#pragma once

#include "report/TableRecords.h"

#include <QFont>
#include <QList>
#include <QString>
#include <functional>

class QTableWidget;
class QTableWidgetItem;
struct LoggerFamily;
struct LoggerRecord;
class RecordImage;

// Column layout of the report table for the shown loggers: three leading
// columns, then `stride` value columns per logger.
struct SectionLayout
{
    const LoggerFamily *family = nullptr; // the first logger's; none when it is not listed
    int loggers = 0;
    int stride = 1;

    static SectionLayout For(const QList<const LoggerRecord *> &records);
    bool Listed() const { return family != nullptr; }
    int FullWidth() const { return 3 + stride * loggers; }
    int ValueColumn(int logger) const { return 3 + stride * logger; }
};

namespace ReportSection {

// One logger's text of a row, read from its record and image.
using RowValue = std::function<QString(const LoggerRecord &, const RecordImage &)>;

// A row's values: each logger's, and beside it, in a table that shows humidity, its humidity
// channel's where the row has one.
struct RowValues
{
    RowValue value;
    RowValue humidity = {};
};

// A row with one value per logger and, when `second` is given, one second
// value per logger (empty for a logger without humidity).
ReportRow BuildRow(const QString &label, const QList<const LoggerRecord *> &records,
                   const RowValue &value, const RowValue &second = {});
bool AnyHumidity(const QList<const LoggerRecord *> &records);

constexpr int kRowHeight = 18;
constexpr int kLeftCentred = 0x81;

QFont Font(const QString &family, int points, bool bold);
QFont ValueFont();
QFont LabelFont();
QFont TitleFont();

QTableWidgetItem *NewItem(const QString &text, int alignment = kLeftCentred);
void SetSpan(QTableWidget *table, int row, int column, int columns);
// Table font, row height and row count of a section of `rows` rows at `start`.
void Prepare(QTableWidget *table, int start, int rows, bool setValueFont);
// Grey title cell at column 0 spanning `span` columns (no span when 0).
void WriteTitle(QTableWidget *table, int row, const QString &title, int span);
// Empty closing row spanning `span` columns (no span when 0).
void WriteClosing(QTableWidget *table, int row, int span);
// Label over columns 0-2, then each logger's values: a row with second values
// puts them beside the first; otherwise a value spans its logger's columns.
void WriteRows(QTableWidget *table, int firstRow, const QList<ReportRow> &rows,
               const SectionLayout &layout);

} // namespace ReportSection
