#include "pdf/CPdf.h"

#include "app/CMainApp.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Fahrenheit.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"

#include <QVector>
#include <cmath>

// What a graph page takes of its model object.
struct CPdf::GraphSource
{
    struct Curve
    {
        std::function<ReportGraph::Column(int)> column;
        QColor colour;
        int width;
    };

    int modelCode;
    const QByteArray &image;
    const ReportGraph &scale;
    int channel;      // 0 temperature, 1 humidity
    bool band;        // each column from its lowest to its highest sample, else its highest
    int plotHeight;   // of the value divisions: 312 (12 of 26), humidity 310 (10 of 31)
    int axisTop;      // height of the value axis line
    int axisCentre;   // of the axis title, above the plot bottom
    bool cjkHeadings; // headings, captions and axis title through ShowTextCjk
    bool cjkTimeLabels;
    QString datePattern;
    int thresholdOffset;   // four i16 thresholds, EH first
    int enableOffset;      // u8 enable bits
    int bookmarkOffset;    // count, then eight u16 sample indexes
    int plotLeftOffset;    // u16 of the channel's logger-PDF page
    int graphHeightOffset; // u16
    int markerSizeOffset;  // u8
    int markerShift;       // added to the markers' centre x
    std::function<QDateTime(int)> tripTime;
    std::function<int(int)> barScale;
    QList<Curve> curves;
};

