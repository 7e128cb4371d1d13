#include "pdf/CPdf.h"

#include "app/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"

#include <cmath>

// What a graph page takes of its model object.
struct CPdf::GraphSource
{
    struct Curve
    {
        std::function<int(int)> height;
        QColor colour;
        int width;
    };

    int modelCode;
    const QByteArray &image;
    const ReportGraph &scale;
    int bookmarkOffset;   // count, then eight u16 sample indexes
    int plotLeftOffset;   // u16; the graph height follows 4 bytes later
    int markerSizeOffset; // u8
    std::function<QDateTime(int)> tripTime;
    std::function<int(int)> barScale;
    QList<Curve> curves;
};

namespace {

constexpr int kDivisions = 12;
constexpr int kDivisionHeight = 26;
constexpr int kDivisionWidth = 50;
constexpr int kPlotHeight = kDivisions * kDivisionHeight;
constexpr int kPlotWidth = 600;
constexpr int kThresholdOffset = 86;
constexpr int kEnableOffset = 118;

void Line(HPDF_Page page, double x1, double y1, double x2, double y2)
{
    HPDF_Page_MoveTo(page, HPDF_REAL(x1), HPDF_REAL(y1));
    HPDF_Page_LineTo(page, HPDF_REAL(x2), HPDF_REAL(y2));
    HPDF_Page_Stroke(page);
}

QString ValueLabel(int v)
{
    return v >= 1 && v <= 99 ? QString::asprintf("+%d", v) : QString::asprintf("%2d", v);
}

} // namespace

void CPdf::AddGraphTakLcd(LoggerRecord *record, int x, int y, int w, int h,
                          const QString &descriptionLine, int *heights, int columns)
{
    CTakLcd &model = *record->takLcd;
    model.GraphScale();
    model.AlarmLabels(record);
    const SettingsRecord &settings = mainApp->settings;
    const GraphSource source{CTakLcd::modelCode,
                             model.image,
                             model,
                             291,
                             314,
                             503,
                             [&model](int k) { return model.TripTimeAt(k); },
                             [&model](int value) { return model.BarScale(value); },
                             {{[&](int k) { return model.GraphPixel(record, k); },
                               settings.curveLogPdfColor, settings.curveLogPdfWidth}}};
    DrawGraph(record, x, y, w, h, descriptionLine, heights, columns, source);
}

void CPdf::AddGraphoTub(LoggerRecord *record, int x, int y, int w, int h,
                        const QString &descriptionLine, int *heights, int columns)
{
    CoTub &model = *record->oTub;
    model.GraphScale();
    model.AlarmLabels(record);
    const SettingsRecord &settings = mainApp->settings;
    const GraphSource source{CoTub::modelCode,
                             model.image,
                             model,
                             571,
                             600,
                             787,
                             [&model](int k) { return model.TripTimeAt(k); },
                             [&model](int value) { return model.BarScale(value); },
                             {{[&](int k) { return model.GraphPixel(record, k, 0); },
                               settings.curveLogPdfColor, settings.curveLogPdfWidth},
                              {[&](int k) { return model.GraphPixel(record, k, 1); },
                               settings.curveLog2PdfColor, settings.curveLog2PdfWidth}}};
    DrawGraph(record, x, y, w, h, descriptionLine, heights, columns, source);
}

