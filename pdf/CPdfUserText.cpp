#include "pdf/CPdf.h"

#include "app/LanguageSetting.h"
#include "hub/CMainApp.h"
#include "report/ScriptText.h"

#include <QTextCodec>
#include <algorithm>

// A logger PDF keeps the bytes its patch and the logger's firmware look for in the fonts of its
// path. The user's own texts (device name, serial, description, the configuring user's name) are
// no such bytes: their letters that the page's font lacks are drawn in a font that has them.

namespace {

QByteArray EncodingOfFont(HPDF_Font target)
{
    return target != nullptr ? QByteArray(HPDF_Font_GetEncodingName(target)) : QByteArray();
}

// Whether a font of the encoding draws the character as itself.
bool EncodingHolds(const QByteArray &encoding, const QString &character)
{
    const ushort code = character.at(0).unicode();
    if (encoding == "UTF-8")
        return true;
    if (encoding == "WinAnsiEncoding" || encoding.isEmpty())
        return code < 0x100;
    QTextCodec *const codec = ScriptText::CodecOfEncoding(encoding);
    return code < 0x80 || (codec != nullptr && codec->canEncode(character));
}

// Han, kana and the other letters of the CJK fonts' blocks; every other letter is in the
// embedded TrueType fonts.
bool IsIdeographic(QChar c)
{
    return c.unicode() >= 0x2E80;
}

bool IsKana(ushort code)
{
    return (code >= 0x3040 && code <= 0x30FF) || (code >= 0xFF66 && code <= 0xFF9F);
}

} // namespace

void CPdf::SetUserTexts(const QStringList &texts)
{
    userTexts.clear();
    const QByteArray encoding = EncodingOfFont(font);
    for (const QString &text : texts) {
        if (text.trimmed().isEmpty())
            continue;
        userTexts << text;
        // A wrapped line may hold a text's words without the rest.
        const QStringList words = text.split(' ', Qt::SkipEmptyParts);
        if (words.size() > 1)
            userTexts << words;
        for (const QChar c : text)
            if (c.unicode() >= 0x100 && !EncodingHolds(encoding, QString(c)))
                LoadFallbackFonts(c);
    }
}

void CPdf::LoadFallbackFonts(QChar letter)
{
    const QString character(letter);
    if (!IsIdeographic(letter)) {
        if (unicodeFonts.regular == nullptr)
            LoadUnicodeFonts();
    } else if (ScriptText::CodecOfEncoding("90ms-RKSJ-H")->canEncode(character)) {
        if (!japaneseFonts) {
            HPDF_UseJPEncodings(pdf);
            HPDF_UseJPFonts(pdf);
            japaneseFonts = true;
        }
    } else if (ScriptText::CodecOfEncoding("GBK-EUC-H")->canEncode(character)) {
        if (!chineseFonts) {
            HPDF_UseCNSFonts(pdf);
            HPDF_UseCNSEncodings(pdf);
            chineseFonts = true;
        }
    } else if (unicodeFonts.regular == nullptr) {
        LoadUnicodeFonts();
    }
}

QList<CPdf::FontRun> CPdf::UserTextRuns(HPDF_Font current, const QString &shown) const
{
    if (userTexts.isEmpty() || languageScripts || current == nullptr)
        return {};
    QVector<bool> users(shown.size(), false);
    for (const QString &text : qAsConst(userTexts))
        for (int at = shown.indexOf(text); at >= 0; at = shown.indexOf(text, at + 1))
            std::fill(users.begin() + at, users.begin() + at + text.size(), true);
    const QByteArray encoding = EncodingOfFont(current);
    QList<FontRun> runs;
    bool fallback = false;
    for (int i = 0; i < shown.size();) {
        // A user text whose letters one font holds is drawn whole in it: one string, which the
        // patch's accent step pads only at its end.
        if (users.at(i) && (i == 0 || !users.at(i - 1))) {
            int end = i;
            while (end < shown.size() && users.at(end))
                ++end;
            const QString span = shown.mid(i, end - i);
            const bool held = std::all_of(span.cbegin(), span.cend(), [&encoding](QChar c) {
                return EncodingHolds(encoding, QString(c));
            });
            const HPDF_Font spanFont = held ? current : SpanFont(current, span);
            if (spanFont != nullptr) {
                fallback = fallback || spanFont != current;
                if (runs.isEmpty() || runs.last().font != spanFont)
                    runs.append({span, spanFont});
                else
                    runs.last().text += span;
                i = end;
                continue;
            }
        }
        const int length = shown.at(i).isHighSurrogate() && i + 1 < shown.size() ? 2 : 1;
        const QString character = shown.mid(i, length);
        HPDF_Font runFont = current;
        if (users.at(i) && !EncodingHolds(encoding, character)) {
            runFont = FallbackFont(current, character);
            fallback = fallback || runFont != current;
        }
        i += length;
        if (runs.isEmpty() || runs.last().font != runFont)
            runs.append({character, runFont});
        else
            runs.last().text += character;
    }
    return fallback ? runs : QList<FontRun>();
}

