#include "pdf/CPdf.h"

#include "app/AppState.h"
#include "app/LanguageSetting.h"
#include "platform/Desktop.h"
#include "platform/UnicodeFonts.h"
#include "platform/WholeFile.h"
#include "report/FontSubset.h"
#include "report/PdfProducer.h"
#include "report/ScriptText.h"
#include "report/VisualText.h"
#include "report/WholeLetters.h"

#include <QTextCodec>
#include <algorithm>
#include <hpdf_font.h>
#include <hpdf_fontdef.h>
#include <numeric>

namespace {

const QString kChineseShort = QString::fromUtf8(u8"描述:");
const QString kChineseSummary =
    QString::fromUtf8(u8"總結/統計                               文件被建於:");
const QString kJapaneseShort = QString::fromUtf8(u8"概要:");
const QString kJapaneseSummary =
    QString::fromUtf8(u8"概要 / 統計データ                            ファイル生成日時:");
const QString kSummerTime = QString::fromUtf8(u8"サマータイム");

constexpr int kBufferSize = 128;

QTextCodec *CjkCodec(int language)
{
    return ScriptText::CodecOfEncoding(language == kLanguageJapanese ? "90ms-RKSJ-H" : "GBK-EUC-H");
}

QByteArray EncodingOf(HPDF_Font font)
{
    return font != nullptr ? QByteArray(HPDF_Font_GetEncodingName(font)) : QByteArray();
}

// Width of bytes in a font at a size, as HPDF_Page_TextWidth measures them with the page's
// spacing.
float BytesWidth(HPDF_Page page, HPDF_Font font, const QByteArray &bytes)
{
    const HPDF_TextWidth width = HPDF_Font_TextWidth(
        font, reinterpret_cast<const HPDF_BYTE *>(bytes.constData()), HPDF_UINT(bytes.size()));
    return width.width * HPDF_Page_GetCurrentFontSize(page) / 1000 +
           HPDF_Page_GetWordSpace(page) * width.numspace +
           HPDF_Page_GetCharSpace(page) * width.numchars;
}

// The ToUnicode map of a font whose codes are the UTF-16 units of the text, as libHaru's UTF-8
// encoder writes them: every code stands for itself, one range per high byte, surrogates aside.
QByteArray IdentityToUnicode()
{
    constexpr int kRangesPerBlock = 100;
    QList<int> highBytes;
    for (int high = 0; high < 0x100; ++high)
        if (high < 0xD8 || high > 0xDF)
            highBytes << high;
    QByteArray cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    for (int first = 0; first < highBytes.size(); first += kRangesPerBlock) {
        const QList<int> block = highBytes.mid(first, kRangesPerBlock);
        cmap += QByteArray::number(block.size()) + " beginbfrange\n";
        for (const int high : block)
            cmap += QString::asprintf("<%02X00> <%02XFF> <%02X00>\n", high, high, high).toLatin1();
        cmap += "endbfrange\n";
    }
    return cmap + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// The content stream of a page, for the marked-content operators libHaru has no call for.
HPDF_Stream ContentOf(HPDF_Page target)
{
    return static_cast<HPDF_PageAttr>(target->attr)->stream;
}

// The text as a PDF text string in hexadecimal: UTF-16BE after its byte-order mark.
QByteArray TextString(const QString &text)
{
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : text) {
        bytes += char(c.unicode() >> 8);
        bytes += char(c.unicode() & 0xFF);
    }
    return "<" + bytes.toHex().toUpper() + ">";
}

bool IsRightToLeft(QChar c)
{
    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

// A text in the order it is drawn, read back in its own order by a reader that reverses its
// right-to-left runs: one that is drawn beginning with a mark (of its last letter) gets a
// right-to-left mark before it, so that the mark is read as part of the run, not before it.
QString ReadInDrawnOrder(const QString &drawn)
{
    QString read;
    for (int i = 0; i < drawn.size(); ++i) {
        const QChar c = drawn.at(i);
        if (c.category() == QChar::Mark_NonSpacing && (i == 0 || !drawn.at(i - 1).isMark())) {
            int base = i;
            while (base < drawn.size() && drawn.at(base).isMark())
                ++base;
            if (base < drawn.size() && IsRightToLeft(drawn.at(base)) &&
                (i == 0 || !IsRightToLeft(drawn.at(i - 1))))
                read += QChar(0x200F);
        }
        read += c;
    }
    return read;
}

} // namespace

QDateTime (*CPdf::now)() = &QDateTime::currentDateTime;

void CPdf::ErrorHandler(HPDF_STATUS error, HPDF_STATUS, void *data)
{
    CPdf *self = static_cast<CPdf *>(data);
    if (self->error == HPDF_OK)
        self->error = error;
}

void CPdf::NewDocument()
{
    error = HPDF_OK;
    pageCount = 0;
    languageScripts = false;
    unicodeSets.clear();
    fontFiles.clear();
    scriptPairs.clear();
    userTexts.clear();
    userWords.clear();
    userFields.clear();
    labelTexts.clear();
    chineseFonts = japaneseFonts = koreanFonts = false;
    pdf = HPDF_New(&CPdf::ErrorHandler, this);
    if (pdf == nullptr)
        error = HPDF_FAILD_TO_ALLOC_MEM;
    titleSize = 10;
    fontSize = 8;
    LoadCourier();
}

void CPdf::LoadCourier()
{
    fontBold = HPDF_GetFont(pdf, "Courier-Bold", "WinAnsiEncoding");
    font = HPDF_GetFont(pdf, "Courier", "WinAnsiEncoding");
}

void CPdf::NewReportDocument(const QList<UserText> &userTexts)
{
    NewDocument();
    languageScripts = true;
    UseReportFonts();
    LoadReportFonts();
    SetUserTexts(userTexts);
}

void CPdf::UseReportFonts()
{
    const int language = state.settings.language;
    if (language == kLanguageChinese) {
        HPDF_UseCNSFonts(pdf);
        HPDF_UseCNSEncodings(pdf);
        chineseFonts = true;
    } else if (language == kLanguageJapanese) {
        HPDF_UseJPEncodings(pdf);
        HPDF_UseJPFonts(pdf);
        japaneseFonts = true;
    } else if (language == kLanguageVietnamese && languageScripts) {
        LoadUnicodeSet(0);
    }
}

void CPdf::LoadUnicodeSet(int set)
{
    const QList<UnicodeFonts> &installed = UnicodeFonts::Installed();
    if (set < 0 || set >= installed.size() || unicodeSets.value(set).regular != nullptr)
        return;
    if (unicodeSets.size() <= set)
        unicodeSets.resize(set + 1);
    if (std::all_of(unicodeSets.cbegin(), unicodeSets.cend(),
                    [](const UnicodeFontNames &names) { return names.regular == nullptr; })) {
        HPDF_UseUTFEncodings(pdf);
        // The embedded font programs are compressed; the pages' text stays as it is.
        HPDF_SetCompressionMode(pdf, HPDF_COMP_METADATA);
    }
    const UnicodeFonts &files = installed.at(set);
    UnicodeFontNames &names = unicodeSets[set];
    for (const auto &[file, name] :
         {std::pair{&files.regular, &names.regular}, std::pair{&files.bold, &names.bold},
          std::pair{&files.italic, &names.italic}}) {
        *name = UnicodeFonts::Load(pdf, *file, true);
        if (*name == nullptr)
            continue;
        const HPDF_Font face = HPDF_GetFont(pdf, *name, "UTF-8");
        fontFiles.insert(face, *file);
        MapCodesToThemselves(face);
    }
}

// libHaru points the font's ToUnicode entry at its encoding CMap, which maps codes to glyphs,
// not to text; the codes are the text's own UTF-16 units.
void CPdf::MapCodesToThemselves(HPDF_Font target)
{
    if (target == nullptr)
        return;
    HPDF_Dict map = HPDF_DictStream_New(pdf->mmgr, pdf->xref);
    const QByteArray cmap = IdentityToUnicode();
    if (map == nullptr ||
        HPDF_Stream_Write(map->stream, reinterpret_cast<const HPDF_BYTE *>(cmap.constData()),
                          HPDF_UINT(cmap.size())) != HPDF_OK ||
        HPDF_Dict_Add(target, "ToUnicode", map) != HPDF_OK) {
        ErrorHandler(HPDF_FAILD_TO_ALLOC_MEM, 0, this);
        return;
    }
    map->filter = HPDF_STREAM_FILTER_FLATE_DECODE;
}

void CPdf::LoadReportFonts()
{
    scriptPairs.clear();
    switch (state.settings.language) {
    case kLanguageChinese:
        fontBold = HPDF_GetFont(pdf, "SimHei", "GBK-EUC-H");
        font = HPDF_GetFont(pdf, "SimSun", "GBK-EUC-H");
        break;
    case kLanguageJapanese:
        fontBold = HPDF_GetFont(pdf, "MS-Mincho,Bold", "90ms-RKSJ-H");
        font = HPDF_GetFont(pdf, "MS-Mincho", "90ms-RKSJ-H");
        break;
    case kLanguagePolish:
        fontBold = HPDF_GetFont(pdf, "Courier-Bold", "CP1250");
        font = HPDF_GetFont(pdf, "Courier", "CP1250");
        break;
    case kLanguageVietnamese:
        if (unicodeSets.value(0).regular != nullptr && unicodeSets.value(0).bold != nullptr) {
            fontBold = HPDF_GetFont(pdf, unicodeSets.value(0).bold, "UTF-8");
            font = HPDF_GetFont(pdf, unicodeSets.value(0).regular, "UTF-8");
            return;
        }
        LoadCourier();
        return;
    default:
        LoadCourier();
        return;
    }
    if (!languageScripts)
        return;
    // The italic of CJK text is the regular CJK font; the Polish italic has its own code page.
    const HPDF_Font italic = ScriptText::IsCjkEncoding(EncodingOf(font))
                                 ? font
                                 : HPDF_GetFont(pdf, "Times-Italic", EncodingOf(font).constData());
    scriptPairs = {{fontBold, HPDF_GetFont(pdf, "Courier-Bold", "WinAnsiEncoding")},
                   {font, HPDF_GetFont(pdf, "Courier", "WinAnsiEncoding")},
                   {italic, HPDF_GetFont(pdf, "Times-Italic", "WinAnsiEncoding")}};
}

HPDF_Font CPdf::ItalicFont()
{
    const QByteArray encoding = languageScripts ? EncodingOf(font) : QByteArray();
    if (encoding == "UTF-8" && unicodeSets.value(0).italic != nullptr)
        return HPDF_GetFont(pdf, unicodeSets.value(0).italic, "UTF-8");
    return HPDF_GetFont(pdf, "Times-Italic", encoding == "CP1250" ? "CP1250" : "WinAnsiEncoding");
}

void CPdf::AddLetterPage()
{
    page = HPDF_AddPage(pdf);
    ++pageCount;
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
    pageWidth = int(HPDF_Page_GetWidth(page));
    pageHeight = int(HPDF_Page_GetHeight(page));
}

bool CPdf::SaveDocument(const QString &path, bool patchProducer)
{
    QByteArray bytes;
    // The embedded fonts carry every glyph their drawn glyphs are built of.
    for (const UnicodeFontNames &names : qAsConst(unicodeSets))
        for (const char *name : {names.regular, names.bold, names.italic})
            if (pdf != nullptr && error == HPDF_OK)
                FontSubset::CloseEmbedded(pdf, name);
    bool saved =
        pdf != nullptr && error == HPDF_OK && HPDF_SaveToStream(pdf) == HPDF_OK && error == HPDF_OK;
    if (saved) {
        HPDF_UINT32 size = HPDF_GetStreamSize(pdf);
        bytes.resize(int(size));
        HPDF_ResetStream(pdf);
        HPDF_ReadFromStream(pdf, reinterpret_cast<HPDF_BYTE *>(bytes.data()), &size);
        saved = int(size) == bytes.size() && size > 0;
    }
    HPDF_Free(pdf);
    pdf = nullptr;
    page = firstPage = secondPage = nullptr;
    if (!saved)
        return false;
    if (patchProducer)
        PdfProducer::Patch(bytes);
    return WholeFile::Write(path, bytes);
}

void CPdf::AddPageNumber()
{
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, 7);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_MoveTextPos(page, 735, 20 - fontSize);
    ShowEncoded("(p." + QString::number(pageCount) + ')');
    HPDF_Page_EndText(page);
}

