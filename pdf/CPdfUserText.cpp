#include "pdf/CPdf.h"

#include "app/AppState.h"
#include "app/LanguageSetting.h"
#include "platform/UnicodeFonts.h"
#include "report/PaperFonts.h"
#include "report/ScriptText.h"
#include "report/VisualText.h"
#include "report/WholeLetters.h"

#include <QHash>
#include <QSet>
#include <QTextCodec>
#include <algorithm>
#include <numeric>

// The user's own texts (device name, serial, description, the configuring user's name) are
// printed as typed in every document: their letters that the font of the page or of its script
// lacks are drawn in a font that has them. Every other text keeps its font; in a logger PDF those
// are the bytes the patch and the logger's firmware look for.

namespace {

QByteArray EncodingOfFont(HPDF_Font target)
{
    return target != nullptr ? QByteArray(HPDF_Font_GetEncodingName(target)) : QByteArray();
}

// The length of the letter at in UTF-16 units: two for a surrogate pair.
int LetterLength(const QString &text, int at)
{
    return text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()
               ? 2
               : 1;
}

uint CodeOf(const QString &character)
{
    return character.isEmpty() ? 0 : character.toUcs4().value(0);
}

bool IsCodePage(PaperFonts::Kind kind)
{
    return kind == PaperFonts::Kind::Japanese || kind == PaperFonts::Kind::Chinese ||
           kind == PaperFonts::Kind::Korean;
}

// The letters of a text, each a code point.
QVector<uint> LettersOf(const QString &text)
{
    return text.toUcs4();
}

// Where a text stands in shown: the start and end of each occurrence.
QVector<QPair<int, int>> Occurrences(const QString &shown, const QString &text)
{
    QVector<QPair<int, int>> spans;
    if (text.isEmpty())
        return spans;
    for (int at = shown.indexOf(text); at >= 0; at = shown.indexOf(text, at + 1))
        spans.append({at, at + text.size()});
    return spans;
}

// What a unit of a text is to the letters no font draws.
constexpr int kDrawn = 0;
constexpr int kUndrawnStart = 1; // the first unit of such a letter
constexpr int kUndrawnRest = 2;

// For each unit of a text, whether it belongs to a letter (a base with its marks) of which some
// part no font draws, and whether it begins one.
QVector<int> UndrawnLetters(const QString &text)
{
    QVector<int> undrawn(text.size(), kDrawn);
    int at = 0;
    for (const QString &letter : WholeLetters::Of(text)) {
        if (!PaperFonts::FirstUndrawable(letter).isEmpty()) {
            std::fill(undrawn.begin() + at, undrawn.begin() + at + letter.size(), kUndrawnRest);
            undrawn[at] = kUndrawnStart;
        }
        at += letter.size();
    }
    return undrawn;
}

// A text as it is drawn (VisualText); a text of no mark and no right-to-left letter, which
// stays as it is, without looking at its letters.
VisualText::Drawn DrawnOf(const QString &text)
{
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x300; })) {
        VisualText::Drawn drawn{text, QVector<int>(text.size()), QVector<int>(text.size(), -1),
                                QVector<bool>(text.size(), false)};
        std::iota(drawn.source.begin(), drawn.source.end(), 0);
        return drawn;
    }
    return VisualText::Of(text, &PaperFonts::Drawable);
}

// What is known of each unit of a text, for each unit of the text as it is drawn.
template <typename T>
QVector<T> InDrawnOrder(const QVector<T> &logical, const VisualText::Drawn &drawn)
{
    QVector<T> moved(drawn.text.size());
    for (int i = 0; i < moved.size(); ++i)
        moved[i] = logical.value(drawn.source.at(i));
    return moved;
}

// Whether span lies within a longer other.
bool Within(const QPair<int, int> &span, const QPair<int, int> &other)
{
    return other.first <= span.first && span.second <= other.second &&
           other.second - other.first > span.second - span.first;
}

