/*
 * Draws the fixed graphics of a report page with libHaru: a row of five alarm-level discs with a
 * status word, a logger-PDF variant of that row, a JPEG logo, a stroked emblem with a domain
 * caption, and a ruled text table. Every method draws on the current page and leaves its fill,
 * stroke and font state changed. Colours, fonts and sizes come from CPdf members such as
 * titleSize, fontBold and the settings in state. The logo and emblem both attach a borderless link
 * annotation through LinkToBrand, which covers the area they draw.
 */
#include "pdf/CPdf.h"

#include "app/AppState.h"
#include "app/LanguageSetting.h"

#include <QResource>

namespace {

// Target of every link annotation that LinkToBrand creates.
const char *const kBrandSite = "https://www.talverin.com";
const char *const kFamilyDomain = "www.talverin.com";
const QString kDefaultLogo = QStringLiteral(":/Pictures/TalverinLogo128.jpg");
// The smallest size the alarm indicator's status word is shrunk to.
constexpr float kSmallestStatusSize = 12;

// One disc of the alarm row, listed from extra low to extra high.
struct AlarmDisc
{
    // Source text, passed through tr or LoggerLabel before it is drawn.
    const char *label;
    // RGB fill of the outer ring.
    float ring[3];
    // Blue component of the unlit centre; its red and green are both 0.99.
    float blueOfCentre;
};

// Extra low to extra high; the centres are the near-white marker fills of the logger PDF.
const AlarmDisc kDiscs[5] = {
    {QT_TRANSLATE_NOOP("CPdf", "EL"), {0, 0, 0.9f}, 0.995f},
    {QT_TRANSLATE_NOOP("CPdf", "L"), {0, 0, 0.9f}, 0.994f},
    {QT_TRANSLATE_NOOP("CPdf", "N"), {0, 0.5f, 0}, 0.993f},
    {QT_TRANSLATE_NOOP("CPdf", "H"), {0.9f, 0, 0}, 0.992f},
    {QT_TRANSLATE_NOOP("CPdf", "EH"), {0.9f, 0, 0}, 0.991f},
};

// The rectangle is given as left, bottom, right, top in page points. A zero border width means the
// link draws no visible box.
void LinkToBrand(HPDF_Page page, float left, float bottom, float right, float top)
{
    const HPDF_Rect rect = {left, bottom, right, top};
    HPDF_Annotation link = HPDF_Page_CreateURILinkAnnot(page, rect, kBrandSite);
    HPDF_LinkAnnot_SetBorderStyle(link, 0, 0, 0);
}

} // namespace

