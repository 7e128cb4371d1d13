/*
 * Draws the graph box of a logger PDF template: a section box, axis texts, a grid, four alarm
 * lines, one or more curves, a column of bars and an end marker. It returns up to three PDF
 * operator strings for the first curve segment, the first bar and the marker. Each per-model Add…
 * function builds a LoggerGraph holding only what differs (plot height, divisions, bins, curve and
 * line values, curve colours) and hands it to DrawLoggerGraph. DrawLoggerGraph draws with the
 * page, fonts and settings held by CPdf. LoggerLabel records every label it returns in labelTexts,
 * and LoggerBoxText falls back to the untranslated source when a label can't be shown whole.
 */
#include "pdf/CPdf.h"

#include "app/AppState.h"
#include "loggers/LoggerPdfPatch.h"
#include "loggers/ModelDispatch.h"

#include <cmath>

// What the graph pages of the logger PDFs differ in.
struct CPdf::LoggerGraph
{
    // One curve's stroke colour and line width; DrawLoggerGraph draws every curve over the same
    // points, in list order.
    struct Curve
    {
        QColor colour;
        int width;
    };

    // Passed on to AddSectionBox for the box drawn around the graph.
    int modelCode;
    QString axisTitle;
    int plotHeight;       // 312, 310 on the humidity page
    int divisions;        // value divisions: 12, 10 on the humidity page
    int bins;             // value bins: 120, 100 on the humidity page; a bar per five
    float curveValue;     // template value of every curve point
    float lineValue;      // value of the four alarm lines
    bool fullHeightLines; // lines at the plot's top instead of at lineValue
    bool fixedLines;      // fixed colours, width 1.5, full length
    // Only the first curve adds a path key; later curves are drawn over it.
    QList<Curve> curves;
};

namespace {

// Strokes a single segment with the page's current colour and width, so callers set those first.
void Line(HPDF_Page page, float x1, float y1, float x2, float y2)
{
    HPDF_Page_MoveTo(page, x1, y1);
    HPDF_Page_LineTo(page, x2, y2);
    HPDF_Page_Stroke(page);
}

// Height of value above the plot's bottom, in single precision; 0 for an empty range.
float Scaled(float value, int low, int high, int plotHeight)
{
    // Example: value 80 in the range -40 to 80 on a 312-high plot gives 120 × 312 / 120 = 312, the
    // plot's top. A value below low gives a negative height, which lies below the axis.
    return high == low ? 0.0f : (value - low) * plotHeight / float(high - low);
}

} // namespace

// Every temperature-only graph is 312 high with 12 divisions and 120 bins. Its curve and alarm
// lines sit at value 80, its alarm colours come from settings, and it has one curve in the log
// curve settings.
CPdf::LoggerGraph CPdf::TemperatureLoggerGraph(int modelCode) const
{
    const SettingsRecord &s = state.settings;
    return {modelCode, LoggerLabel("Temperature") + " " + unit,   312, 12, 120, 80, 80, false,
            false,     {{s.curveLogPdfColor, s.curveLogPdfWidth}}};
}

// The single-use logger's graph is the plain temperature graph.
QStringList CPdf::AddLoggerPdfGraphTakLcd(int x, int y, int w, int h, const QString &title,
                                          int *values, int count, int rangeLow, int rangeHigh)
{
    return DrawLoggerGraph(x, y, w, h, title, values, count, rangeLow, rangeHigh,
                           TemperatureLoggerGraph(CTakLcd::modelCode));
}

// Two curves on the same points; the alarm lines in fixed colours.
QStringList CPdf::AddLoggerPdfGraphoTub(int x, int y, int w, int h, const QString &title,
                                        int *values, int count, int rangeLow, int rangeHigh)
{
    LoggerGraph graph = TemperatureLoggerGraph(CoTub::modelCode);
    graph.fixedLines = true;
    // Appended after the first curve, so it is drawn on top and adds no key.
    graph.curves << LoggerGraph::Curve{state.settings.curveLog2PdfColor,
                                       state.settings.curveLog2PdfWidth};
    return DrawLoggerGraph(x, y, w, h, title, values, count, rangeLow, rangeHigh, graph);
}

