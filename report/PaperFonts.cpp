/*
 * Chooses, for each code point, the font that prints it on paper. Of accepts Latin-1 at once and
 * refuses controls, surrogates and code points outside the BMP, then tries the CJK code pages
 * before the TrueType sets for letters from U+2E80 and after them otherwise. Both orders try the
 * same fonts, so the order changes only which font draws a letter, never whether one does.
 */
#include "report/PaperFonts.h"

#include "platform/UnicodeFonts.h"
#include "report/ScriptText.h"

#include <QTextCodec>

namespace PaperFonts {

const char kJapaneseEncoding[] = "90ms-RKSJ-H";
const char kChineseEncoding[] = "GBK-EUC-H";
const char kKoreanEncoding[] = "KSCms-UHC-H";

namespace {

bool IsKana(uint code)
{
    return (code >= 0x3040 && code <= 0x30FF) || (code >= 0xFF66 && code <= 0xFF9F);
}

// Printable ASCII and the upper half of Latin-1; the controls below 0x20 and from 0x7F to 0x9F
// fall outside.
bool IsLatin1Letter(uint code)
{
    return (code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code < 0x100);
}

Holder TrueType(uint code)
{
    const QList<UnicodeFonts> &sets = UnicodeFonts::Installed();
    for (int set = 0; set < sets.size(); ++set)
        if (UnicodeFonts::Holds(sets.at(set).regular, code))
            return {Kind::TrueType, set};
    return {};
}

Holder CodePage(uint code, bool japaneseFirst)
{
    const QString letter = QString::fromUcs4(&code, 1);
    const Kind order[] = {japaneseFirst ? Kind::Japanese : Kind::Chinese,
                          japaneseFirst ? Kind::Chinese : Kind::Japanese, Kind::Korean};
    for (const Kind kind : order) {
        const char *encoding = kind == Kind::Japanese  ? kJapaneseEncoding
                               : kind == Kind::Chinese ? kChineseEncoding
                                                       : kKoreanEncoding;
        if (ScriptText::CodecOfEncoding(encoding)->canEncode(letter))
            return {kind, -1};
    }
    return {};
}

} // namespace

Holder Of(uint letter, bool japaneseFirst)
{
    if (IsLatin1Letter(letter))
        return {Kind::Latin1, -1};
    if (letter < 0x100 || letter > 0xFFFF || QChar::isSurrogate(letter) ||
        QChar::category(letter) == QChar::Other_Control)
        return {};
    // Kana alone puts Japanese first, whatever the interface, so Shift-JIS is tried before GBK for
    // it.
    japaneseFirst = japaneseFirst || IsKana(letter);
    if (letter >= 0x2E80) {
        const Holder cjk = CodePage(letter, japaneseFirst);
        return cjk.kind != Kind::None ? cjk : TrueType(letter);
    }
    const Holder trueType = TrueType(letter);
    return trueType.kind != Kind::None ? trueType : CodePage(letter, japaneseFirst);
}

bool Drawable(uint letter)
{
    return Of(letter).kind != Kind::None;
}

QString FirstUndrawable(const QString &text)
{
    for (const uint letter : text.toUcs4())
        if (!Drawable(letter))
            return QString::fromUcs4(&letter, 1);
    return QString();
}

} // namespace PaperFonts
