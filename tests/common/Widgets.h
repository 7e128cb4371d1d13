#pragma once

#include <QDateTimeEdit>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>

// The child of parent with objectName name; the test ends at once when there is none.
template <typename Widget> Widget *Child(QObject &parent, const QString &name)
{
    Widget *widget = parent.findChild<Widget *>(name);
    if (widget == nullptr)
        qFatal("no widget %s", qPrintable(name));
    return widget;
}

// The device tree's column of a logger's status light.
constexpr int kLedColumn = 2;

// The menu of window that is open (a context menu), or null.
inline QMenu *OpenMenu(QWidget *window)
{
    for (QMenu *menu : window->findChildren<QMenu *>())
        if (menu->isVisible())
            return menu;
    return nullptr;
}

// Steps a section of a date-time edit by the arrow keys, as a user does: the edit focused, the
// section chosen, Up pressed steps times (Down for a negative count).
inline void StepSection(QDateTimeEdit *edit, QDateTimeEdit::Section section, int steps)
{
    edit->setFocus();
    edit->setCurrentSection(section);
    for (int i = 0; i < qAbs(steps); ++i)
        QTest::keyClick(edit, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
}