// A letter quoted and named by its code points, "ไ" (U+0E44), so that it is known where no font
// of the computer shows it.
QString LetterWithCodePoints(const QString &letter)
{
    return '"' + letter + "\" (" + WholeLetters::CodePoints(letter) + ')';
}

} // namespace

void CPdf::SetUserTexts(const QList<UserText> &texts)
{
    userTexts.clear();
    userWords.clear();
    userFields = texts;
    for (const UserText &field : texts) {
        const QString text = field.text.normalized(QString::NormalizationForm_C);
        if (text.trimmed().isEmpty())
            continue;
        userTexts << text;
        // A wrapped line may hold a text's words without the rest.
        const QStringList words = text.split(' ', Qt::SkipEmptyParts);
        if (words.size() > 1)
            userWords << words;
        for (const uint letter : LettersOf(text))
            if (!FontHolds(font, QString::fromUcs4(&letter, 1)))
                LoadFallbackFonts(PaperFonts::Drawable(letter) ? letter
                                                               : PaperFonts::kReplacementMark);
    }
}

QString CPdf::UnprintedNote() const
{
    // The letters no font draws, each field once, in the order of the fields and their letters.
    QList<UserField> fields;
    QHash<int, QStringList> letters;
    for (const UserText &field : userFields) {
        QStringList &ofField = letters[int(field.field)];
        for (const QString &letter :
             WholeLetters::Of(field.text.normalized(QString::NormalizationForm_C))) {
            // Bytes of a field that are no letter were read as the replacement mark: told too.
            const bool unprinted = !PaperFonts::FirstUndrawable(letter).isEmpty() ||
                                   letter.contains(QChar(PaperFonts::kReplacementMark));
            if (!unprinted || ofField.contains(letter))
                continue;
            ofField << letter;
            if (!fields.contains(field.field))
                fields << field.field;
        }
    }
    if (fields.isEmpty())
        return QString();
    QStringList told;
    for (const UserField field : qAsConst(fields)) {
        const QString label = field == UserField::DeviceName    ? tr("Device Name:")
                              : field == UserField::Serial      ? tr("Serial Number:")
                              : field == UserField::Description ? tr("Description:")
                                                                : tr("Configured by:");
        QStringList named;
        for (const QString &letter : letters.value(int(field)))
            named << LetterWithCodePoints(letter);
        told << label + ' ' + named.join(", ");
    }
    const QString mark = PaperFonts::Drawable(PaperFonts::kReplacementMark)
                             ? QString(QChar(PaperFonts::kReplacementMark))
                             : QStringLiteral("?");
    // The letters first: a status line cut to its width keeps them.
    return tr("%1: no font of this computer prints these letters; the PDF shows \"%2\" for each.")
        .arg(told.join("; "), mark);
}

void CPdf::LoadFallbackFonts(uint letter)
{
    const PaperFonts::Holder holder =
        PaperFonts::Of(letter, state.settings.language == kLanguageJapanese);
    switch (holder.kind) {
    case PaperFonts::Kind::TrueType:
        LoadUnicodeSet(holder.set);
        break;
    case PaperFonts::Kind::Japanese:
        if (!japaneseFonts) {
            HPDF_UseJPEncodings(pdf);
            HPDF_UseJPFonts(pdf);
            japaneseFonts = true;
        }
        break;
    case PaperFonts::Kind::Chinese:
        if (!chineseFonts) {
            HPDF_UseCNSFonts(pdf);
            HPDF_UseCNSEncodings(pdf);
            chineseFonts = true;
        }
        break;
    case PaperFonts::Kind::Korean:
        if (!koreanFonts) {
            HPDF_UseKREncodings(pdf);
            HPDF_UseKRFonts(pdf);
            koreanFonts = true;
        }
        break;
    default:
        break;
    }
}

