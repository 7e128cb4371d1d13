#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The unit by which the user's own texts are cut, counted and drawn: a letter as a reader sees
// it, its base with every mark on it (a grapheme cluster, QTextBoundaryFinder::Grapheme), so a
// field limit, a cut or a font never keeps a base and drops its marks.
namespace WholeLetters {

// The letters of a text in order.
QStringList Of(const QString &text);

// The longest start of the text made of whole letters for which fits holds; fits holds for every
// shorter start when it holds for a longer one. Empty when not even the first letter fits.
QString Head(const QString &text, const std::function<bool(const QString &head)> &fits);

// Where the letter that holds the unit at position at begins; the text's size at its end.
int LetterStart(const QString &text, int at);

// Where the letter that holds the unit before position at ends: at itself on a boundary.
int LetterEnd(const QString &text, int at);

// The code points of a text as a reader names them, "U+0E44 U+200D", so that a letter is known
// on a computer that shows it as a box and a joiner, which shows nothing, is seen; a half of a
// surrogate pair alone is named as it is.
QString CodePoints(const QString &text);

} // namespace WholeLetters
