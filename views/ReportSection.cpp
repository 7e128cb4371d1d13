/*
 * Builds and writes the report table's sections. SectionLayout::For sizes the columns from the
 * shown loggers, and BuildRow gathers one text per logger, with an optional second text. A section
 * is written with Prepare, WriteTitle, WriteRows and WriteClosing. Labels fill columns 0 to 2, and
 * each logger's values follow at its stride.
 */
#include "views/ReportSection.h"

#include "loggers/Families.h"
#include "loggers/LoggerRecord.h"
#include "report/RecordImage.h"

#include <QHeaderView>
#include <QTableWidget>

SectionLayout SectionLayout::For(const QList<const LoggerRecord *> &records)
{
    SectionLayout layout;
    // With no records, family stays null, so Listed is false and FullWidth is 3.
    if (records.isEmpty())
        return layout;
    layout.family = FamilyOf(records.first());
    layout.loggers = records.size();
    for (const LoggerRecord *record : records) {
        // One logger with a second channel widens every logger to two columns: with three loggers
        // FullWidth is 3 + 2*3 = 9, and logger 1's values start at column 5.
        if (HasSecondChannel(*record))
            layout.stride = 2;
    }
    return layout;
}

namespace ReportSection {

ReportRow BuildRow(const QString &label, const QList<const LoggerRecord *> &records,
                   const RowValue &value, const RowValue &second)
{
    ReportRow row;
    row.label = label;
    for (const LoggerRecord *record : records) {
        const RecordImage image(*record);
        row.values << value(*record, image);
        if (second)
            row.values2 << (HasHumidity(*record) ? second(*record, image) : QString());
    }
    return row;
}

bool AnyHumidity(const QList<const LoggerRecord *> &records)
{
    for (const LoggerRecord *record : records) {
        if (HasHumidity(*record))
            return true;
    }
    return false;
}

QFont Font(const QString &family, int points, bool bold)
{
    QFont font(family, points, bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    return font;
}

QFont ValueFont()
{
    return Font("Courier New", 9, false);
}

QFont LabelFont()
{
    return Font("Helvetica", 9, false);
}

QFont TitleFont()
{
    return Font("Courier New", 12, true);
}

QTableWidgetItem *NewItem(const QString &text, int alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    return item;
}

void SetSpan(QTableWidget *table, int row, int column, int columns)
{
    if (columns > 1)
        table->setSpan(row, column, 1, columns);
}

void Prepare(QTableWidget *table, int start, int rows, bool setValueFont)
{
    if (setValueFont)
        table->setFont(ValueFont());
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Sets the row count to end two rows past the section's last row; setRowCount drops any rows
    // beyond that.
    table->setRowCount(start + rows + 2);
}

void WriteTitle(QTableWidget *table, int row, const QString &title, int span)
{
    QTableWidgetItem *item = NewItem(title);
    item->setFont(TitleFont());
    item->setBackground(QColor(230, 230, 230, 255));
    table->setItem(row, 0, item);
    SetSpan(table, row, 0, span);
}

void WriteClosing(QTableWidget *table, int row, int span)
{
    table->setItem(row, 0, NewItem(QString()));
    SetSpan(table, row, 0, span);
}

void WriteRows(QTableWidget *table, int firstRow, const QList<ReportRow> &rows,
               const SectionLayout &layout)
{
    const QFont labelFont = LabelFont();
    int row = firstRow;
    for (const ReportRow &reportRow : rows) {
        QTableWidgetItem *label = NewItem(reportRow.label);
        label->setFont(labelFont);
        table->setItem(row, 0, label);
        SetSpan(table, row, 0, 3);
        const bool twoValues = !reportRow.values2.isEmpty();
        for (int k = 0; k < reportRow.values.size(); ++k) {
            const int column = layout.ValueColumn(k);
            table->setItem(row, column, NewItem(reportRow.values.at(k)));
            // With second values, each logger's value and second sit side by side in its two
            // columns; a logger past the end of values2 leaves its second cell unset.
            if (twoValues && k < reportRow.values2.size())
                table->setItem(row, column + 1, NewItem(reportRow.values2.at(k)));
            else if (!twoValues)
                SetSpan(table, row, column, layout.stride);
        }
        ++row;
    }
}

} // namespace ReportSection