// The entries of reached follow the order of kDiscs. The middle disc, N, counts as reached only
// when none of the four flags is set. For example, high alone marks only H, so the status reads
// ALARM.
void CPdf::AddAlarmTable(int x, int y, int width, int height, bool extraHigh, bool high, bool low,
                         bool extraLow)
{
    const bool chinese = state.settings.language == kLanguageChinese;
    const bool reached[5] = {extraLow, low, !(extraHigh || high || low || extraLow), high,
                             extraHigh};
    const int T = titleSize;
    // For example, a width of 140 gives a radius of 10 and disc centres at x+23, 46, 70, 93 and
    // 116, using integer division.
    const int r = width / 14;
    HPDF_Page_SetFontAndSize(page, fontBold, T);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    for (int k = 0; k < 5; ++k) {
        const AlarmDisc &disc = kDiscs[k];
        const int cx = x + (k + 1) * width / 6;
        const int cy = y - r;
        HPDF_Page_SetRGBFill(page, disc.ring[0], disc.ring[1], disc.ring[2]);
        HPDF_Page_Circle(page, cx, cy, r);
        HPDF_Page_Fill(page);
        // A reached disc keeps its ring colour as the fill, so its inner circle is painted the
        // same colour and the disc appears solid. An unreached disc gets a near-white centre.
        if (!reached[k])
            HPDF_Page_SetRGBFill(page, 0.99f, 0.99f, disc.blueOfCentre);
        HPDF_Page_Circle(page, cx, cy, r - 2);
        HPDF_Page_Fill(page);
        HPDF_Page_SetRGBFill(page, 0, 0, 0);
        // Each label's baseline sits one title size below the bottom of its disc.
        ShowCentred(tr(disc.label), cx, y - 2 * r - T, true);
    }
    // The status shows ALARM whenever the N disc is unlit, which means at least one level flag is
    // set.
    const bool alarm = !reached[2];
    const QString status = alarm ? tr("ALARM") : tr("OK");
    if (alarm)
        HPDF_Page_SetRGBFill(page, 0.9f, 0, 0);
    else
        HPDF_Page_SetRGBFill(page, 0, 0.5f, 0);
    // The word is centred under the row of discs and fitted to it, measured as it is drawn; its
    // glyphs stay a point below the labels' lowest descent.
    const float baseline = y - height + (chinese ? 0 : 4);
    const Extent extent = BoxFontExtent();
    // The extent's descent is in thousandths of an em at size T and is added to the label
    // baseline, giving the lowest point of the labels.
    const float labelsBottom = y - 2 * r - T + extent.descent * T / 1000;
    // The size is chosen so that the glyph top (baseline + ascent·size/1000) stays at least a
    // point under labelsBottom, capped at 28 or 32. For example, with a gap of 63 points and an
    // ascent of 800, the fit allows 78.75, so the cap of 32 wins.
    const float size =
        qMin(chinese ? 28.f : 32.f, (labelsBottom - 1 - baseline) * 1000 / extent.ascent);
    HPDF_Page_SetFontAndSize(page, fontBold, size);
    // This is the span from the left edge of the first disc to the right edge of the last. With
    // width 140 and r 10, it is 116 − 23 + 20 = 113.
    const float rowWidth = 5 * width / 6 - width / 6 + 2 * r;
    const float measured = CjkTextWidth(status);
    const TextFit fit = FitText(measured, size, rowWidth, kSmallestStatusSize);
    // This rescales the width measured at size to the fitted size and to the horizontal scale,
    // which is a percentage. The result is the drawn width used to centre the word.
    const float w = measured * fit.scale / 100 * fit.size / size;
    ApplyFit(fit, fontBold);
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, x + width / 2 - w / 2, baseline);
    ShowTextCjk(page, status);
    HPDF_Page_EndText(page);
    // Restores a horizontal scale of 100 so that text drawn later is not squeezed.
    ApplyFit({100, fit.size}, fontBold);
}

// Unlike AddAlarmTable, this takes no alarm flags. Every disc gets its near-white centre, labels
// come from LoggerLabel, and each label is centred by its measured width.
void CPdf::AddLoggerPdfAlarmTable(int x, int y, int width, int height)
{
    const bool chinese = !latinOnly && state.settings.language == kLanguageChinese;
    const int T = titleSize;
    const int r = width / 14;
    const int cy = y - r;
    HPDF_Page_SetFontAndSize(page, fontBold, T);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    for (int k = 0; k < 5; ++k) {
        const AlarmDisc &disc = kDiscs[k];
        const int cx = x + (k + 1) * width / 6;
        HPDF_Page_SetRGBFill(page, disc.ring[0], disc.ring[1], disc.ring[2]);
        HPDF_Page_Circle(page, cx, cy, r);
        HPDF_Page_Fill(page);
        HPDF_Page_SetRGBFill(page, 0.99f, 0.99f, disc.blueOfCentre);
        HPDF_Page_Circle(page, cx, cy, r - 2);
        HPDF_Page_Fill(page);
        HPDF_Page_SetRGBFill(page, 0, 0, 0);
        const QString label = LoggerLabel(disc.label);
        ShowAt(label, int(cx - CjkTextWidth(label) / 2), y - 2 * r - T);
    }
    // The fixed word is drawn in a near-white fill with its own blue component. Under Chinese it
    // is set smaller, moved 13 points right and placed one point lower.
    HPDF_Page_SetRGBFill(page, 0.99f, 0.99f, 0.996f);
    HPDF_Page_SetFontAndSize(page, fontBold, chinese ? 28 : 32);
    const float w = HPDF_Page_TextWidth(page, "ALR05");
    ShowAt("ALR05", int(x + width / 2 - w / 2) + (chinese ? 13 : 0),
           y - height + (chinese ? 3 : 4));
}

