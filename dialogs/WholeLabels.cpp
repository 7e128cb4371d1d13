#include "dialogs/WholeLabels.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMap>
#include <QRadioButton>
#include <tuple>

namespace {

// Whether the widget shows a text of one line beside a fixed column width.
bool HoldsOneLine(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->wordWrap();
    return qobject_cast<const QCheckBox *>(widget) != nullptr ||
           qobject_cast<const QRadioButton *>(widget) != nullptr;
}

// The column a widget stands in: the index of its column in its grid, the same in every grid so
// that the forms' boxes stay aligned, and -1 outside a grid.
struct Column
{
    int minimumWidth = 0;
    int index = -1;

    bool operator<(const Column &other) const
    {
        return std::tie(minimumWidth, index) < std::tie(other.minimumWidth, other.index);
    }
};

Column ColumnOf(QWidget *widget)
{
    Column column{widget->minimumWidth()};
    const QWidget *parent = widget->parentWidget();
    if (parent == nullptr)
        return column;
    for (const QGridLayout *grid : parent->findChildren<QGridLayout *>()) {
        const int at = grid->indexOf(widget);
        if (at < 0)
            continue;
        int row = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(at, &row, &column.index, &rowSpan, &columnSpan);
        return column;
    }
    return column;
}

} // namespace

void KeepLabelsWhole(QWidget *root)
{
    QMap<Column, QList<QWidget *>> columns;
    for (QWidget *widget : root->findChildren<QWidget *>())
        if (widget->minimumWidth() > 0 && HoldsOneLine(widget))
            columns[ColumnOf(widget)] << widget;
    for (auto column = columns.cbegin(); column != columns.cend(); ++column) {
        int width = column.key().minimumWidth;
        for (const QWidget *widget : column.value())
            width = qMax(width, widget->sizeHint().width());
        for (QWidget *widget : column.value())
            widget->setMinimumWidth(width);
    }
}
