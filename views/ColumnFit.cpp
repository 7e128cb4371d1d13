/*
 * Widens a table's columns to fit their headers and cells. For each column, only the longest-text
 * cell of each group sharing span, font and decoration is measured, through the table's item
 * delegate. Single-column cells raise their own column first. Spanning cells follow, narrowest
 * first, and each adds any shortfall to the last column it covers. Widths are only ever raised and
 * are written back only where they changed.
 */
#include "views/ColumnFit.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QTableWidget>
#include <QVector>
#include <algorithm>

namespace {

// The cell with the longest text among the cells of one column that share span, font and
// decoration: their characters share one width (digits, fixed-pitch report fonts), so the
// longest text is the widest and only it is measured.
struct Widest
{
    int span = 1;
    QVariant font;
    bool decorated = false;
    int length = -1;
    int row = 0;
};

QStyleOptionViewItem ItemOption(const QTableWidget *table)
{
    QStyleOptionViewItem option;
    option.initFrom(table);
    option.widget = table;
    option.font = table->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.decorationSize = table->iconSize();
    // An icon size the table never set is invalid; the style's small-icon size then stands in for
    // decorated cells.
    if (!option.decorationSize.isValid()) {
        const int icon = table->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, table);
        option.decorationSize = QSize(icon, icon);
    }
    return option;
}

} // namespace

void FitColumnsToContents(QTableWidget *table)
{
    const int columns = table->columnCount();
    QVector<QVector<Widest>> widest(columns);
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            if (item == nullptr)
                continue;
            Widest cell;
            // The span is clamped to the columns that exist. For example, a span of 3 starting at
            // column 4 of 5 columns counts as 1.
            cell.span = std::min(table->columnSpan(row, column), columns - column);
            cell.font = item->data(Qt::FontRole);
            cell.decorated = item->data(Qt::DecorationRole).isValid();
            cell.length = item->text().size();
            cell.row = row;
            QVector<Widest> &kinds = widest[column];
            // Cells join a group only with the same span, decoration and font. A new kind starts
            // its own group; otherwise the longer text replaces the group's widest cell.
            auto same = std::find_if(kinds.begin(), kinds.end(), [&](const Widest &kind) {
                return kind.span == cell.span && kind.decorated == cell.decorated &&
                       kind.font == cell.font;
            });
            if (same == kinds.end())
                kinds.append(cell);
            else if (cell.length > same->length)
                *same = cell;
        }
    }

    QVector<int> widths(columns);
    const QHeaderView *header = table->horizontalHeader();
    for (int column = 0; column < columns; ++column)
        widths[column] = std::max(table->columnWidth(column), header->sectionSizeHint(column));

    const QStyleOptionViewItem option = ItemOption(table);
    // A cell is drawn inside its columns less the grid line.
    const int grid = table->showGrid() ? 1 : 0;
    // The width comes from the delegate's size hint at the widest cell's row, plus one pixel when
    // the grid is drawn.
    const auto needed = [&](const Widest &cell, int column) {
        const QModelIndex index = table->model()->index(cell.row, column);
        return table->itemDelegate()->sizeHint(option, index).width() + grid;
    };
    QVector<QPair<int, Widest>> spanning;
    for (int column = 0; column < columns; ++column) {
        for (const Widest &cell : widest.at(column)) {
            if (cell.span > 1)
                spanning.append({column, cell});
            else
                widths[column] = std::max(widths[column], needed(cell, column));
        }
    }
    // Narrow spans first, so that a wider one sees the columns they widened.
    std::stable_sort(spanning.begin(), spanning.end(),
                     [](const auto &a, const auto &b) { return a.second.span < b.second.span; });
    for (const auto &[first, cell] : spanning) {
        const int last = first + cell.span - 1;
        int available = 0;
        for (int column = first; column <= last; ++column)
            available += widths.at(column);
        // Only the shortfall goes to the last column. For example, a span over widths 40 and 30
        // that needs 90 adds 20; one that needs 60 changes nothing.
        widths[last] += std::max(0, needed(cell, first) - available);
    }

    for (int column = 0; column < columns; ++column) {
        // Equal widths are skipped, so unchanged columns get no setColumnWidth call.
        if (widths.at(column) != table->columnWidth(column))
            table->setColumnWidth(column, widths.at(column));
    }
}
