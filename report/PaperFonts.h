#pragma once

#include <QByteArray>
#include <QString>

// The one rule by which a letter of the user's own texts reaches paper: the fonts that draw it
// where the page's own font lacks it, in the order they are tried. Latin-1 letters are drawn in
// the base-14 fonts; the other letters in the first installed TrueType set whose regular face
// has them (platform/UnicodeFonts: Liberation, then DejaVu), or in libHaru's Japanese, Chinese
// and Korean fonts, whose code pages (Shift-JIS, GBK, UHC) hold them; the letters of the CJK
// blocks (from U+2E80: Han, kana, Hangul, full-width forms) try those fonts first. A letter
// that none of them holds (a control character, a letter beyond the Basic Multilingual Plane,
// which libHaru draws in no font, Thai, Devanagari, …) is refused by the fields as it is typed;
// one that reaches paper all the same (read from a file or a logger) is printed as the
// replacement mark, in the font that holds it.
namespace PaperFonts {

enum class Kind
{
    None,
    Latin1,
    TrueType,
    Japanese,
    Chinese,
    Korean
};

struct Holder
{
    Kind kind = Kind::None;
    int set = -1; // of a TrueType holder: its index in UnicodeFonts::Installed()
};

// The mark printed for a letter no font draws.
constexpr uint kReplacementMark = 0xFFFD;

// The libHaru encodings of the CJK and Korean fonts.
extern const char kJapaneseEncoding[];
extern const char kChineseEncoding[];
extern const char kKoreanEncoding[];

// The font that draws the letter (a code point). Japanese comes before Chinese for kana and
// where japaneseFirst (a Japanese interface) is set.
Holder Of(uint letter, bool japaneseFirst = false);
// Whether some font draws the letter.
bool Drawable(uint letter);
// The first letter of the text that no font draws (a whole code point); empty when there is
// none.
QString FirstUndrawable(const QString &text);

} // namespace PaperFonts
