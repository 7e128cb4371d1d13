/*
 * Draws framed, titled boxes of column text onto the current libharu page. The Add*Box entry
 * points turn their column widths into a list and pass it to DrawBox. DrawBox fills the title
 * band, strokes the frame and column rules, and calls DrawBoxTitle. It may draw a two-sensor
 * legend, then splits each line at '|' into cells. Each cell is fitted by FitText (horizontal
 * scaling first, then size) and cut by ShowCutText if it still overflows. Horizontal scaling,
 * font, size and fill stay on the page between text objects; ApplyFit changes only what differs,
 * and DrawBox restores scaling 100 at fontSize at its end.
 */
#include "pdf/CPdf.h"

#include "app/AppState.h"
#include "loggers/Families.h"

#include "report/ScriptText.h"
#include "report/WholeLetters.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace {

// A cell starting with this marker is drawn red outside the oTub table; every occurrence of the
// marker is removed from the text.
const QString kRed = QStringLiteral("[R]");
// Room kept before a column rule, below the last row's baseline, and where the oTub graph's
// legend starts.
constexpr float kCellGap = 2;
constexpr float kDescent = 2;
constexpr int kLegendX = 450;
// The smallest size a fitted text takes, by box kind: section boxes from 8 points, reading
// boxes from their 6.
constexpr float kMinimumSize[] = {6, 4, 4};
// A cell starting with this marker turns bold on for itself and every later cell of the same row,
// since the row's bold flag is never reset.
const QString kBold = QStringLiteral("[B]");

// Components run from 0 to 1 as libharu takes them; all zero (black) means "no colour" to DrawBox.
struct Rgb
{
    float red = 0;
    float green = 0;
    float blue = 0;
};