QByteArray CPdf::EncodedForFont(HPDF_Font target, const QString &text) const
{
    return ScriptText::Encode(EncodingOf(target), text);
}

const CPdf::ScriptPair *CPdf::ScriptPairOf(HPDF_Font target) const
{
    const auto pair = std::find_if(scriptPairs.cbegin(), scriptPairs.cend(), [target](auto &p) {
        return p.script == target || p.latin == target;
    });
    return pair == scriptPairs.cend() ? nullptr : &*pair;
}

bool CPdf::DrawsAs(HPDF_Font current, HPDF_Font wanted) const
{
    if (current == wanted)
        return true;
    const ScriptPair *pair = ScriptPairOf(wanted);
    return pair != nullptr && pair == ScriptPairOf(current);
}

void CPdf::ShowText(HPDF_Page target, const QString &text, FontAfterText after)
{
    ShowRuns(target, TextRuns(HPDF_Page_GetCurrentFont(target), text), after);
}

void CPdf::ShowRuns(HPDF_Page target, const QList<FontRun> &runs, FontAfterText after) const
{
    const HPDF_Font current = HPDF_Page_GetCurrentFont(target);
    const HPDF_REAL size = HPDF_Page_GetCurrentFontSize(target);
    // Where each run began, for the marks placed over its letter.
    const bool marks =
        std::any_of(runs.cbegin(), runs.cend(), [](const FontRun &run) { return run.base >= 0; });
    TextPen pen = marks ? PenOf(target) : TextPen();
    QVector<float> starts(runs.size());
    // The marks of each letter stack apart, the lam's and the alef's of a ligature too.
    QHash<QPair<int, bool>, MarkPlacement::Stack> stacks;
    // A reader of the page's text orders glyphs by where they stand: a text of placed marks
    // tells its letters in the order drawn, as their glyphs would stand unplaced, each mark
    // beside its letter (ReadInDrawnOrder); so do the letters of a hidden run.
    auto spanOf = [](const QString &text) {
        return "/Span << /ActualText " + TextString(text) + " >> BDC\012";
    };
    if (marks) {
        QString drawn;
        for (const FontRun &run : runs)
            drawn += run.text;
        HPDF_Stream_WriteStr(ContentOf(target), spanOf(ReadInDrawnOrder(drawn)).constData());
    }
    for (const int i : PlacingOrder(runs)) {
        const FontRun &run = runs.at(i);
        if (HPDF_Page_GetCurrentFont(target) != run.font)
            HPDF_Page_SetFontAndSize(target, run.font, size);
        if (run.base >= 0) {
            PlaceMark(target, run, runs.at(run.base), run.base < i ? starts.at(run.base) : pen.x,
                      pen, stacks[{run.base, run.onAlef}]);
            continue;
        }
        starts[i] = pen.x;
        const QByteArray bytes = EncodedForFont(run.font, run.hidden ? Replacement(run) : run.text);
        // Letters no font draws stand as replacement marks; the text layer reads them as they
        // are.
        const bool span = run.hidden && !marks;
        if (span)
            HPDF_Stream_WriteStr(ContentOf(target), spanOf(run.text).constData());
        HPDF_Page_ShowText(target, bytes.constData());
        if (span)
            HPDF_Stream_WriteStr(ContentOf(target), "EMC\012");
        if (marks)
            pen.x +=
                BytesWidth(target, run.font, bytes) * HPDF_Page_GetHorizontalScalling(target) / 100;
    }
    if (marks)
        HPDF_Stream_WriteStr(ContentOf(target), "EMC\012");
    // The other font of a script pair may stay for the next text; a user letter's font never
    // does.
    const HPDF_Font last = HPDF_Page_GetCurrentFont(target);
    if (last != current && (after == FontAfterText::Restored || !DrawsAs(last, current)))
        HPDF_Page_SetFontAndSize(target, current, size);
}