HPDF_Font CPdf::SpanFont(HPDF_Font current, const QString &span) const
{
    if (std::all_of(span.cbegin(), span.cend(), [](QChar c) { return c.unicode() < 0x100; }))
        return FallbackFont(current, span.left(1));
    const bool ideographic = std::any_of(span.cbegin(), span.cend(), IsIdeographic);
    if (ideographic || unicodeFonts.regular == nullptr)
        return nullptr;
    const bool bold = current == fontBold;
    const bool italic = QByteArray(HPDF_Font_GetFontName(current)).contains("Italic");
    const char *name = italic ? unicodeFonts.italic
                       : bold ? unicodeFonts.bold
                              : unicodeFonts.regular;
    return name != nullptr ? HPDF_GetFont(pdf, name, "UTF-8") : nullptr;
}

HPDF_Font CPdf::FallbackFont(HPDF_Font current, const QString &character) const
{
    const bool bold = current == fontBold;
    const bool italic = QByteArray(HPDF_Font_GetFontName(current)).contains("Italic");
    const ushort code = character.at(0).unicode();
    if (code < 0x100)
        return HPDF_GetFont(pdf,
                            italic ? "Times-Italic"
                            : bold ? "Courier-Bold"
                                   : "Courier",
                            "WinAnsiEncoding");
    // Kana, and Han letters in a Japanese interface, in the Japanese font; other Han letters in
    // the Chinese one.
    const bool japaneseFirst = mainApp->settings.language == kLanguageJapanese || IsKana(code);
    for (const bool japanese : {japaneseFirst, !japaneseFirst}) {
        const QByteArray encoding = japanese ? "90ms-RKSJ-H" : "GBK-EUC-H";
        if ((japanese ? japaneseFonts : chineseFonts) &&
            ScriptText::CodecOfEncoding(encoding)->canEncode(character))
            return HPDF_GetFont(pdf,
                                japanese ? (bold ? "MS-Mincho,Bold" : "MS-Mincho")
                                         : (bold ? "SimHei" : "SimSun"),
                                encoding.constData());
    }
    const char *name = italic ? unicodeFonts.italic
                       : bold ? unicodeFonts.bold
                              : unicodeFonts.regular;
    return name != nullptr ? HPDF_GetFont(pdf, name, "UTF-8") : current;
}

bool CPdf::ShowUserText(HPDF_Page target, const QString &shown) const
{
    const HPDF_Font current = HPDF_Page_GetCurrentFont(target);
    const QList<FontRun> runs = UserTextRuns(current, shown);
    if (runs.isEmpty())
        return false;
    const HPDF_REAL size = HPDF_Page_GetCurrentFontSize(target);
    for (const FontRun &run : runs) {
        if (HPDF_Page_GetCurrentFont(target) != run.font)
            HPDF_Page_SetFontAndSize(target, run.font, size);
        HPDF_Page_ShowText(target,
                           ScriptText::Encode(EncodingOfFont(run.font), run.text).constData());
    }
    if (HPDF_Page_GetCurrentFont(target) != current)
        HPDF_Page_SetFontAndSize(target, current, size);
    return true;
}

bool CPdf::UserTextWidth(const QString &shown, float *width) const
{
    const QList<FontRun> runs = UserTextRuns(HPDF_Page_GetCurrentFont(page), shown);
    if (runs.isEmpty())
        return false;
    const HPDF_REAL size = HPDF_Page_GetCurrentFontSize(page);
    *width = 0;
    for (const FontRun &run : runs) {
        const QByteArray bytes = ScriptText::Encode(EncodingOfFont(run.font), run.text);
        const HPDF_TextWidth measured =
            HPDF_Font_TextWidth(run.font, reinterpret_cast<const HPDF_BYTE *>(bytes.constData()),
                                HPDF_UINT(bytes.size()));
        *width += measured.width * size / 1000 + HPDF_Page_GetWordSpace(page) * measured.numspace +
                  HPDF_Page_GetCharSpace(page) * measured.numchars;
    }
    return true;
}
