#include "pdf/CPdf.h"

#include "app/LanguageSetting.h"
#include "hub/CMainApp.h"
#include "report/ScriptText.h"

#include <QTextCodec>
#include <algorithm>

// The user's own texts (device name, serial, description, the configuring user's name) are
// printed as typed in every document: their letters that the font of the page or of its script
// lacks are drawn in a font that has them. Every other text keeps its font; in a logger PDF those
// are the bytes the patch and the logger's firmware look for.

namespace {

QByteArray EncodingOfFont(HPDF_Font target)
{
    return target != nullptr ? QByteArray(HPDF_Font_GetEncodingName(target)) : QByteArray();
}

// Han, kana and the other letters of the CJK fonts' blocks; every other letter is in the
// embedded TrueType fonts.
bool IsIdeographic(QChar c)
{
    return c.unicode() >= 0x2E80;
}

// Whether a font of the encoding draws the character as itself.
bool EncodingHolds(const QByteArray &encoding, const QString &character)
{
    const ushort code = character.at(0).unicode();
    if (encoding == "UTF-8")
        return !IsIdeographic(character.at(0));
    if (encoding == "WinAnsiEncoding" || encoding.isEmpty())
        return code < 0x100;
    QTextCodec *const codec = ScriptText::CodecOfEncoding(encoding);
    return code < 0x80 || (codec != nullptr && codec->canEncode(character));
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

CPdf::FontStyle CPdf::StyleOf(HPDF_Font current) const
{
    const ScriptPair *pair = ScriptPairOf(current);
    const HPDF_Font latin = pair != nullptr ? pair->latin : current;
    return {current == fontBold || (pair != nullptr && pair->script == fontBold),
            QByteArray(HPDF_Font_GetFontName(latin)).contains("Italic")};
}

QVector<bool> CPdf::UserLetters(const QString &shown) const
{
    QVector<bool> users(shown.size(), false);
    for (const QString &text : qAsConst(userTexts))
        for (int at = shown.indexOf(text); at >= 0; at = shown.indexOf(text, at + 1))
            std::fill(users.begin() + at, users.begin() + at + text.size(), true);
    return users;
}

QList<CPdf::FontRun> CPdf::TextRuns(HPDF_Font current, const QString &shown) const
{
    QList<FontRun> runs;
    auto append = [&runs](const QString &text, HPDF_Font runFont) {
        if (runs.isEmpty() || runs.last().font != runFont)
            runs.append({text, runFont});
        else
            runs.last().text += text;
    };
    // The text's own fonts: the runs of its script pair, or current throughout.
    QVector<HPDF_Font> fonts;
    fonts.reserve(shown.size());
    if (const ScriptPair *pair = ScriptPairOf(current)) {
        for (const ScriptText::Run &run :
             ScriptText::SplitRuns(shown, EncodingOfFont(pair->script))) {
            append(run.text, run.latin ? pair->latin : pair->script);
            fonts.insert(fonts.end(), run.text.size(), runs.last().font);
        }
    } else {
        append(shown, current);
        fonts.fill(current, shown.size());
    }
    const QVector<bool> users = UserLetters(shown);
    if (current == nullptr || !users.contains(true))
        return runs;
    runs.clear();
    const FontStyle style = StyleOf(current);
    auto held = [&fonts](int at, const QString &character) {
        return EncodingHolds(EncodingOfFont(fonts.at(at)), character);
    };
    // A user text whose letters one font holds is drawn whole in it. Of one that no font holds,
    // the letters of no CJK block are drawn together in the TrueType font where it is embedded:
    // in the base-14 fonts a string of an accented letter followed by more of the text would
    // take the blanks that the patch's accent step puts at its end in front of the rest.
    const HPDF_Font unicode = UnicodeFont(style);
    int mixedEnd = -1;
    for (int i = 0; i < shown.size();) {
        if (users.at(i) && (i == 0 || !users.at(i - 1))) {
            int end = i;
            bool spanHeld = true;
            for (; end < shown.size() && users.at(end); ++end)
                spanHeld = spanHeld && held(end, QString(shown.at(end)));
            const HPDF_Font spanFont = spanHeld ? nullptr : SpanFont(style, shown.mid(i, end - i));
            if (spanFont != nullptr) {
                append(shown.mid(i, end - i), spanFont);
                i = end;
                continue;
            }
            if (!spanHeld)
                mixedEnd = end;
        }
        const int length = shown.at(i).isHighSurrogate() && i + 1 < shown.size() ? 2 : 1;
        const QString character = shown.mid(i, length);
        HPDF_Font runFont = fonts.at(i);
        if (i < mixedEnd && unicode != nullptr && !IsIdeographic(character.at(0)))
            runFont = unicode;
        else if (users.at(i) && !held(i, character))
            runFont = FallbackFont(style, character);
        append(character, runFont);
        i += length;
    }
    return runs;
}

HPDF_Font CPdf::SpanFont(FontStyle style, const QString &span) const
{
    if (std::all_of(span.cbegin(), span.cend(), [](QChar c) { return c.unicode() < 0x100; }))
        return FallbackFont(style, span.left(1));
    const bool ideographic = std::any_of(span.cbegin(), span.cend(), IsIdeographic);
    if (ideographic || unicodeFonts.regular == nullptr)
        return nullptr;
    return UnicodeFont(style);
}

HPDF_Font CPdf::UnicodeFont(FontStyle style) const
{
    const char *name = style.italic ? unicodeFonts.italic
                       : style.bold ? unicodeFonts.bold
                                    : unicodeFonts.regular;
    return name != nullptr ? HPDF_GetFont(pdf, name, "UTF-8") : nullptr;
}

HPDF_Font CPdf::FallbackFont(FontStyle style, const QString &character) const
{
    const ushort code = character.at(0).unicode();
    if (code < 0x100)
        return HPDF_GetFont(pdf,
                            style.italic ? "Times-Italic"
                            : style.bold ? "Courier-Bold"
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
                                japanese ? (style.bold ? "MS-Mincho,Bold" : "MS-Mincho")
                                         : (style.bold ? "SimHei" : "SimSun"),
                                encoding.constData());
    }
    return UnicodeFont(style);
}

bool CPdf::FallsBack(const QList<FontRun> &runs, HPDF_Font current)
{
    return std::any_of(runs.cbegin(), runs.cend(),
                       [current](const FontRun &run) { return run.font != current; });
}

bool CPdf::ShowUserText(HPDF_Page target, const QString &shown) const
{
    const QList<FontRun> runs = TextRuns(HPDF_Page_GetCurrentFont(target), shown);
    if (!FallsBack(runs, HPDF_Page_GetCurrentFont(target)))
        return false;
    ShowRuns(target, runs, FontAfterText::Restored);
    return true;
}

bool CPdf::UserTextWidth(const QString &shown, float *width) const
{
    const QList<FontRun> runs = TextRuns(HPDF_Page_GetCurrentFont(page), shown);
    if (!FallsBack(runs, HPDF_Page_GetCurrentFont(page)))
        return false;
    *width = RunsWidth(runs);
    return true;
}
