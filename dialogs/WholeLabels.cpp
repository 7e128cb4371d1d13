#include "WholeLabels.h"

#include <QLabel>
#include <QMap>

void KeepLabelsWhole(QWidget *root)
{
    QMap<int, QList<QLabel *>> columns;
    for (QLabel *label : root->findChildren<QLabel *>())
        if (label->minimumWidth() > 0 && !label->wordWrap())
            columns[label->minimumWidth()] << label;
    for (auto column = columns.cbegin(); column != columns.cend(); ++column) {
        int width = column.key();
        for (const QLabel *label : column.value())
            width = qMax(width, label->sizeHint().width());
        for (QLabel *label : column.value())
            label->setMinimumWidth(width);
    }
}