void CPdf::AddLogo(int x, int y, const QString &resource, bool alsoOnSecondPage)
{
    // The resource is read as raw JPEG bytes. A missing resource yields an empty array and so
    // takes the failure path below.
    const QByteArray jpeg = QResource(resource).uncompressedData();
    // libHaru takes an empty image without complaint: a missing logo fails the document.
    HPDF_Image image =
        jpeg.isEmpty()
            ? nullptr
            : HPDF_LoadJpegImageFromMem(pdf, reinterpret_cast<const HPDF_BYTE *>(jpeg.constData()),
                                        HPDF_UINT(jpeg.size()));
    // On failure, ErrorHandler receives this CPdf, and neither the image nor its link is added.
    if (image == nullptr) {
        ErrorHandler(HPDF_INVALID_JPEG_DATA, 0, this);
        return;
    }
    const float w = HPDF_Image_GetWidth(image);
    const float h = HPDF_Image_GetHeight(image);
    // y is the top edge of the logo, so the image spans from y − h up to y. The link covers
    // exactly the drawn area.
    LinkToBrand(page, x, y - h, x + w, y);
    HPDF_Page_DrawImage(page, image, x, y - h, w, h);
    // The second page gets only the image, with no link annotation.
    if (alsoOnSecondPage && secondPage != nullptr)
        HPDF_Page_DrawImage(secondPage, image, x, y - h, w, h);
}

void CPdf::AddDefaultLogo(int x, int y, bool alsoOnSecondPage)
{
    AddLogo(x, y, kDefaultLogo, alsoOnSecondPage);
}

// The emblem is built from strokes L points wide with round caps and joins, plus a red ring at the
// top right. Under it sits a 14-point centred domain caption, and a link covers the whole emblem.
void CPdf::AddFamilyEmblem(int x, int y, int width, int height, bool frame)
{
    // For example, width 85 gives w = 80 and a stroke width L of 10.
    const int w = width - 5;
    const int L = w / 8;
    if (frame) {
        HPDF_Page_SetLineWidth(page, 0.1f);
        HPDF_Page_Rectangle(page, x, y - height, width, height);
        HPDF_Page_Stroke(page);
    }
    HPDF_Page_SetLineCap(page, HPDF_ROUND_END);
    HPDF_Page_SetLineJoin(page, HPDF_ROUND_JOIN);
    HPDF_Page_SetLineWidth(page, L);
    HPDF_Page_SetRGBStroke(page, 0, 0, 0.8f);
    // The first stroke runs along the top edge from x+L to the middle, diagonally down to the
    // bottom-left corner, and then along the bottom to x+w.
    HPDF_Page_MoveTo(page, x + L, y);
    HPDF_Page_LineTo(page, x + w / 2, y);
    HPDF_Page_LineTo(page, x, y - height);
    HPDF_Page_LineTo(page, x + w, y - height);
    HPDF_Page_Stroke(page);
    // The second stroke runs from 74% across the top, down to 37% at three quarters of the height,
    // and then right to x+w.
    HPDF_Page_MoveTo(page, x + 74 * w / 100, y);
    HPDF_Page_LineTo(page, x + 37 * w / 100, y - 3 * height / 4);
    HPDF_Page_LineTo(page, x + w, y - 3 * height / 4);
    HPDF_Page_Stroke(page);
    // The ring centre lies near the right edge, L/2 points above y−15. The white disc of radius 7
    // inside the red disc of radius 15 leaves an 8-point ring.
    const int cx = x + 90 * width / 100 + L / 2;
    const int cy = y - 15 + L / 2;
    HPDF_Page_SetRGBFill(page, 0.8f, 0, 0);
    HPDF_Page_Circle(page, cx, cy, 15);
    HPDF_Page_Fill(page);
    HPDF_Page_SetRGBFill(page, 1, 1, 1);
    HPDF_Page_Circle(page, cx, cy, 7);
    HPDF_Page_Fill(page);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, fontBold, 14);
    // The caption is centred in a 14-point-tall band starting 14 points under the emblem's bottom
    // edge.
    HPDF_Page_TextRect(page, x, y - height - 14, x + width, y - height - 28, kFamilyDomain,
                       HPDF_TALIGN_CENTER, nullptr);
    HPDF_Page_EndText(page);
    // The link extends 10 points beyond the emblem on every side and down past the caption.
    LinkToBrand(page, x - 10, y - height - 30, x + width + 10, y + 10);
}