CPdf::FontStyle CPdf::StyleOf(HPDF_Font current) const
{
    const ScriptPair *pair = ScriptPairOf(current);
    const HPDF_Font latin = pair != nullptr ? pair->latin : current;
    return {current == fontBold || (pair != nullptr && pair->script == fontBold),
            QByteArray(HPDF_Font_GetFontName(latin)).contains("Italic")};
}

bool CPdf::FontHolds(HPDF_Font target, const QString &character) const
{
    const uint code = CodeOf(character);
    const QByteArray encoding = EncodingOfFont(target);
    if (encoding == "UTF-8")
        return fontFiles.contains(target) && UnicodeFonts::Holds(fontFiles.value(target), code);
    if (encoding == "WinAnsiEncoding" || encoding.isEmpty())
        return PaperFonts::Of(code).kind == PaperFonts::Kind::Latin1;
    QTextCodec *const codec = ScriptText::CodecOfEncoding(encoding);
    return (code >= 0x20 && code < 0x7F) || (codec != nullptr && codec->canEncode(character));
}

QVector<bool> CPdf::UserLetters(const QString &shown) const
{
    QVector<bool> users(shown.size(), false);
    QVector<QPair<int, int>> whole = Occurrences(shown, cutUserText);
    for (const QString &text : qAsConst(userTexts))
        whole += Occurrences(shown, text);
    QVector<QPair<int, int>> labels;
    for (const QString &label : qAsConst(labelTexts))
        labels += Occurrences(shown, label);
    auto within = [](const QPair<int, int> &span, const QVector<QPair<int, int>> &others) {
        return std::any_of(others.cbegin(), others.cend(),
                           [&span](const QPair<int, int> &other) { return Within(span, other); });
    };
    auto mark = [](QVector<bool> &marks, const QPair<int, int> &span) {
        std::fill(marks.begin() + span.first, marks.begin() + span.second, true);
    };
    // A label keeps its letters, but inside a longer user text; a user text inside a longer
    // label is the label's.
    QVector<bool> labelled(shown.size(), false);
    for (const auto &label : qAsConst(labels))
        if (!within(label, whole))
            mark(labelled, label);
    for (const auto &span : qAsConst(whole))
        if (!within(span, labels))
            mark(users, span);
    for (const QString &word : qAsConst(userWords))
        for (const auto &span : Occurrences(shown, word))
            if (!std::any_of(labelled.cbegin() + span.first, labelled.cbegin() + span.second,
                             [](bool label) { return label; }))
                mark(users, span);
    return users;
}