QVector<int> CPdf::PlacingOrder(const QList<FontRun> &runs)
{
    constexpr ushort kShadda = 0x0651;
    QVector<int> order;
    order.reserve(runs.size());
    for (int i = 0; i < runs.size(); ++i) {
        // The marks of one letter stack on it in the order they are written (those drawn before
        // it, in a right-to-left run, come in reverse), a shadda first as a shaper puts it: on
        // the letter, its vowel over or under it.
        const int base = runs.at(i).base;
        int group = i + 1;
        while (base >= 0 && group < runs.size() && runs.at(group).base == base)
            ++group;
        QVector<int> marks(group - i);
        std::iota(marks.begin(), marks.end(), i);
        if (base > i)
            std::reverse(marks.begin(), marks.end());
        std::stable_partition(marks.begin(), marks.end(), [&runs](int at) {
            return runs.at(at).text == QString(QChar(kShadda));
        });
        order << marks;
        i = group - 1;
    }
    return order;
}

float CPdf::InkReach(const QList<FontRun> &runs) const
{
    float reach = 0;
    for (const FontRun &run : runs) {
        if (run.base >= 0 || !fontFiles.contains(run.font))
            continue;
        for (const QChar letter : run.hidden ? Replacement(run) : run.text)
            reach = qMax(reach, GlyphBox(run.font, QString(letter)).top);
    }
    QHash<QPair<int, bool>, MarkPlacement::Stack> stacks;
    for (const int i : PlacingOrder(runs)) {
        const FontRun &mark = runs.at(i);
        if (mark.base < 0)
            continue;
        const MarkPlacement::Box glyph = GlyphBox(mark.font, mark.text);
        const MarkPlacement::Offset offset =
            MarkPlacement::Of(mark.text.toUcs4().value(0), LetterBox(runs.at(mark.base), mark),
                              glyph, stacks[{mark.base, mark.onAlef}]);
        reach = qMax(reach, glyph.top + offset.y);
    }
    return reach;
}