void CPdf::DrawGraph(const LoggerRecord *record, int x, int y, int w, int h,
                     const QString &descriptionLine, int *heights, int columns,
                     const GraphSource &source)
{
    const SettingsRecord &settings = mainApp->settings;
    const ReportGraph &scale = source.scale;
    const int fT = titleSize;
    const int fX = fontSize;
    const int B = y - h;
    const int X0 = x + 100;
    const int Y0 = B + 50;
    const int T = Y0 + kPlotHeight;
    const int R = X0 + kPlotWidth;
    const int XH = x + 75;
    const int wordCount = ImageBytes::U16(source.image, 64);

    AddSectionBox(x, y, w, h, descriptionLine, {}, 0, 0, 0, 0, source.modelCode);

    HPDF_Page_SetFontAndSize(page, fontBold, fT);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, X0 + x, Y0 - 4 * fT);
    ShowLatin1(tr("Time/Date (dd/mm/yy)"));
    HPDF_Page_EndText(page);
    ShowCentred(tr("#Readings"), x + 43, Y0 - 4 * fT);
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, X0 + x + 150, Y0 - 4 * fT);
    ShowLatin1(tr("Notes:"));
    HPDF_Page_EndText(page);

    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 0.2f);
    HPDF_Page_Rectangle(page, X0 + x + 140, B + 25, w - x - 240, -25);
    HPDF_Page_Stroke(page);

    HPDF_Page_SetFontAndSize(page, font, fX);
    HPDF_Page_SetLineWidth(page, 1);
    ShowCentred(scale.histogramMaxText, x + 43, Y0 - 15);
    ShowCentred(scale.histogramBandText, x + 43, Y0 - fX - 15);

    // Axis title, a quarter turn counter-clockwise.
    HPDF_Page_SetFontAndSize(page, fontBold, fT);
    const QByteArray axisTitle = (tr("Temperature") + " " + unit).toLatin1();
    const float theta = 1.570796012878418f;
    const float titleWidth = HPDF_Page_TextWidth(page, axisTitle.constData());
    HPDF_Page_BeginText(page);
    HPDF_Page_SetTextMatrix(page, float(std::cos(double(theta))), float(std::sin(double(theta))),
                            float(-std::sin(double(theta))), float(std::cos(double(theta))),
                            X0 - fT - 80, Y0 + 156 - titleWidth / 2);
    HPDF_Page_ShowText(page, axisTitle.constData());
    HPDF_Page_EndText(page);

    HPDF_Page_SetLineWidth(page, 1);
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_MoveTo(page, X0, T);
    HPDF_Page_LineTo(page, X0, Y0);
    HPDF_Page_LineTo(page, R, Y0);
    HPDF_Page_Stroke(page);

    HPDF_Page_SetFontAndSize(page, font, fX);
    for (int k = 0; k <= kDivisions; ++k) {
        const int d = kDivisionHeight * k;
        Line(page, X0, Y0 + d, X0 - 5, Y0 + d);
        HPDF_Page_BeginText(page);
        HPDF_Page_MoveTextPos(page, X0 - 20, Y0 + d - fX / 4);
        ShowLatin1(ValueLabel(scale.graphMin + k * scale.graphStep));
        HPDF_Page_EndText(page);
    }
    HPDF_Page_SetRGBStroke(page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(page, 0.1f);
    for (int k = 1; k <= kDivisions; ++k)
        Line(page, X0, Y0 + kDivisionHeight * k, R, Y0 + kDivisionHeight * k);

    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 1);
    for (int k = 0; k <= kDivisions; ++k) {
        const int e = kDivisionWidth * k;
        Line(page, X0 + e, Y0, X0 + e, Y0 - 5);
        const QDateTime t = source.tripTime(k);
        for (const auto &[text, baseline] : {std::pair{t.toString("hh:mm:ss"), Y0 - 15},
                                             std::pair{t.toString("dd/MM/yy"), Y0 - fX - 15}}) {
            const float width = HPDF_Page_TextWidth(page, text.toLatin1().constData());
            HPDF_Page_BeginText(page);
            HPDF_Page_MoveTextPos(page, X0 + e - width / 2, baseline);
            if (source.modelCode == CTakLcd::modelCode)
                ShowTextCjk(page, text);
            else
                ShowLatin1(text);
            HPDF_Page_EndText(page);
        }
    }
    HPDF_Page_SetRGBStroke(page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(page, 0.1f);
    for (int k = 1; k <= kDivisions; ++k)
        Line(page, X0 + kDivisionWidth * k, Y0, X0 + kDivisionWidth * k, T);

    const QColor *alarmColours[] = {&settings.logPdfAlarmColorHH, &settings.logPdfAlarmColorH,
                                    &settings.logPdfAlarmColorL, &settings.logPdfAlarmColorLL};
    const int alarmWidths[] = {settings.logPdfAlarmWidthHH, settings.logPdfAlarmWidthH,
                               settings.logPdfAlarmWidthL, settings.logPdfAlarmWidthLL};
    const quint8 enable = ImageBytes::U8(source.image, kEnableOffset);
    for (int level = 0; level < 4; ++level) {
        const int threshold = ImageBytes::I16(source.image, kThresholdOffset + 2 * level);
        double v = threshold / 100;
        if (!settings.modeCelsius)
            v = v * 9 / 5 + 32;
        if (!(enable & (1 << level)) || v < scale.graphMin || v > scale.graphMax)
            continue;
        const int a = source.barScale(threshold);
        HPDF_Page_SetLineWidth(page, alarmWidths[level]);
        SetSettingsStroke(*alarmColours[level]);
        Line(page, X0, Y0 + a, alarmWidths[level] != 0 ? R : X0, Y0 + a);
    }

    if (wordCount == 0)
        return;
    for (const GraphSource::Curve &curve : source.curves) {
        for (int i = 0; i < columns; ++i)
            heights[i] = curve.height(i);
        SetSettingsStroke(curve.colour);
        HPDF_Page_SetLineWidth(page, curve.width);
        HPDF_Page_MoveTo(page, X0, Y0 + heights[0]);
        for (int i = 1; i < columns; ++i)
            HPDF_Page_LineTo(page, X0 + i, Y0 + heights[i]);
        HPDF_Page_Stroke(page);
    }

    HPDF_Page_SetLineWidth(page, 1);
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    Line(page, XH, T, XH, Y0);
    HPDF_Page_SetRGBFill(page, 0.61f, 0.61f, 0.99f);
    for (int i = 0; i < ReportGraph::histogramBands; ++i)
        HPDF_Page_Rectangle(page, XH, Y0 + 3 + 13 * i, -scale.histogramBars[i], 10);
    HPDF_Page_Fill(page);

    // Bookmarks on the first curve, at their sample's column and reading.
    const int samples = wordCount / int(qMax<quint32>(1, record->wordsPerSample));
    const int half = samples < kPlotWidth ? (kPlotWidth / samples) / 2 : 0;
    const int plotLeft = ImageBytes::U16(source.image, source.plotLeftOffset);
    const int graphHeight = ImageBytes::U16(source.image, source.plotLeftOffset + 4);
    const int q = ImageBytes::U8(source.image, source.markerSizeOffset);
    const QList<double> readings = record->channelValues.value(0);
    const int bookmarks = qMin<int>(8, ImageBytes::U8(source.image, source.bookmarkOffset));
    HPDF_Page_SetRGBFill(page, 0.6f, 0.1f, 0.6f);
    for (int j = 0; j < bookmarks; ++j) {
        const int s = ImageBytes::U16(source.image, source.bookmarkOffset + 1 + 2 * j);
        if (s >= readings.size() || samples == 0)
            continue;
        const qint64 r = qint64(std::trunc(readings.at(s) * 100));
        const int cx = plotLeft + int(qint64(s) * kPlotWidth / samples) + half;
        const int cy = Y0 + int((r - scale.graphMin * 100LL) * graphHeight /
                                (qint64(scale.graphMax - scale.graphMin) * 100));
        HPDF_Page_Rectangle(page, cx - q / 2, cy - q / 2, q, q);
        HPDF_Page_Fill(page);
    }
}