// A colour cell "%02X%02X%02X" after optional white space; black when it holds none.
Rgb ColourCell(const QString &cell)
{
    // For example " 0080FF" gives {0, 128/255, 1}. Only the first six characters are read, and a
    // cell that is shorter or not hex gives black.
    const QString hex = cell.trimmed();
    bool ok = hex.size() >= 6;
    const uint value = ok ? hex.left(6).toUInt(&ok, 16) : 0;
    if (!ok || value == 0)
        return {};
    return {((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f,
            (value & 0xFF) / 255.0f};
}

} // namespace

// Integer division truncates, so a red of 200 gives 200*100/255 = 78, i.e. 0.78.
void CPdf::SetSettingsStroke(const QColor &colour)
{
    // Whole hundredths of each component, as the settings colours are written.
    auto component = [](int c) { return HPDF_REAL((c * 100 / 255) / 100.0); };
    HPDF_Page_SetRGBStroke(page, component(colour.red()), component(colour.green()),
                           component(colour.blue()));
}

void CPdf::AddSectionBox(int x, int y, int width, int height, const QString &title,
                         const QStringList &lines, int column1, int column2, int column3,
                         int column4, int modelCode)
{
    const int widths[] = {column1, column2, column3, column4};
    DrawBox(BoxKind::Section, x, y, width, height, title, lines, widths, 4, modelCode);
}

// The widths add up to the box width of 382, so the last column rule falls on the right frame. The
// time goes to the title as a right-aligned tail.
void CPdf::AddSummaryBox(const QString &label, const QString &time, const QStringList &lines,
                         int modelCode)
{
    const int widths[] = {110, 85, 95, 92};
    DrawBox(BoxKind::Section, 375, pageHeight - 104, 382, 78, label, lines, widths, 4, modelCode,
            time);
}

void CPdf::AddReadingBox(int x, int y, int width, int height, const QString &title,
                         const QStringList &lines, int column1, int column2, int column3,
                         int column4, int modelCode)
{
    const int widths[] = {column1, column2, column3, column4};
    DrawBox(BoxKind::Reading, x, y, width, height, title, lines, widths, 4, modelCode);
}

void CPdf::AddReadingBoxoTub(int x, int y, int height, const QString &title,
                             const QStringList &lines, const int *widths, int count, int modelCode)
{
    // The box is as wide as its columns, so a nonzero last width puts the last rule on the right
    // frame.
    int width = 0;
    for (int k = 0; k < count; ++k)
        width += widths[k];
    DrawBox(BoxKind::ReadingoTub, x, y, width, height, title, lines, widths, count, modelCode);
}

// For example, width 200 in 150 available gives scale 75; if that is not below kMinimumScale, the
// fit is {75, size}. Below it, the scale is held at kMinimumScale and the size shrinks in
// proportion, floored to tenths, but not under minimumSize. Then, when reach is positive and its
// ink at the fitted size passes headroom, the size drops to headroom*1000/reach. With reach 900
// and headroom 8 that gives 8.8, which can fall below minimumSize. A width of 0 keeps scale 100.
CPdf::TextFit CPdf::FitText(float width, float size, float available, float minimumSize,
                            float reach, float headroom)
{
    TextFit fit{100, size};
    const float scale = width > 0 ? available / width * 100 : 100;
    if (scale < kMinimumScale)
        fit = {kMinimumScale,
               qMax(minimumSize, std::floor(size * scale / kMinimumScale * 10) / 10)};
    else if (scale < 100)
        fit = {std::floor(scale), size};
    if (reach * fit.size / 1000 > headroom && reach > 0)
        fit.size = std::floor(headroom * 1000 / reach * 10) / 10;
    return fit;
}

CPdf::Extent CPdf::BoxFontExtent() const
{
    // Starting from zero keeps the ascent at least 0 and the descent at most 0. Both the regular
    // and the bold font count, together with the script and Latin fonts of any pair, so rows fit
    // whichever font a run uses.
    Extent extent{0, 0};
    for (const HPDF_Font role : {font, fontBold}) {
        const ScriptPair *pair = ScriptPairOf(role);
        for (const HPDF_Font drawn :
             {pair != nullptr ? pair->script : role, pair != nullptr ? pair->latin : role}) {
            extent.ascent = qMax(extent.ascent, float(HPDF_Font_GetAscent(drawn)));
            extent.descent = qMin(extent.descent, float(HPDF_Font_GetDescent(drawn)));
        }
    }
    return extent;
}

float CPdf::GlyphHeight(float size) const
{
    const Extent extent = BoxFontExtent();
    // Ascent 900 and descent -200 at size 10 give 11 points.
    return (extent.ascent - extent.descent) * size / 1000;
}

float CPdf::MeasuredWidth(BoxKind kind, const QString &text) const
{
    // Measuring, reach and showing each pick the same plain or CJK path by kind, so a fitted width
    // matches what is drawn.
    return kind == BoxKind::ReadingoTub ? TextWidth(text) : CjkTextWidth(text);
}

float CPdf::MeasuredReach(BoxKind kind, const QString &text) const
{
    // Reads the page's current font, so the font must be set before this is called.
    return InkReach(TextRuns(HPDF_Page_GetCurrentFont(page),
                             kind == BoxKind::ReadingoTub ? text : CjkText(text)));
}

void CPdf::ShowBoxText(BoxKind kind, const QString &text, FontAfterText after)
{
    if (kind == BoxKind::ReadingoTub)
        ShowText(page, text, after);
    else
        ShowTextCjk(page, text, after);
}

void CPdf::ShowCutText(BoxKind kind, const QString &text, float room, FontAfterText after)
{
    const float scale = HPDF_Page_GetHorizontalScalling(page) / 100;
    auto fits = [&](const QString &shown) { return MeasuredWidth(kind, shown) * scale <= room; };
    // A logger PDF's label stays whole: the patch looks for it.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    // Labels are compared in composed form but shown as passed.
    if (labelTexts.contains(composed)) {
        ShowBoxText(kind, text, after);
        return;
    }
    // The start of a user's text cut to the cell is still the user's.
    const bool user = UserLetters(composed).contains(true);
    auto cut = [](const QString &head) {
        QString shown = head;
        while (!shown.isEmpty() && shown.back().isSpace())
            shown.chop(1);
        return shown + ScriptText::kEllipsis;
    };
    // Each candidate head is tested with trailing spaces dropped and an ellipsis added.
    // cutUserText holds the head while it is measured and while the cut is shown, so those calls
    // see the same text; it is cleared afterwards.
    const QString head = WholeLetters::Head(composed, [&](const QString &candidate) {
        cutUserText = user ? candidate : QString();
        return fits(cut(candidate));
    });
    cutUserText = user ? head : QString();
    ShowBoxText(kind, cut(head), after);
    cutUserText.clear();
}

void CPdf::DrawBoxTitle(BoxKind kind, int x, int y, int width, const QString &title,
                        const QString &titleTail, bool legend)
{
    const int T = titleSize;
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, fontBold, T);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    // A tail (the creation time) stands right-aligned at the box edge; the title fits before it,
    // or before the legend.
    const float tailWidth = titleTail.isEmpty() ? 0 : MeasuredWidth(kind, titleTail);
    // For width 382 and a 60-point tail, the end is 318 and the title gets 318 - 4 - kCellGap =
    // 312 points.
    const float end = legend ? kLegendX : titleTail.isEmpty() ? width - 4 : width - 4 - tailWidth;
    // The title's baseline stands a point less than the band's height below the frame's top.
    const float baseline = T - 1;
    const TextFit fit =
        FitText(MeasuredWidth(kind, title), T, end - 4 - kCellGap, kMinimumSize[int(kind)],
                MeasuredReach(kind, title), baseline - kRuleClearance);
    ApplyFit(fit, fontBold);
    HPDF_Page_MoveTextPos(page, x + 4, y - baseline);
    ShowBoxText(kind, title);
    // Puts scaling back to 100 at size T, so the tail is drawn unscaled in bold.
    ApplyFit({100, float(T)}, fontBold);
    HPDF_Page_EndText(page);
    if (titleTail.isEmpty())
        return;
    HPDF_Page_BeginText(page);
    // This is the same baseline as the title's, y - (T - 1).
    HPDF_Page_MoveTextPos(page, x + width - 4 - tailWidth, y - T + 1);
    ShowBoxText(kind, titleTail);
    HPDF_Page_EndText(page);
}

