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

// Letters typed as a keyboard of their script types them: one key for each code point, each with
// its text (a letter beyond the plane is one key, a mark a key of its own).
inline void TypeLetters(QWidget *widget, const QString &text)
{
    for (const uint code : text.toUcs4())
        for (const QTest::KeyAction key : {QTest::Press, QTest::Release})
            QTest::sendKeyEvent(key, widget, Qt::Key_unknown, QString::fromUcs4(&code, 1),
                                Qt::NoModifier);
}