CPdf::TextPen CPdf::PenOf(HPDF_Page target)
{
    const HPDF_Point at = HPDF_Page_GetCurrentTextPos(target);
    const HPDF_TransMatrix line = HPDF_Page_GetTextMatrix(target);
    const float dx = at.x - line.x;
    const float dy = at.y - line.y;
    const float determinant = line.a * line.d - line.b * line.c;
    TextPen pen;
    if (determinant != 0)
        pen.x = (dx * line.d - dy * line.c) / determinant *
                HPDF_Page_GetHorizontalScalling(target) / 100;
    return pen;
}

void CPdf::PlaceMark(HPDF_Page target, const FontRun &mark, const FontRun &letter, float letterX,
                     TextPen &pen, MarkPlacement::Stack &stack) const
{
    const float size = HPDF_Page_GetCurrentFontSize(target);
    const float scale = HPDF_Page_GetHorizontalScalling(target) / 100;
    const MarkPlacement::Offset offset =
        MarkPlacement::Of(mark.text.toUcs4().value(0), LetterBox(letter, mark),
                          GlyphBox(mark.font, mark.text), stack);
    // The pen moves by the start of its line (Td): the line starts where the mark is drawn and
    // then where the pen stood.
    auto moveTo = [target, &pen](float x, float y) {
        HPDF_Page_MoveTextPos(target, x - pen.lineX, y - pen.lineY);
        pen.lineX = x;
        pen.lineY = y;
    };
    // libHaru shows nothing of a text that takes no room: the mark's string is written as it
    // would write it, the codes of a UTF-8 font being the text's UTF-16 units (GlyphBox has
    // measured the mark, so that the embedded font keeps its glyph).
    QByteArray codes = EncodedForFont(mark.font, mark.text);
    if (EncodingOf(mark.font) == "UTF-8") {
        codes.clear();
        for (const QChar unit : mark.text) {
            codes += char(unit.unicode() >> 8);
            codes += char(unit.unicode() & 0xFF);
        }
    }
    const QByteArray shown = "<" + codes.toHex().toUpper() + "> Tj\012";
    moveTo(letterX + offset.x * size / 1000 * scale, offset.y * size / 1000);
    HPDF_Stream_WriteStr(ContentOf(target), shown.constData());
    moveTo(pen.x, 0);
}

