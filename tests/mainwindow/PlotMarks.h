#pragma once

#include <qcustomplot.h>

#include <QString>

// The text of the graph's statistics mark that starts with prefix ("Max:", "Avg:"); empty when
// the graph shows none.
inline QString MarkText(QCustomPlot *graph, const QString &prefix)
{
    for (int i = 0; i < graph->itemCount(); ++i) {
        const auto *text = qobject_cast<QCPItemText *>(graph->item(i));
        if (text != nullptr && text->text().startsWith(prefix))
            return text->text();
    }
    return QString();
}