QStringList CPdf::AddLoggerPdfGraphTempHum(int x, int y, int w, int h, const QString &title,
                                           int *values, int count, int rangeLow, int rangeHigh,
                                           int channel)
{
    const SettingsRecord &s = state.settings;
    // Any channel other than 0 gets the humidity graph. On the temperature page the curve sits at
    // rangeHigh, so it runs along the plot's top. The lines sit at 80 when rangeHigh exceeds 40,
    // else at 40, and at the top when rangeHigh is 130.
    if (channel == 0)
        return DrawLoggerGraph(x, y, w, h, title, values, count, rangeLow, rangeHigh,
                               {18,
                                LoggerLabel("Temperature") + " " + unit,
                                312,
                                12,
                                120,
                                float(rangeHigh),
                                rangeHigh > 40 ? 80.0f : 40.0f,
                                rangeHigh == 130,
                                false,
                                {{s.curveLogPdfColor, s.curveLogPdfWidth}}});
    // Humidity graph: 310 high in 10 divisions of 31, with 100 bins; the curve and lines both sit
    // at 100.
    return DrawLoggerGraph(x, y, w, h, title, values, count, rangeLow, rangeHigh,
                           {18,
                            LoggerLabel("Humidity %R.H."),
                            310,
                            10,
                            100,
                            100,
                            100,
                            false,
                            false,
                            {{s.curveLog2PdfColor, s.curveLog2PdfWidth}}});
}