MarkPlacement::Box CPdf::GlyphBox(HPDF_Font target, const QString &letter) const
{
    const QByteArray bytes = EncodedForFont(target, letter);
    const HPDF_TextWidth advance = HPDF_Font_TextWidth(
        target, reinterpret_cast<const HPDF_BYTE *>(bytes.constData()), HPDF_UINT(bytes.size()));
    const HPDF_FontDef definition = static_cast<HPDF_FontAttr>(target->attr)->fontdef;
    if (fontFiles.contains(target) && definition->type == HPDF_FONTDEF_TYPE_TRUETYPE &&
        letter.size() == 1) {
        const HPDF_Box box = HPDF_TTFontDef_GetCharBBox(definition, letter.at(0).unicode());
        if (box.right > box.left)
            return {box.left, box.bottom, box.right, box.top};
    }
    return {0, 0, float(advance.width), 0};
}

MarkPlacement::Box CPdf::LetterBox(const FontRun &letter, const FontRun &mark) const
{
    MarkPlacement::Box box = GlyphBox(letter.font, letter.text);
    const uint bare =
        letter.text.size() == 1 ? VisualText::BareLamAlef(letter.text.at(0).unicode()) : 0;
    if (bare == 0)
        return box;
    // The lam, written first, stands on the right of a right-to-left ligature.
    const float middle = (box.left + box.right) / 2;
    if (mark.onAlef) {
        box.right = middle;
        return box;
    }
    const MarkPlacement::Box lamAlef = GlyphBox(letter.font, QString(QChar(bare)));
    return {middle, lamAlef.bottom, box.right, lamAlef.top};
}