// Each string in rows is one row, with cells separated by '|', and widths holds count column
// widths. The first row is a white-on-dark-blue header, and all rows share height / rows.size().
void CPdf::AddTextTable(int x, int y, int height, const QStringList &rows, const int *widths,
                        int count, int size)
{
    // Returning on an empty list also avoids dividing by zero when the row height is computed.
    if (rows.isEmpty())
        return;
    const HPDF_Font regular = HPDF_GetFont(pdf, "Courier", "WinAnsiEncoding");
    const HPDF_Font bold = HPDF_GetFont(pdf, "Courier-Bold", "WinAnsiEncoding");
    // Column edges are running sums of widths. For example, widths {50, 80, 60} give edges 0, 50,
    // 130 and 190.
    QVector<int> edges{0};
    for (int i = 0; i < count; ++i)
        edges << edges.last() + widths[i];
    const int rowHeight = height / rows.size();
    HPDF_Page_SetRGBFill(page, 0, 0.07f, 0.5f);
    // The negative height fills the header band downward from y across the full table width.
    HPDF_Page_Rectangle(page, x, y, edges.last(), -rowHeight);
    HPDF_Page_Fill(page);
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 1);
    for (int r = 0; r < rows.size(); ++r) {
        const int top = y - r * rowHeight;
        const int bottom = top - rowHeight;
        // Header text is white on the blue band, and every other row is black.
        const float shade = r == 0 ? 1 : 0;
        HPDF_Page_SetRGBFill(page, shade, shade, shade);
        // Cells beyond count are dropped. A row with fewer cells draws fewer cell boxes.
        const QStringList cells = rows.at(r).split('|');
        // Once a cell starts with [B], that cell and every later cell in the same row are bold.
        // The flag resets for each row.
        bool isBold = false;
        for (int c = 0; c < cells.size() && c < count; ++c) {
            QString text = cells.at(c).trimmed();
            if (text.startsWith(QLatin1String("[B]")))
                isBold = true;
            if (isBold)
                text.remove(QStringLiteral("[B]"));
            HPDF_Page_Rectangle(page, x + edges[c], bottom, edges[c + 1] - edges[c], rowHeight);
            HPDF_Page_Stroke(page);
            HPDF_Page_BeginText(page);
            HPDF_Page_SetFontAndSize(page, isBold ? bold : regular, size);
            // The Courier fonts use WinAnsiEncoding, so the text is converted to Latin-1 first.
            // Its top is set half a font size below the row top.
            HPDF_Page_TextRect(page, x + edges[c], top - size / 2, x + edges[c + 1], bottom,
                               text.toLatin1().constData(), HPDF_TALIGN_CENTER, nullptr);
            HPDF_Page_EndText(page);
        }
    }
}