namespace {

constexpr int kTimeDivisions = 12;
constexpr int kDivisionWidth = 50;
constexpr int kTemperatureHeight = 312;
constexpr int kHumidityHeight = 310;
constexpr int kPlotWidth = 600;
constexpr int kMarkerSize = 10;
constexpr int kHumidityLayoutOffset = 11;
constexpr quint8 kHumidityBit = 0x04;

void Line(HPDF_Page page, double x1, double y1, double x2, double y2)
{
    HPDF_Page_MoveTo(page, HPDF_REAL(x1), HPDF_REAL(y1));
    HPDF_Page_LineTo(page, HPDF_REAL(x2), HPDF_REAL(y2));
    HPDF_Page_Stroke(page);
}

// Humidity labels carry "+" unless negative.
QString ValueLabel(int v, int channel)
{
    if (channel != 0)
        return QString::asprintf(v < 0 ? "%d" : "+%d", v);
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
                             0,
                             false,
                             kTemperatureHeight,
                             kTemperatureHeight,
                             156,
                             false,
                             true,
                             ShortDatePattern(),
                             86,
                             118,
                             291,
                             314,
                             318,
                             503,
                             0,
                             [&model](int k) { return model.TripTimeAt(k); },
                             [&model](int value) { return model.BarScale(value); },
                             {{[&](int k) {
                                   return ReportGraph::Column{0, model.GraphPixel(record, k)};
                               },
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
                             0,
                             false,
                             kTemperatureHeight,
                             kTemperatureHeight,
                             156,
                             false,
                             false,
                             ShortDatePattern(),
                             OTubImage::temperatureBlock + ChannelBlock::thresholds,
                             OTubImage::temperatureBlock + ChannelBlock::enable,
                             OTubImage::bookmarkCount,
                             OTubImage::pdfPlotLeft,
                             OTubImage::pdfGraphHeight,
                             OTubImage::pdfMarkerSize,
                             0,
                             [&model](int k) { return model.TripTimeAt(k); },
                             [&model](int value) { return model.BarScale(value); },
                             {{[&](int k) {
                                   return ReportGraph::Column{0, model.GraphPixel(record, k, 0)};
                               },
                               settings.curveLogPdfColor, settings.curveLogPdfWidth},
                              {[&](int k) {
                                   return ReportGraph::Column{0, model.GraphPixel(record, k, 1)};
                               },
                               settings.curveLog2PdfColor, settings.curveLog2PdfWidth}}};
    DrawGraph(record, x, y, w, h, descriptionLine, heights, columns, source);
}

// Where a temperature-and-humidity model keeps what its graph page reads, per channel.
struct CPdf::BandLayout
{
    int modelCode;
    const QByteArray &image;
    const ReportGraph &scale;
    int channel;
    int axisTop;
    int axisCentre;
    bool cjkHeadings;
    QString datePattern;
    int thresholdOffset;
    int enableOffset;
    int plotLeftOffset;
    int channelMarkerSizeOffset;
    int bookmarkOffset;
    int graphHeightOffset;
    int markerSizeOffset; // of the temperature page, the size of every marker
};

void CPdf::DrawBandGraph(LoggerRecord *record, int x, int y, int w, int h,
                         const QString &descriptionLine, int columns, const BandLayout &layout,
                         const std::function<QDateTime(int)> &tripTime,
                         const std::function<int(int)> &barScale,
                         const std::function<ReportGraph::Column(int)> &column)
{
    const SettingsRecord &settings = mainApp->settings;
    const bool humidity = layout.channel != 0;
    // A humidity marker is centred as its own page's marker would be.
    const int markerShift =
        humidity ? (ImageBytes::U8(layout.image, layout.markerSizeOffset) >> 1) -
                       (ImageBytes::U8(layout.image, layout.channelMarkerSizeOffset) >> 1)
                 : 0;
    const GraphSource source{
        layout.modelCode,
        layout.image,
        layout.scale,
        layout.channel,
        true,
        humidity ? kHumidityHeight : kTemperatureHeight,
        layout.axisTop,
        layout.axisCentre,
        layout.cjkHeadings,
        false,
        layout.datePattern,
        layout.thresholdOffset,
        layout.enableOffset,
        layout.bookmarkOffset,
        layout.plotLeftOffset,
        layout.graphHeightOffset,
        layout.markerSizeOffset,
        markerShift,
        tripTime,
        barScale,
        {{column, humidity ? settings.curveLog2PdfColor : settings.curveLogPdfColor,
          humidity ? settings.curveLog2PdfWidth : settings.curveLogPdfWidth}}};
    DrawGraph(record, x, y, w, h, descriptionLine, nullptr, columns, source);
}

void CPdf::AddGraphTakLcdMu(LoggerRecord *record, int x, int y, int w, int h,
                            const QString &descriptionLine, int columns, int channel)
{
    CTakLcdMu &model = *record->takLcdMu;
    model.GraphScale(channel);
    model.AlarmLabels(record, channel);
    const bool humidity = channel != 0;
    const int height = humidity ? kHumidityHeight : kTemperatureHeight;
    const BandLayout layout{CTakLcdMu::modelCode,
                            model.image,
                            model,
                            channel,
                            height,
                            height / 2,
                            true,
                            ShortDatePattern(),
                            humidity ? 530 : 86,
                            humidity ? 562 : 118,
                            humidity ? 676 : 314,
                            humidity ? 865 : 503,
                            291,
                            318,
                            503};
    DrawBandGraph(
        record, x, y, w, h, descriptionLine, columns, layout,
        [&](int k) { return model.TripTimeAt(k, channel); },
        [&](int value) { return humidity ? model.BarScaleHumidity(value) : model.BarScale(value); },
        [&](int k) {
            ReportGraph::Column column;
            model.GraphPixel(record, k, channel, &column.low, &column.high);
            return column;
        });
}

void CPdf::AddGraphTakMu(LoggerRecord *record, int x, int y, int w, int h,
                         const QString &descriptionLine, int columns, int channel)
{
    CTakMu &model = *record->takMu;
    model.GraphScale(channel);
    model.AlarmLabels(record, channel);
    const bool humidity = channel != 0;
    const BandLayout layout{CTakMu::modelCode,
                            model.image,
                            model,
                            channel,
                            kTemperatureHeight,
                            kTemperatureHeight / 2,
                            false,
                            ShortDatePattern(),
                            humidity ? 166 : 86,
                            humidity ? 198 : 118,
                            humidity ? 558 : 356,
                            humidity ? 747 : 545,
                            333,
                            360,
                            545};
    DrawBandGraph(
        record, x, y, w, h, descriptionLine, columns, layout,
        [&](int k) { return model.TripTimeAt(k); },
        [&](int value) { return humidity ? model.BarScaleHumidity(value) : model.BarScale(value); },
        [&](int k) {
            ReportGraph::Column column;
            model.GraphPixel(record, k, channel, &column.low, &column.high);
            return column;
        });
}

void CPdf::DrawGraph(const LoggerRecord *record, int x, int y, int w, int h,
                     const QString &descriptionLine, int *heights, int columns,
                     const GraphSource &source)
{
    const SettingsRecord &settings = mainApp->settings;
    const ReportGraph &scale = source.scale;
    const bool cjk = source.cjkHeadings;
    const int divisions = source.channel == 0 ? 12 : 10;
    const double pitch = double(source.plotHeight) / divisions;
    const int fT = titleSize;
    const int fX = fontSize;
    const int B = y - h;
    const int X0 = x + 100;
    const int Y0 = B + 50;
    const int R = X0 + kPlotWidth;
    const int XH = x + 75;
    const int wordCount = ImageBytes::U16(source.image, 64);

    AddSectionBox(x, y, w, h, descriptionLine, {}, 0, 0, 0, 0, source.modelCode);

    HPDF_Page_SetFontAndSize(page, fontBold, fT);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, X0 + x, Y0 - 4 * fT);
    cjk ? ShowTextCjk(page, tr("Time/Date (dd/mm/yy)")) : ShowEncoded(tr("Time/Date (dd/mm/yy)"));
    HPDF_Page_EndText(page);
    ShowCentred(tr("#Readings"), x + 43, Y0 - 4 * fT, cjk);
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, X0 + x + 150, Y0 - 4 * fT);
    cjk ? ShowTextCjk(page, tr("Notes:")) : ShowEncoded(tr("Notes:"));
    HPDF_Page_EndText(page);

    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 0.2f);
    HPDF_Page_Rectangle(page, X0 + x + 140, B + 25, w - x - 240, -25);
    HPDF_Page_Stroke(page);

    HPDF_Page_SetFontAndSize(page, font, fX);
    HPDF_Page_SetLineWidth(page, 1);
    ShowCentred(scale.histogramMaxText, x + 43, Y0 - 15, cjk);
    ShowCentred(scale.histogramBandText, x + 43, Y0 - fX - 15, cjk);

    // Axis title, a quarter turn counter-clockwise.
    HPDF_Page_SetFontAndSize(page, fontBold, fT);
    const QString title =
        source.channel == 0 ? tr("Temperature") + " " + unit : tr("Humidity %R.H.");
    const float theta = 1.570796012878418f;
    const float titleWidth = cjk ? CjkTextWidth(title) : TextWidth(title);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetTextMatrix(page, float(std::cos(double(theta))), float(std::sin(double(theta))),
                            float(-std::sin(double(theta))), float(std::cos(double(theta))),
                            X0 - fT - 80, Y0 + source.axisCentre - titleWidth / 2);
    cjk ? ShowTextCjk(page, title) : ShowEncoded(title);
    HPDF_Page_EndText(page);

    HPDF_Page_SetLineWidth(page, 1);
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_MoveTo(page, X0, Y0 + source.axisTop);
    HPDF_Page_LineTo(page, X0, Y0);
    HPDF_Page_LineTo(page, R, Y0);
    HPDF_Page_Stroke(page);

    const bool valueLabels =
        source.channel == 0 ||
        (ImageBytes::U8(source.image, kHumidityLayoutOffset) & kHumidityBit) != 0;
    HPDF_Page_SetFontAndSize(page, font, fX);
    for (int k = 0; k <= divisions; ++k) {
        const int d = int(k * pitch);
        Line(page, X0, Y0 + d, X0 - 5, Y0 + d);
        if (!valueLabels)
            continue;
        HPDF_Page_BeginText(page);
        HPDF_Page_MoveTextPos(page, X0 - 20, Y0 + d - fX / 4);
        ShowEncoded(ValueLabel(scale.graphMin + k * scale.graphStep, source.channel));
        HPDF_Page_EndText(page);
    }
    HPDF_Page_SetRGBStroke(page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(page, 0.1f);
    for (int k = 1; k <= divisions; ++k)
        Line(page, X0, Y0 + int(k * pitch), R, Y0 + int(k * pitch));

    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 1);
    for (int k = 0; k <= kTimeDivisions; ++k) {
        const int e = kDivisionWidth * k;
        Line(page, X0 + e, Y0, X0 + e, Y0 - 5);
        const QDateTime t = source.tripTime(k);
        for (const auto &[text, baseline] :
             {std::pair{t.toString("hh:mm:ss"), Y0 - 15},
              std::pair{t.toString(source.datePattern), Y0 - fX - 15}}) {
            const float width = source.cjkTimeLabels ? CjkTextWidth(text) : TextWidth(text);
            HPDF_Page_BeginText(page);
            HPDF_Page_MoveTextPos(page, X0 + e - width / 2, baseline);
            if (source.cjkTimeLabels)
                ShowTextCjk(page, text);
            else
                ShowEncoded(text);
            HPDF_Page_EndText(page);
        }
    }
    HPDF_Page_SetRGBStroke(page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(page, 0.1f);
    for (int k = 1; k <= kTimeDivisions; ++k)
        Line(page, X0 + kDivisionWidth * k, Y0, X0 + kDivisionWidth * k, Y0 + kTemperatureHeight);

    const QColor *alarmColours[] = {&settings.logPdfAlarmColorHH, &settings.logPdfAlarmColorH,
                                    &settings.logPdfAlarmColorL, &settings.logPdfAlarmColorLL};
    const int alarmWidths[] = {settings.logPdfAlarmWidthHH, settings.logPdfAlarmWidthH,
                               settings.logPdfAlarmWidthL, settings.logPdfAlarmWidthLL};
    const quint8 enable = ImageBytes::U8(source.image, source.enableOffset);
    for (int level = 0; level < 4; ++level) {
        const int threshold = ImageBytes::I16(source.image, source.thresholdOffset + 2 * level);
        double v = threshold / 100;
        if (source.channel == 0 && !settings.modeCelsius)
            v = FahrenheitOf(v);
        if (!(enable & (1 << level)) || v < scale.graphMin || v > scale.graphMax)
            continue;
        const int a = source.barScale(threshold);
        HPDF_Page_SetLineWidth(page, alarmWidths[level]);
        SetSettingsStroke(*alarmColours[level]);
        Line(page, X0, Y0 + a, alarmWidths[level] != 0 ? R : X0, Y0 + a);
    }

    if (wordCount == 0)
        return;
    QVector<ReportGraph::Column> plotted(columns);
    for (const GraphSource::Curve &curve : source.curves) {
        for (int i = 0; i < columns; ++i)
            plotted[i] = curve.column(i);
        SetSettingsStroke(curve.colour);
        HPDF_Page_SetLineWidth(page, curve.width);
        HPDF_Page_MoveTo(page, X0, Y0 + plotted[0].high);
        for (int i = 1; i < columns; ++i)
            HPDF_Page_LineTo(page, X0 + i, Y0 + plotted[i].high);
        if (source.band) {
            HPDF_Page_MoveTo(page, X0, Y0 + plotted[0].low);
            for (int i = 1; i < columns; ++i)
                HPDF_Page_LineTo(page, X0 + i, Y0 + plotted[i].low);
        }
        HPDF_Page_Stroke(page);
        if (source.band) {
            HPDF_Page_SetLineWidth(page, 1);
            for (int i = 0; i < columns; ++i) {
                HPDF_Page_MoveTo(page, X0 + i, Y0 + plotted[i].low);
                HPDF_Page_LineTo(page, X0 + i, Y0 + plotted[i].high);
            }
            HPDF_Page_Stroke(page);
        }
    }
    if (heights != nullptr) {
        for (int i = 0; i < columns; ++i)
            heights[i] = plotted[i].high;
    }

    HPDF_Page_SetLineWidth(page, 1);
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    Line(page, XH, Y0 + source.plotHeight, XH, Y0);
    HPDF_Page_SetRGBFill(page, 0.61f, 0.61f, 0.99f);
    const double barPitch = pitch / 2;
    for (int i = 0; i < 2 * divisions; ++i)
        HPDF_Page_Rectangle(page, XH, int(Y0 + 3 + barPitch * i), -scale.histogramBars[i],
                            int(barPitch - 3));
    HPDF_Page_Fill(page);

    // Bookmarks on the channel's curve, at their sample's column and reading.
    const int samples = wordCount / int(qMax<quint32>(1, record->wordsPerSample));
    const int half = samples > 0 && samples < kPlotWidth ? (kPlotWidth / samples) / 2 : 0;
    const int plotLeft = ReportGraph::PageValue(
        ImageBytes::U16(source.image, source.plotLeftOffset), X0, pageWidth - kPlotWidth);
    const int graphHeight = ReportGraph::GraphHeight(source.image, source.graphHeightOffset);
    const int q = ReportGraph::PageValue(ImageBytes::U8(source.image, source.markerSizeOffset),
                                         kMarkerSize, source.plotHeight);
    const QList<double> readings = record->channelValues.value(source.channel);
    const int bookmarks = qMin<int>(8, ImageBytes::U8(source.image, source.bookmarkOffset));
    const qint64 span = qMax<qint64>(1, qint64(scale.graphMax - scale.graphMin) * 100);
    HPDF_Page_SetRGBFill(page, 0.6f, 0.1f, 0.6f);
    for (int j = 0; j < bookmarks; ++j) {
        const int s = ImageBytes::U16(source.image, source.bookmarkOffset + 1 + 2 * j);
        if (s >= readings.size() || samples == 0)
            continue;
        const qint64 r = qint64(std::trunc(readings.at(s) * 100));
        const int cx = plotLeft + int(qint64(s) * kPlotWidth / samples) + half + source.markerShift;
        const int cy = Y0 + int((r - scale.graphMin * 100LL) * graphHeight / span);
        HPDF_Page_Rectangle(page, cx - q / 2, cy - q / 2, q, q);
        HPDF_Page_Fill(page);
    }
}