QList<CPdf::FontRun> CPdf::TextRuns(HPDF_Font current, const QString &text) const
{
    const QString logical = text.normalized(QString::NormalizationForm_C);
    QList<FontRun> runs;
    auto append = [&runs](const QString &piece, HPDF_Font runFont, bool hidden = false,
                          int missing = 0) {
        if (runs.isEmpty() || runs.last().font != runFont || runs.last().hidden != hidden) {
            runs.append({piece, runFont, hidden, missing});
        } else {
            runs.last().text += piece;
            runs.last().missing += missing;
        }
    };
    // The text in the order it is drawn, with its user letters, the letters no font draws and
    // the letters of its marks.
    const VisualText::Drawn drawn = DrawnOf(logical);
    const QString &shown = drawn.text;
    QVector<bool> users = InDrawnOrder(UserLetters(logical), drawn);
    const QVector<int> undrawn =
        users.contains(true) ? InDrawnOrder(UndrawnLetters(logical), drawn) : QVector<int>();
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
    if (current == nullptr || !users.contains(true))
        return MarkRuns(runs, drawn);
    runs.clear();
    const FontStyle style = StyleOf(current);
    auto held = [this, &fonts](int at, const QString &character) {
        return FontHolds(fonts.at(at), character);
    };
    // A user text whose letters one font holds is drawn whole in it. Of one that no font holds,
    // the letters of no CJK font are drawn together in the embedded TrueType fonts: in the
    // base-14 fonts a string of an accented letter followed by more of the text would take the
    // blanks that the patch's accent step puts at its end in front of the rest. A letter no font
    // draws is drawn as a replacement mark.
    int mixedEnd = -1;
    for (int i = 0; i < shown.size();) {
        if (users.at(i) && (i == 0 || !users.at(i - 1))) {
            int end = i;
            bool spanHeld = true;
            for (; end < shown.size() && users.at(end); end += LetterLength(shown, end))
                spanHeld = spanHeld && undrawn.at(end) == kDrawn &&
                           held(end, shown.mid(end, LetterLength(shown, end)));
            const HPDF_Font spanFont = spanHeld ? nullptr : SpanFont(style, shown.mid(i, end - i));
            if (spanFont != nullptr) {
                append(shown.mid(i, end - i), spanFont);
                i = end;
                continue;
            }
            if (!spanHeld)
                mixedEnd = end;
        }
        const int length = LetterLength(shown, i);
        const QString character = shown.mid(i, length);
        if (users.at(i) && undrawn.at(i) != kDrawn) {
            append(character, ReplacementFont(style, fonts.at(i)), true,
                   undrawn.at(i) == kUndrawnStart ? 1 : 0);
            i += length;
            continue;
        }
        HPDF_Font runFont = fonts.at(i);
        const uint code = CodeOf(character);
        const HPDF_Font embedded = i < mixedEnd && !IsCodePage(PaperFonts::Of(code).kind)
                                       ? EmbeddedFontOf(style, code)
                                       : nullptr;
        if (embedded != nullptr)
            runFont = embedded;
        else if (users.at(i) && !held(i, character))
            runFont = FallbackFont(style, character);
        if (runFont == nullptr)
            append(character, ReplacementFont(style, fonts.at(i)), true, 1);
        else
            append(character, runFont);
        i += length;
    }
    return MarkRuns(runs, drawn);
}

QList<CPdf::FontRun> CPdf::MarkRuns(const QList<FontRun> &runs, const VisualText::Drawn &drawn)
{
    const QVector<int> &base = drawn.base;
    QString text;
    for (const FontRun &run : runs)
        text += run.text;
    if (text.size() != base.size() ||
        std::none_of(base.cbegin(), base.cend(), [](int letter) { return letter >= 0; }))
        return runs;
    // The runs are cut around every mark and around its letter.
    QSet<int> cuts;
    for (int at = 0; at < base.size(); ++at) {
        if (base.at(at) < 0)
            continue;
        cuts << at << at + LetterLength(text, at) << base.at(at)
             << base.at(at) + LetterLength(text, base.at(at));
    }
    QList<FontRun> pieces;
    QHash<int, int> pieceAt; // by the unit a piece begins at
    int offset = 0;
    for (const FontRun &run : runs) {
        for (int from = 0, to = 1; to <= run.text.size(); ++to) {
            if (to < run.text.size() && (run.hidden || !cuts.contains(offset + to)))
                continue;
            FontRun piece = run;
            piece.text = run.text.mid(from, to - from);
            pieceAt.insert(offset + from, int(pieces.size()));
            pieces << piece;
            from = to;
        }
        offset += run.text.size();
    }
    for (auto piece = pieceAt.cbegin(); piece != pieceAt.cend(); ++piece) {
        const int letter = pieceAt.value(base.at(piece.key()), -1);
        FontRun &mark = pieces[piece.value()];
        if (base.at(piece.key()) >= 0 && letter >= 0 && !mark.hidden && !pieces.at(letter).hidden) {
            mark.base = letter;
            mark.onAlef = drawn.onAlef.at(piece.key());
        }
    }
    return pieces;
}

HPDF_Font CPdf::ReplacementFont(FontStyle style, HPDF_Font fallback) const
{
    const HPDF_Font face = EmbeddedFontOf(style, PaperFonts::kReplacementMark);
    return face != nullptr ? face : fallback;
}

