#pragma once

#include <QString>
#include <QVector>
#include <functional>

// A line of text as a PDF page draws it, one glyph after another from left to right: what a
// reader of right-to-left scripts sees is the text in visual order, its Arabic letters in the
// joined forms the fonts keep as letters of their own.
namespace VisualText {

struct Drawn
{
    QString text;
    // For each UTF-16 unit of text, the index of the unit of the source it stands for; the
    // units of a lam-alef ligature stand for the lam.
    QVector<int> source;
    // For each UTF-16 unit of text that is a mark drawn over a letter (non-spacing or
    // enclosing), the index of the first unit of that letter's base; -1 for every other unit.
    QVector<int> base;
    // For each UTF-16 unit of text, whether it is a mark written on the alef of a lam-alef
    // ligature; the marks written on its lam, between the two, stand on the ligature as well.
    QVector<bool> onAlef;
};

// Whether a font draws the letter (a code point).
using Drawable = std::function<bool(uint letter)>;

// Whether the text holds a letter of a right-to-left script (Hebrew, Arabic).
bool HasRightToLeft(const QString &text);

// The line as it is drawn, in a line of left-to-right text (the report's labels): Arabic letters
// in their initial, medial, final or isolated forms and lam-alef as one ligature, the marks
// written between the two included, where drawable has that form (else the letter as it is); then
// the runs of right-to-left letters, with the digits, blanks and signs between them, in reverse,
// the digits of a number among them left to right, brackets mirrored. A letter keeps its marks:
// after it in a left-to-right run, before it in a right-to-left one, where the whole letter is
// reversed as a shaper draws it. A text without right-to-left letters stays as it is.
Drawn Of(const QString &text, const Drawable &drawable);

// Of a lam-alef ligature, the same form of the ligature of lam and the bare alef, without a
// hamza or madda; 0 for any other letter.
uint BareLamAlef(uint code);

} // namespace VisualText
