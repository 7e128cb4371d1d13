#pragma once

#include <QTest>
#include <QWidget>

// A shortcut typed as a keyboard types it: the key with its modifiers, then every key up. Qt
// Test's own click reports the release of a modifier with that modifier still down, and the
// application keeps the modifiers of the last key event as the keyboard's state for the rest of
// the process: an item a later test chooses in a tree (in this window or the next) would be
// Ctrl-clicked into the selection beside the one chosen before.
inline void TypeShortcut(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(widget, key, modifiers);
    QTest::keyRelease(widget, Qt::Key_Control, Qt::NoModifier);
}