// Draws into the current page with the current fonts. values must hold at least count ints and is
// overwritten with graph.curveValue. The keys come back in this order: the first curve's first
// segment (only when count > 1), the first bar, then the end marker.
QStringList CPdf::DrawLoggerGraph(int x, int y, int w, int h, const QString &title, int *values,
                                  int count, int rangeLow, int rangeHigh, const LoggerGraph &graph)
{
    const SettingsRecord &settings = state.settings;
    const int p = titleSize;
    const int f = fontSize;
    // The plot spans 600 units right of X0, with 50 units between time ticks; Y0 lies 50 above the
    // box's bottom.
    const int X0 = x + 100;
    const int XR = X0 + 600;
    const int Y0 = y - h + 50;
    // The bar column's right edge lies 25 units left of the value axis.
    const int XB = x + 75;
    const int H = graph.plotHeight;
    QStringList keys;

    AddSectionBox(x, y, w, h, title, {}, 0, 0, 0, 0, graph.modelCode);
    HPDF_Page_SetFontAndSize(page, fontBold, p);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    ShowAt(LoggerLabel("Time/Date (dd/mm/yy)"), 2 * x + 100, Y0 - 4 * p);
    HPDF_Page_SetFontAndSize(page, fontBold, p);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    ShowCentred(LoggerLabel("#Readings"), x + 43, Y0 - 4 * p);
    HPDF_Page_SetFontAndSize(page, fontBold, p);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    ShowAt(LoggerLabel("Notes:"), 2 * x + 250, Y0 - 4 * p);

    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 0.2f);
    // The negative height draws the notes frame downward, from 25 above the box's bottom to the
    // bottom itself.
    HPDF_Page_Rectangle(page, 2 * x + 240, y - h + 25, w - x - 240, -25);
    HPDF_Page_Stroke(page);

    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetFontAndSize(page, font, f);
    HPDF_Page_SetLineWidth(page, 1);
    ShowCentred("HMax.000011", x + 43, Y0 - 15);
    ShowCentred("HRange......00017", x + 43, Y0 - f - 15);

    // Axis title, a quarter turn counter-clockwise.
    HPDF_Page_SetFontAndSize(page, fontBold, p);
    const QByteArray axisTitle = CjkBytes(graph.axisTitle);
    const float theta = 1.570796012878418f;
    const float titleWidth = HPDF_Page_TextWidth(page, axisTitle.constData());
    HPDF_Page_BeginText(page);
    // The matrix rotates text space by theta. The origin is placed so the title's measured width
    // is centred on the plot's mid-height, left of the value labels.
    HPDF_Page_SetTextMatrix(page, std::cos(theta), std::sin(theta), -std::sin(theta),
                            std::cos(theta), X0 - p - 80, Y0 + H / 2 - titleWidth / 2);
    HPDF_Page_ShowText(page, axisTitle.constData());
    HPDF_Page_EndText(page);

    HPDF_Page_SetLineWidth(page, 1);
    HPDF_Page_MoveTo(page, X0, Y0 + H);
    HPDF_Page_LineTo(page, X0, Y0);
    HPDF_Page_LineTo(page, XR, Y0);
    HPDF_Page_Stroke(page);

    // Integer division: 312 / 12 = 26 and 310 / 10 = 31, so both pages' grids end exactly at H.
    const int pitch = H / graph.divisions;
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetFontAndSize(page, font, f);
    for (int i = 0; i <= graph.divisions; ++i) {
        HPDF_Page_SetLineWidth(page, 1);
        Line(page, X0, Y0 + pitch * i, X0 - 5, Y0 + pitch * i);
        ShowAt(QString::asprintf("GY%X", i), X0 - 20, Y0 + pitch * i - f / 4.0f);
    }
    HPDF_Page_SetRGBStroke(page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(page, 0.1f);
    // Grid lines start at 1 because the bottom one is the axis already drawn.
    for (int i = 1; i <= graph.divisions; ++i)
        Line(page, X0, Y0 + pitch * i, XR, Y0 + pitch * i);

    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetFontAndSize(page, font, f);
    HPDF_Page_SetLineWidth(page, 1);
    // Thirteen ticks at 50-unit steps cover X0 to XR. Each tick gets two texts, and each text is
    // centred on its own measured width.
    for (int i = 0; i <= 12; ++i) {
        const int e = 50 * i;
        Line(page, X0 + e, Y0, X0 + e, Y0 - 5);
        for (const auto &[prefix, baseline] :
             {std::pair{"GT", Y0 - 15}, std::pair{"GD", Y0 - f - 15}}) {
            const QByteArray token = QString::asprintf("%s%Xxx008", prefix, i).toLatin1();
            const float width = HPDF_Page_TextWidth(page, token.constData());
            ShowAt(token, int(X0 + e - width / 2), baseline);
        }
    }
    HPDF_Page_SetRGBStroke(page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(page, 0.1f);
    for (int i = 1; i <= 12; ++i)
        Line(page, X0 + 50 * i, Y0, X0 + 50 * i, Y0 + H);

    // With fullHeightLines the alarm lines start at the plot's top, whatever the range.
    const int lineHeight =
        graph.fullHeightLines ? H : int(Scaled(graph.lineValue, rangeLow, rangeHigh, H));
    const QColor *colours[] = {&settings.logPdfAlarmColorHH, &settings.logPdfAlarmColorH,
                               &settings.logPdfAlarmColorL, &settings.logPdfAlarmColorLL};
    const int widths[] = {settings.logPdfAlarmWidthHH, settings.logPdfAlarmWidthH,
                          settings.logPdfAlarmWidthL, settings.logPdfAlarmWidthLL};
    const float fixed[4][3] = {{0.9f, 0, 0}, {0.6f, 0, 0}, {0, 0, 0.6f}, {0, 0, 0.9f}};
    // Line k lies k units below lineHeight, so the four lines stack one unit apart under it.
    for (int k = 1; k <= 4; ++k) {
        const int ly = Y0 + lineHeight - k;
        if (graph.fixedLines) {
            HPDF_Page_SetLineWidth(page, 1.5f);
            HPDF_Page_SetRGBStroke(page, fixed[k - 1][0], fixed[k - 1][1], fixed[k - 1][2]);
            Line(page, X0, ly, XR, ly);
            continue;
        }
        HPDF_Page_SetLineWidth(page, widths[k - 1]);
        SetSettingsStroke(*colours[k - 1]);
        // A zero width setting still strokes a line, but from X0 to X0, so it has zero length.
        Line(page, X0, ly, widths[k - 1] != 0 ? XR : X0, ly);
    }

    // The caller's buffer is overwritten, so every point sits at curveValue.
    for (int i = 0; i < count; ++i)
        values[i] = int(graph.curveValue);
    // Points lie one unit apart from X0, so count points span count - 1 units.
    auto curveY = [&](int i) { return Y0 + int(Scaled(float(values[i]), rangeLow, rangeHigh, H)); };
    for (int c = 0; c < graph.curves.size(); ++c) {
        SetSettingsStroke(graph.curves.at(c).colour);
        HPDF_Page_SetLineWidth(page, graph.curves.at(c).width);
        HPDF_Page_MoveTo(page, X0, curveY(0));
        // The key records only the first curve's first segment, as integer moveto and lineto
        // operators.
        if (c == 0 && count > 1)
            keys << QString::asprintf("%d %d m\n%d %d l\n", X0, curveY(0), X0 + 1, curveY(1));
        for (int i = 1; i < count; ++i)
            HPDF_Page_LineTo(page, X0 + i, curveY(i));
        HPDF_Page_Stroke(page);
    }

    HPDF_Page_SetLineWidth(page, 1);
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    Line(page, XB, Y0 + H, XB, Y0);
    // Example: 120 bins give 24 bars of pitch 312 / 24 = 13 and height 10; 100 bins give 20 bars
    // of pitch 15.5 and height int(12.5) = 12.
    const int bars = graph.bins / 5;
    const float barPitch = float(H) / float(bars);
    const int barHeight = int(barPitch - 3);
    HPDF_Page_SetRGBFill(page, 0.61f, 0.61f, 0.99f);
    // The key holds the first bar only; the negative width puts each bar 60 units left of XB.
    keys << QString::asprintf("%d %d %d %d re\n", XB, Y0 + 3, -60, barHeight);
    // barY adds up in float, so fractional pitches don't drift; each bar's y is truncated on its
    // own.
    float barY = Y0 + 3;
    for (int j = 0; j < bars; ++j, barY += barPitch)
        HPDF_Page_Rectangle(page, XB, int(barY), -60, barHeight);
    HPDF_Page_Fill(page);

    // The 10-unit marker is centred on the last curve point's height and straddles the value axis;
    // with no points it sits on Y0.
    const int markY = (count > 0 ? curveY(count - 1) : Y0) - 5;
    for (int j = 0; j < 8; ++j) {
        HPDF_Page_SetRGBFill(page, 0.6f, 0.1f, 0.6f);
        HPDF_Page_Rectangle(page, X0 - 5, markY, 10, 10);
        HPDF_Page_Fill(page);
    }
    keys << QString::asprintf("%d %d %d %d", X0 - 5, markY, 10, 10);
    return keys;
}

// Places text at x, y inside its own text object; cjk picks the CJK text path instead of
// ShowEncoded.
void CPdf::ShowAt(const QString &text, float x, float y, bool cjk)
{
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, x, y);
    if (cjk)
        ShowTextCjk(page, text);
    else
        ShowEncoded(text);
    HPDF_Page_EndText(page);
}

QString CPdf::LoggerLabel(const char *source) const
{
    // !latinOnly allows the patched label to use non-Latin text. The label is recorded in NFC
    // form, so equal strings composed differently match.
    const QString label = LoggerPdfPatch::Label(source, state.settings.language, !latinOnly);
    labelTexts.insert(label.normalized(QString::NormalizationForm_C));
    return label;
}

QString CPdf::LoggerBoxText(const char *source) const
{
    const QString label = LoggerLabel(source);
    // The label is kept when it is a CJK label matched whole, or when a Latin-1 round trip returns
    // it unchanged. Any other label falls back to the untranslated source, which is recorded in
    // its place.
    const bool whole =
        UsesCjkLabels(label) && !MatchCjkLabel(label).bytes.isEmpty() && CjkText(label) == label;
    const bool latin = QString::fromLatin1(label.toLatin1()) == label;
    if (whole || latin)
        return label;
    labelTexts.insert(QString::fromUtf8(source));
    return QString::fromUtf8(source);
}
