#include "dialogs/WholeLabels.h"

#include <QCheckBox>
#include <QLabel>
#include <QMap>
#include <QRadioButton>

namespace {

// Whether the widget shows a text of one line beside a fixed column width.
bool HoldsOneLine(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->wordWrap();
    return qobject_cast<const QCheckBox *>(widget) != nullptr ||
           qobject_cast<const QRadioButton *>(widget) != nullptr;
}

} // namespace

void KeepLabelsWhole(QWidget *root)
{
    QMap<int, QList<QWidget *>> columns;
    for (QWidget *widget : root->findChildren<QWidget *>())
        if (widget->minimumWidth() > 0 && HoldsOneLine(widget))
            columns[widget->minimumWidth()] << widget;
    for (auto column = columns.cbegin(); column != columns.cend(); ++column) {
        int width = column.key();
        for (const QWidget *widget : column.value())
            width = qMax(width, widget->sizeHint().width());
        for (QWidget *widget : column.value())
            widget->setMinimumWidth(width);
    }
}
