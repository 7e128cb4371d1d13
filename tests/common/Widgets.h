#pragma once

#include <QMenu>
#include <QObject>
#include <QString>
#include <QWidget>

// The child of parent with objectName name; the test ends at once when there is none.
template <typename Widget> Widget *Child(QObject &parent, const QString &name)
{
    Widget *widget = parent.findChild<Widget *>(name);
    if (widget == nullptr)
        qFatal("no widget %s", qPrintable(name));
    return widget;
}

// The menu of window that is open (a context menu), or null.
inline QMenu *OpenMenu(QWidget *window)
{
    for (QMenu *menu : window->findChildren<QMenu *>())
        if (menu->isVisible())
            return menu;
    return nullptr;
}
