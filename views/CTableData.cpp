/*
 * Writes the Data section: one table row per sample, with a 1-based index, the elapsed time, the
 * clock time and each logger's values; bookmarked texts are shown in bold. Each cell is a DataCell
 * that copies the roles of a shared prototype item for its style and serves its own text through
 * data(). DataItems keeps one prototype per combination of bold and colour, and on a refill it
 * rewrites the DataCells already in place instead of creating new items. The model's signals are
 * blocked while the cells are written, and one dataChanged signal covers them afterwards.
 * DropEarlierDataCells deletes only DataCell items in a range of rows.
 */
#include "views/CTable.h"

#include "app/AppState.h"
#include "app/SettingsBits.h"
#include "report/RowTimeText.h"
#include "views/ReportSection.h"

#include <QHeaderView>
#include <QTableWidget>
#include <list>

namespace {

// Bookmarked values begin with an arrow; WriteRows uses this test to choose the bold style.
bool IsBookmarkText(const QString &text)
{
    return text.startsWith(QLatin1String("-->"));
}

// A data cell: its own text, and the alignment, font and brushes of its style,
// which every cell of that style shares instead of building them again. The
// text is served by data() rather than stored among the item's roles; the
// report table is neither editable nor draggable, so only data() reads it.
class DataCell : public QTableWidgetItem
{
public:
    // A distinct item type lets Put and DropEarlierDataCells tell data cells apart from the other
    // items in the table.
    static constexpr int kType = QTableWidgetItem::UserType + 1;

    DataCell(const QString &text, const QTableWidgetItem &style)
        : QTableWidgetItem(kType), text(text)
    {
        // Assigning the style copies its roles and flags into this item, including alignment, font
        // and brushes.
        QTableWidgetItem::operator=(style);
    }

    // A display or edit value that is stored in the roles takes precedence; the prototypes never
    // set one, so normally the text member is returned.
    QVariant data(int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            const QVariant stored = QTableWidgetItem::data(role);
            return stored.isValid() ? stored : QVariant(text);
        }
        return QTableWidgetItem::data(role);
    }

    // The copy carries the text member along with the roles.
    QTableWidgetItem *clone() const override { return new DataCell(*this); }

    // Holds text in style, as a new cell of them would: a refill writes the cells it finds.
    void Reuse(const QString &newText, const QTableWidgetItem &style)
    {
        // Assigning the style replaces the earlier roles, so the font and brushes of the previous
        // style do not remain.
        QTableWidgetItem::operator=(style);
        text = newText;
    }

private:
    QString text;
};

class DataItems
{
public:
    DataItems(const QFont &bold, quint16 dataStatus) : bold(bold), dataStatus(dataStatus) {}

    // The cell at row and column holds text in its style: a data cell of an earlier fill is
    // written again, any other item replaced.
    void Put(QTableWidget *table, int row, int column, const QString &text, bool isBold,
             const QColor *colour = nullptr)
    {
        // The reference stays valid across later calls because styles is a std::list, whose
        // elements do not move when new ones are appended.
        const QTableWidgetItem &style = Prototype(isBold, colour);
        QTableWidgetItem *earlier = table->item(row, column);
        // Only a data cell is rewritten in place; any other item at this position is replaced, and
        // setItem deletes the old one.
        if (earlier != nullptr && earlier->type() == DataCell::kType)
            static_cast<DataCell *>(earlier)->Reuse(text, style);
        else
            table->setItem(row, column, new DataCell(text, style));
    }

private:
    struct Style
    {
        bool bold;
        bool coloured;
        QColor colour;
        QTableWidgetItem item;
    };

    // A linear search over the styles made so far; the colour is compared only for coloured
    // styles. A new style is centre-aligned and gets the bold font and the colour as requested.
    const QTableWidgetItem &Prototype(bool isBold, const QColor *colour)
    {
        const bool coloured = colour != nullptr;
        for (const Style &style : styles) {
            if (style.bold == isBold && style.coloured == coloured &&
                (!coloured || style.colour == *colour))
                return style.item;
        }
        styles.push_back({isBold, coloured, coloured ? *colour : QColor(), QTableWidgetItem()});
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
        // Text colour is used when that setting is on. A background colour is used only for a
        // colour other than black, and then with white text; black leaves the default look.
        if (DataStatus::IsSet(dataStatus, DataStatus::ColourText)) {
            item->setForeground(QBrush(colour));
        } else if (DataStatus::IsSet(dataStatus, DataStatus::ColourBackground) &&
                   colour != QColor(Qt::black)) {
            item->setBackground(QBrush(colour));
            item->setForeground(QBrush(Qt::white));
        }
    }