float CPdf::TextWidth(const QString &text) const
{
    return RunsWidth(TextRuns(HPDF_Page_GetCurrentFont(page), text));
}

float CPdf::RunsWidth(const QList<FontRun> &runs) const
{
    float width = 0;
    for (const FontRun &run : runs)
        if (run.base < 0)
            width += BytesWidth(page, run.font,
                                EncodedForFont(run.font, run.hidden ? Replacement(run) : run.text));
    return width;
}

float CPdf::CjkTextWidth(const QString &text) const
{
    float userWidth = 0;
    if (languageScripts)
        return TextWidth(CjkText(text));
    if (UserTextWidth(CjkText(text), &userWidth))
        return userWidth;
    return HPDF_Page_TextWidth(page, CjkBytes(text).constData());
}

void CPdf::ShowEncoded(const QString &text)
{
    ShowText(page, text);
}

void CPdf::ShowCentred(const QString &text, double x, double y, bool cjk)
{
    const float width = cjk ? CjkTextWidth(text) : TextWidth(text);
    ShowAt(text, HPDF_REAL(x - width / 2), HPDF_REAL(y), cjk);
}

void CPdf::ShowTextCjk(HPDF_Page target, const QString &text, FontAfterText after)
{
    if (languageScripts)
        ShowText(target, CjkText(text), after);
    else if (!ShowUserText(target, CjkText(text)))
        HPDF_Page_ShowText(target, CjkBytes(text).constData());
}