QString CPdf::Replacement(const FontRun &run) const
{
    const QString mark{QChar(PaperFonts::kReplacementMark)};
    return FontHolds(run.font, mark) ? mark.repeated(run.missing) : QString(run.missing, '?');
}

HPDF_Font CPdf::SpanFont(FontStyle style, const QString &span) const
{
    const QVector<uint> letters = LettersOf(span);
    auto all = [&letters](const std::function<bool(uint)> &test) {
        return std::all_of(letters.cbegin(), letters.cend(), test);
    };
    if (all([](uint letter) { return PaperFonts::Of(letter).kind == PaperFonts::Kind::Latin1; }))
        return FallbackFont(style, span.left(1));
    // The face each letter beyond Latin-1 takes on its own must be one and the same: a sign only
    // a later set has leaves the other letters in their own face, a run of letters a face.
    HPDF_Font face = nullptr;
    for (const uint letter : letters) {
        if (PaperFonts::Of(letter).kind == PaperFonts::Kind::Latin1)
            continue;
        const HPDF_Font own =
            IsCodePage(PaperFonts::Of(letter).kind) ? nullptr : EmbeddedFontOf(style, letter);
        if (own == nullptr || (face != nullptr && own != face))
            return nullptr;
        face = own;
    }
    return face != nullptr && all([this, face](uint letter) {
               return UnicodeFonts::Holds(fontFiles.value(face), letter);
           })
               ? face
               : nullptr;
}

HPDF_Font CPdf::UnicodeFont(int set, FontStyle style, uint letter) const
{
    const UnicodeFontNames names = unicodeSets.value(set);
    const char *name = style.italic ? names.italic : style.bold ? names.bold : names.regular;
    if (name == nullptr)
        return nullptr;
    const HPDF_Font face = HPDF_GetFont(pdf, name, "UTF-8");
    if (letter == 0 || UnicodeFonts::Holds(fontFiles.value(face), letter))
        return face;
    const HPDF_Font regular = HPDF_GetFont(pdf, names.regular, "UTF-8");
    return UnicodeFonts::Holds(fontFiles.value(regular), letter) ? regular : nullptr;
}

HPDF_Font CPdf::EmbeddedFontOf(FontStyle style, uint letter) const
{
    for (int set = 0; set < unicodeSets.size(); ++set)
        if (const HPDF_Font face = UnicodeFont(set, style, letter))
            return face;
    return nullptr;
}

HPDF_Font CPdf::FallbackFont(FontStyle style, const QString &character) const
{
    const PaperFonts::Holder holder =
        PaperFonts::Of(CodeOf(character), state.settings.language == kLanguageJapanese);
    switch (holder.kind) {
    case PaperFonts::Kind::Latin1:
        return HPDF_GetFont(pdf,
                            style.italic ? "Times-Italic"
                            : style.bold ? "Courier-Bold"
                                         : "Courier",
                            "WinAnsiEncoding");
    case PaperFonts::Kind::Japanese:
        return japaneseFonts ? HPDF_GetFont(pdf, style.bold ? "MS-Mincho,Bold" : "MS-Mincho",
                                            PaperFonts::kJapaneseEncoding)
                             : nullptr;
    case PaperFonts::Kind::Chinese:
        return chineseFonts ? HPDF_GetFont(pdf, style.bold ? "SimHei" : "SimSun",
                                           PaperFonts::kChineseEncoding)
                            : nullptr;
    case PaperFonts::Kind::Korean:
        return koreanFonts ? HPDF_GetFont(pdf, style.bold ? "DotumChe,Bold" : "DotumChe",
                                          PaperFonts::kKoreanEncoding)
                           : nullptr;
    case PaperFonts::Kind::TrueType:
        return UnicodeFont(holder.set, style, CodeOf(character));
    default:
        return nullptr;
    }
}

bool CPdf::FallsBack(const QList<FontRun> &runs, HPDF_Font current)
{
    return std::any_of(runs.cbegin(), runs.cend(),
                       [current](const FontRun &run) { return run.font != current || run.hidden; });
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