    QFont bold;
    quint16 dataStatus;
    // A list rather than a vector, so references returned by Prototype survive later insertions.
    std::list<Style> styles;
};

// Writes the data rows from firstRow on, bookmarked values in bold; returns the row after them.
int WriteRows(QTableWidget *table, int firstRow, const QList<DataRow> &rows, DataItems &items,
              bool withoutTimes)
{
    // The row count is set before writing, so every target row exists for setItem.
    table->setRowCount(firstRow + rows.size());
    // Blocking the model's signals avoids one notification per cell; the earlier blocking state is
    // restored afterwards.
    const bool signalsWereBlocked = table->model()->blockSignals(true);
    for (int j = 0; j < rows.size(); ++j) {
        const DataRow &dataRow = rows.at(j);
        const int tableRow = firstRow + j;
        // A row is bold when its first value is a bookmark; each value cell then decides its own
        // boldness.
        const bool boldRow = IsBookmarkText(dataRow.texts.value(0));
        items.Put(table, tableRow, 0, QString::number(j + 1), boldRow);
        items.Put(table, tableRow, 1, ElapsedText(dataRow.elapsed), boldRow);
        items.Put(table, tableRow, 2, withoutTimes ? QString() : DateClockText(dataRow.time),
                  boldRow);
        // A logger's humidity text follows its temperature text, so with two temperature texts and
        // one humidity text the columns are 3 (t0), 4 (h0) and 5 (t1).
        int column = 3;
        for (int k = 0; k < dataRow.texts.size(); ++k) {
            const bool boldCell = IsBookmarkText(dataRow.texts.at(k));
            items.Put(table, tableRow, column++, dataRow.texts.at(k), boldCell,
                      &dataRow.colours.at(k));
            if (k < dataRow.texts2.size())
                items.Put(table, tableRow, column++, dataRow.texts2.at(k), boldCell,
                          &dataRow.colours2.at(k));
        }
    }
    table->model()->blockSignals(signalsWereBlocked);
    // This single signal stands in for the per-cell notifications that were blocked, and covers
    // every written row across all columns.
    if (!rows.isEmpty()) {
        QAbstractItemModel *model = table->model();
        emit model->dataChanged(model->index(firstRow, 0),
                                model->index(table->rowCount() - 1, table->columnCount() - 1));
    }
    return firstRow + rows.size();
}

} // namespace

int CTable::FillDataRows(QTableWidget *table, const QList<int> &selection, int row)
{
    const SettingsRecord &settings = app.settings;
    const QList<const LoggerRecord *> records = Records(selection);
    const SectionLayout layout = SectionLayout::For(records);
    // Nothing is written when the layout is not listed or the columns do not match the selected
    // loggers; the caller continues at row.
    if (!layout.Listed() || columns.size() != records.size())
        return row;
    if (!built.sampled)
        return 0;
    if (!DataStatus::IsSet(settings.dataStatus, DataStatus::AddData))
        return row;

    const QFont normal = ReportSection::Font("Courier New", 9, false);
    const QFont bold = ReportSection::Font("Courier New", 9, true);
    table->setFont(normal);
    table->verticalHeader()->setDefaultSectionSize(ReportSection::kRowHeight);
    // Makes sure the title row exists before WriteTitle writes to it.
    table->setRowCount(qMax(table->rowCount(), row + 1));
    ReportSection::WriteTitle(table, row, tr("Data"), layout.FullWidth());

    // When synchronised by first record with several loggers, the clock column is left blank.
    const bool byRecord = DataStatus::IsSet(settings.dataStatus, DataStatus::SyncFirstRecord);
    // The built rows are copied into the member dataRows before writing.
    dataRows = built.dataRows;
    DataItems items(bold, settings.dataStatus);
    return WriteRows(table, row + 1, dataRows, items, byRecord && records.size() > 1);
}

// Removes only data cells in rows firstRow up to, but not including, endRow, limited to the
// current row count; takeItem releases each one so it can be deleted, and other items stay in
// place.
void CTable::DropEarlierDataCells(QTableWidget *table, int firstRow, int endRow)
{
    const bool signalsWereBlocked = table->model()->blockSignals(true);
    for (int row = firstRow; row < endRow && row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (const QTableWidgetItem *item = table->item(row, column);
                item != nullptr && item->type() == DataCell::kType)
                delete table->takeItem(row, column);
    table->model()->blockSignals(signalsWereBlocked);
}