bool CPdf::UsesCjkLabels(const QString &text) const
{
    const int language = state.settings.language;
    return !latinOnly && (language == kLanguageChinese || language == kLanguageJapanese) &&
           !ScriptText::IsNumeric(text);
}

CPdf::CjkLabelMatch CPdf::MatchCjkLabel(const QString &text) const
{
    const bool japanese = state.settings.language == kLanguageJapanese;
    const QString &shortPrefix = japanese ? kJapaneseShort : kChineseShort;
    const QString &summaryPrefix = japanese ? kJapaneseSummary : kChineseSummary;
    const bool title = text.startsWith(shortPrefix) || text.startsWith(summaryPrefix);
    char buffer[CjkLabel::kSize] = {};
    // A label stands for the whole text, a title's label for the part before its tail: a label
    // that only begins the text would cut the rest off.
    if ((!japanese || !(text.startsWith("LM") || text.startsWith("LS"))) &&
        state.FindCjkLabel(text, buffer) != text && !title)
        buffer[0] = 0;
    CjkLabelMatch match{QByteArray(buffer), QString()};
    if (japanese && text.startsWith("GMT:") && text.contains(kSummerTime)) {
        const QStringList parts = text.split(' ');
        char word[CjkLabel::kSize] = {};
        state.FindCjkLabel(parts.value(1), word);
        match.bytes = (parts.value(0) + ' ').toLatin1() + QByteArray(word);
    }
    if (title) {
        const int colon = text.indexOf(": ");
        match.tail = colon < 0 ? QString() : text.mid(colon + 2);
    }
    return match;
}

QString CPdf::CjkText(const QString &text) const
{
    if (!UsesCjkLabels(text))
        return text;
    const CjkLabelMatch match = MatchCjkLabel(text);
    if (match.bytes.isEmpty())
        return text;
    return CjkCodec(state.settings.language)->toUnicode(match.bytes) + match.tail;
}

QByteArray CPdf::CjkBytes(const QString &text) const
{
    const HPDF_Font current = page != nullptr ? HPDF_Page_GetCurrentFont(page) : nullptr;
    if (!UsesCjkLabels(text))
        return EncodedForFont(current, text);
    const QByteArray codePage =
        state.settings.language == kLanguageJapanese ? "90ms-RKSJ-H" : "GBK-EUC-H";
    const CjkLabelMatch match = MatchCjkLabel(text);
    // The tail of a title (a description, a date), and any text that is no label, in the code
    // page of the labels, where the degree sign is A1 E3 (GBK) or 81 8B (Shift-JIS); a title
    // keeps the whole letters of its tail that its buffer holds.
    if (!match.bytes.isEmpty()) {
        auto bytesOf = [&](const QString &tail) {
            return match.bytes + ScriptText::Encode(codePage, tail);
        };
        return bytesOf(WholeLetters::Head(match.tail, [&](const QString &tail) {
            return bytesOf(tail).size() <= kBufferSize - 1;
        }));
    }
    return ScriptText::Encode(codePage, text);
}

bool CPdf::PatchProducer(const QString &path)
{
    return PdfProducer::PatchFile(path);
}

bool CPdf::OpenPdf(const QString &path)
{
    return Desktop::OpenFile(path);
}
