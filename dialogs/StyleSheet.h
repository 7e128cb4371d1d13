#pragma once

#include <QString>
#include <QWidget>

// A widget's style sheet, set only when it changes: Qt polishes the widget and its children
// again at every set, even of the sheet it already has, and the form sets its pictures at each
// refresh.
inline void ShowStyleSheet(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}