void CPdf::ApplyFit(const TextFit &fit, HPDF_Font target)
{
    // Only changed state is set. DrawsAs decides whether the current font already counts as
    // target.
    if (HPDF_Page_GetHorizontalScalling(page) != fit.scale)
        HPDF_Page_SetHorizontalScalling(page, fit.scale);
    if (!DrawsAs(HPDF_Page_GetCurrentFont(page), target) ||
        HPDF_Page_GetCurrentFontSize(page) != fit.size)
        HPDF_Page_SetFontAndSize(page, target, fit.size);
}

void CPdf::DrawBox(BoxKind kind, int x, int y, int width, int height, const QString &title,
                   const QStringList &lines, const int *widths, int count, int modelCode,
                   const QString &titleTail)
{
    const int T = titleSize;
    const int S = fontSize;
    const bool oTubTable = kind == BoxKind::ReadingoTub;
    if (!title.isEmpty()) {
        // The band hangs T+1 points below y, which is the box's top; the negative heights draw
        // downward.
        HPDF_Page_SetRGBFill(page, 0.9f, 0.9f, 0.9f);
        HPDF_Page_Rectangle(page, x, y, width, -(T + 1));
        HPDF_Page_Fill(page);
    }
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 0.1f);
    HPDF_Page_Rectangle(page, x, y, width, -height);
    HPDF_Page_Stroke(page);

    // Column rules, and the offset of each cell: at most 4 (10 in the oTub table) columns.
    const int maxRules = oTubTable ? 11 : 4;
    const int maxOffsets = oTubTable ? 10 : 4;
    QVector<int> offsets{0};
    QVector<int> rules;
    int rule = 0;
    for (int k = 0; k < count; ++k) {
        rule += k < maxRules ? widths[k] : 0;
        if (k < maxOffsets)
            offsets << rule;
        if (k < maxRules && widths[k] != 0) {
            rules << rule;
            HPDF_Page_MoveTo(page, x + rule, y - T - 1);
            HPDF_Page_LineTo(page, x + rule, y - height);
            HPDF_Page_Stroke(page);
        }
    }
    // A cell reaches to the next rule, or to the frame.
    auto cellEnd = [&rules, width](int offset) {
        const auto next =
            std::find_if(rules.cbegin(), rules.cend(), [offset](int r) { return r > offset; });
        return next == rules.cend() ? width : *next;
    };

    // The description box of a logger with two sensors names them.
    const LoggerFamily *family = FamilyOf(modelCode);
    // FamilyOf may return null, and then no legend is drawn.
    const bool legend = title.startsWith(QLatin1String("Description:")) && family != nullptr &&
                        family->secondSensor;
    DrawBoxTitle(kind, x, y, width, title, titleTail, legend);

    if (legend) {
        for (const auto &[label, at] :
             {std::pair{"Internal:", kLegendX}, std::pair{"External:", 600}}) {
            HPDF_Page_BeginText(page);
            HPDF_Page_MoveTextPos(page, x + at, y - T + 1);
            ShowEncoded(label);
            HPDF_Page_EndText(page);
        }
        const SettingsRecord &settings = state.settings;
        const int h = (T + 1) / 2;
        if (kind != BoxKind::Section)
            HPDF_Page_SetLineWidth(page, 2.9f);
        for (int channel = 0; channel < 2; ++channel) {
            const int left = x + (channel == 0 ? 510 : 660);
            // Section boxes use the settings' curve colours and widths; other kinds use fixed
            // purple and green at width 2.9.
            if (kind == BoxKind::Section) {
                SetSettingsStroke(channel == 0 ? settings.curveLogPdfColor
                                               : settings.curveLog2PdfColor);
                HPDF_Page_SetLineWidth(page, channel == 0 ? settings.curveLogPdfWidth
                                                          : settings.curveLog2PdfWidth);
            } else if (channel == 0) {
                HPDF_Page_SetRGBStroke(page, 0.51f, 0.01f, 0.51f);
            } else {
                HPDF_Page_SetRGBStroke(page, 0.01f, 0.61f, 0.01f);
            }
            HPDF_Page_MoveTo(page, left, y - h);
            HPDF_Page_LineTo(page, left + 40, y - h);
            HPDF_Page_Stroke(page);
            // Resets the dash to solid after each sample line.
            HPDF_Page_SetDash(page, nullptr, 0, 0);
        }
    }

    // The font stays set from one text object to the next: it is only set again when it changes,
    // and a cell of Latin runs keeps the Latin partner of a CJK font set for the next cell.
    // Rows closer than the font size when they would run below the frame, in a font no taller
    // than that pitch.
    const float firstBaseline = y + 2 - 2 * T;
    const float lowestBaseline = y - height + kDescent;
    // For a height of 78, S 8 and ten lines, the room is 682 - 624 = 58. Rows at 8 would need 72,
    // so the pitch becomes 58/9 ≈ 6.44.
    const float pitch = lines.size() > 1 && firstBaseline - S * (lines.size() - 1) < lowestBaseline
                            ? (firstBaseline - lowestBaseline) / (lines.size() - 1)
                            : S;
    const float glyphHeight = GlyphHeight(S);
    const float rowSize =
        pitch < S && glyphHeight > pitch ? std::floor(S * pitch / glyphHeight * 100) / 100 : S;
    // Remembered so the font can be reset at size S once all rows are drawn.
    HPDF_Font lastCellFont = fontBold;
    for (int r = 0; r < lines.size(); ++r) {
        QString line = lines.at(r);
        bool bold = false;
        // An arrowed reading row is drawn wholly bold with its arrows removed; the remaining
        // spaces go when cells are trimmed.
        if (kind == BoxKind::Reading && line.contains(QLatin1String("--> "))) {
            line.remove(QStringLiteral("-->")).remove(QStringLiteral(" <--"));
            bold = true;
        }
        QStringList cells = line.split('|');
        Rgb colourA;
        Rgb colourB;
        // Colour cells are read and then dropped, so they are never drawn. In
        // "a|b|c|d|FF0000|e|00FF00", cell 4 is colour A and the last cell is colour B, leaving
        // a|b|c|d|e. With fewer than six cells, the last cell is colour A. A line without '|'
        // leaves no cells.
        if (kind == BoxKind::Reading) {
            if (cells.size() < 6) {
                colourA = ColourCell(cells.last());
            } else {
                colourA = ColourCell(cells.at(4));
                colourB = ColourCell(cells.last());
                cells.removeAt(4);
            }
            cells.removeLast();
        }
        const float baseline = firstBaseline - pitch * r;
        for (int i = 0; i < cells.size(); ++i) {
            QString text = cells.at(i).trimmed();
            const bool red = !oTubTable && text.startsWith(kRed);
            if (!oTubTable)
                text.remove(kRed);
            if (text.startsWith(kBold))
                bold = true;
            if (bold)
                text.remove(kBold);
            HPDF_Page_BeginText(page);
            const HPDF_Font cellFont = bold ? fontBold : font;
            lastCellFont = cellFont;
            // Sets the cell font at rowSize before measuring, so the width is taken in that font.
            ApplyFit({HPDF_Page_GetHorizontalScalling(page), rowSize}, cellFont);
            // Reading rows are numbers laid out for their columns; only marked values are fitted.
            const int offset = offsets.at(qMin(i, offsets.size() - 1));
            // For offset 110 and the next rule at 195, room is 85 - 4 - kCellGap = 79.
            const float room = cellEnd(offset) - offset - 4 - kCellGap;
            TextFit fit{100, rowSize};
            // Numeric reading cells are neither fitted nor measured, so they are never cut.
            const bool fitted = kind == BoxKind::Section || !ScriptText::IsNumeric(text);
            const float measured = fitted ? MeasuredWidth(kind, text) : 0;
            if (fitted)
                fit = FitText(measured, rowSize, room, qMin(rowSize, kMinimumSize[int(kind)]));
            ApplyFit(fit, cellFont);
            const Rgb fill = red                        ? Rgb{1, 0, 0}
                             : kind != BoxKind::Reading ? Rgb{}
                             : i == 3                   ? colourA
                             : i == 4                   ? colourB
                                                        : Rgb{};
            // Black is the fill between cells; only another colour is set and put back.
            const bool coloured = fill.red != 0 || fill.green != 0 || fill.blue != 0;
            if (coloured)
                HPDF_Page_SetRGBFill(page, fill.red, fill.green, fill.blue);
            HPDF_Page_MoveTextPos(page, x + 4 + offset, baseline);
            // A text wider than its cell even at the smallest size is cut there.
            if (measured * fit.scale / 100 * fit.size / rowSize > room)
                ShowCutText(kind, text, room, FontAfterText::LastRun);
            else
                ShowBoxText(kind, text, FontAfterText::LastRun);
            HPDF_Page_EndText(page);
            if (coloured)
                HPDF_Page_SetRGBFill(page, 0, 0, 0);
        }
    }
    // With no lines, the title's own reset stands. Otherwise scaling 100 and the last cell's font
    // at size S are restored for the next text.
    if (lines.isEmpty())
        return;
    if (HPDF_Page_GetHorizontalScalling(page) != 100)
        HPDF_Page_SetHorizontalScalling(page, 100);
    if (HPDF_Page_GetCurrentFont(page) != lastCellFont || HPDF_Page_GetCurrentFontSize(page) != S)
        HPDF_Page_SetFontAndSize(page, lastCellFont, S);
}
