/*
 * Draws one data-logger graph section for four logger models. Each Add method takes its model from
 * the record, has it compute its scale and alarm labels, and then fills a GraphSource. The
 * GraphSource holds model-specific image byte offsets, callbacks for trip times and value heights,
 * and one or two curves. DrawGraph then builds a GraphFrame layout and draws, in order, the
 * section box, captions, axis title, value axis, time axis and alarm lines. When the image holds
 * samples, it also draws the curves, the readings histogram and the bookmark markers. Two-channel
 * models go through DrawBandGraph, which turns each column into a low-to-high band.
 */
#include "pdf/CPdf.h"

#include "app/AppState.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Fahrenheit.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "loggers/TakLcdImage.h"
#include "loggers/TakLcdMuImage.h"

#include <QVector>
#include <cmath>

namespace {

// 12 divisions of 50 points span the full 600-point plot width.
constexpr int kTimeDivisions = 12;
constexpr int kDivisionWidth = 50;
// These equal 12 divisions of 26 points and 10 divisions of 31 points, so every division height is
// a whole number.
constexpr int kTemperatureHeight = 312;
constexpr int kHumidityHeight = 310;
constexpr int kPlotWidth = 600;
constexpr int kMarkerSize = 10;

// Each call strokes its segment at once, using the current stroke colour and width.
void Line(HPDF_Page page, double x1, double y1, double x2, double y2)
{
    HPDF_Page_MoveTo(page, HPDF_REAL(x1), HPDF_REAL(y1));
    HPDF_Page_LineTo(page, HPDF_REAL(x2), HPDF_REAL(y2));
    HPDF_Page_Stroke(page);
}

// Humidity labels carry "+" unless negative.
QString ValueLabel(int v, int channel)
{
    // A temperature label gets "+" only for 1 to 99. Zero prints " 0", 100 prints "100" and −5
    // prints "-5".
    if (channel != 0)
        return QString::asprintf(v < 0 ? "%d" : "+%d", v);
    return v >= 1 && v <= 99 ? QString::asprintf("+%d", v) : QString::asprintf("%2d", v);
}

} // namespace

// What a graph page takes of its model object; the fields left unset describe a single-channel
// temperature graph.
struct CPdf::GraphSource
{
    struct Curve
    {
        // Maps a plot column, which is one point wide, to its low and high heights above the plot
        // bottom.
        std::function<ReportGraph::Column(int)> column;
        QColor colour;
        int width;
    };

    // Only references to bytes and graphScale are stored, so both must outlive the source and
    // every copy of it.
    GraphSource(int model, const QByteArray &bytes, const ReportGraph &graphScale)
        : modelCode(model), image(bytes), scale(graphScale)
    {
    }

    int modelCode;
    const QByteArray &image;
    const ReportGraph &scale;
    int channel = 0;   // 0 temperature, 1 humidity
    bool band = false; // each column from its lowest to its highest sample, else its highest
    // Of the value divisions: 312 (12 of 26), humidity 310 (10 of 31).
    int plotHeight = kTemperatureHeight;
    int axisTop = kTemperatureHeight;        // height of the value axis line
    int axisCentre = kTemperatureHeight / 2; // of the axis title, above the plot bottom
    bool cjkHeadings = false; // headings, captions and axis title through ShowTextCjk
    bool cjkTimeLabels = false;
    QString datePattern;
    int thresholdOffset = Vxl::temperatureBlock + ChannelBlock::thresholds; // four i16, EH first
    int enableOffset = Vxl::temperatureBlock + ChannelBlock::enable;        // u8 enable bits
    int bookmarkOffset = 0;    // count, then eight u16 sample indexes
    int plotLeftOffset = 0;    // u16 of the channel's logger-PDF page
    int graphHeightOffset = 0; // u16
    int markerSizeOffset = 0;  // u8
    int markerShift = 0;       // added to the markers' centre x
    // Returns the time shown under time division k, from 0 to 12.
    std::function<QDateTime(int)> tripTime;
    // Maps a raw threshold value to its height above the plot bottom.
    std::function<int(int)> barScale;
    QList<Curve> curves;
};

void CPdf::AddGraphTakLcd(LoggerRecord *record, int x, int y, int w, int h,
                          const QString &descriptionLine, int *heights, int columns)
{
    // The model is also the source's ReportGraph scale, so GraphScale and AlarmLabels run before
    // anything is drawn from it. The lambdas capture the model and record by reference, which
    // holds because they run only inside DrawGraph.
    CTakLcd &model = *record->ModelAs<CTakLcd>();
    model.GraphScale(record);
    model.AlarmLabels(record);
    const SettingsRecord &settings = state.settings;
    GraphSource source(CTakLcd::modelCode, model.image, model);
    source.cjkTimeLabels = true;
    source.datePattern = ShortDatePattern();
    source.bookmarkOffset = TakLcdImage::bookmarkCount;
    source.plotLeftOffset = TakLcdImage::pdfPlotLeft;
    source.graphHeightOffset = TakLcdImage::pdfGraphHeight;
    source.markerSizeOffset = TakLcdImage::pdfMarkerSize;
    source.tripTime = [&model](int k) { return model.TripTimeAt(k); };
    source.barScale = [&model](int value) { return model.BarScale(value); };
    // A single line curve; its low stays at the default.
    source.curves = {{[&](int k) {
                          return ReportGraph::Column{0, model.GraphPixel(record, k)};
                      },
                      settings.curveLogPdfColor, settings.curveLogPdfWidth}};
    DrawGraph(record, x, y, w, h, descriptionLine, heights, columns, source);
}

void CPdf::AddGraphoTub(LoggerRecord *record, int x, int y, int w, int h,
                        const QString &descriptionLine, int *heights, int columns)
{
    CoTub &model = *record->ModelAs<CoTub>();
    model.GraphScale(record);
    model.AlarmLabels(record);
    const SettingsRecord &settings = state.settings;
    GraphSource source(CoTub::modelCode, model.image, model);
    source.datePattern = ShortDatePattern();
    source.bookmarkOffset = OTubImage::bookmarkCount;
    source.plotLeftOffset = OTubImage::pdfPlotLeft;
    source.graphHeightOffset = OTubImage::pdfGraphHeight;
    source.markerSizeOffset = OTubImage::pdfMarkerSize;
    source.tripTime = [&model](int k) { return model.TripTimeAt(k); };
    source.barScale = [&model](int value) { return model.BarScale(value); };
    // There are two line curves, one for each of channels 0 and 1, drawn in the first and second
    // curve settings. DrawCurves returns the second curve's columns.
    source.curves = {{[&](int k) {
                          return ReportGraph::Column{0, model.GraphPixel(record, k, 0)};
                      },
                      settings.curveLogPdfColor, settings.curveLogPdfWidth},
                     {[&](int k) {
                          return ReportGraph::Column{0, model.GraphPixel(record, k, 1)};
                      },
                      settings.curveLog2PdfColor, settings.curveLog2PdfWidth}};
    DrawGraph(record, x, y, w, h, descriptionLine, heights, columns, source);
}

// The source is taken by value, so the band, height, shift and curve changes stay local to this
// call. No column heights are reported back.
void CPdf::DrawBandGraph(LoggerRecord *record, int x, int y, int w, int h,
                         const QString &descriptionLine, int columns, GraphSource source,
                         int channelMarkerSizeOffset,
                         const std::function<ReportGraph::Column(int)> &column)
{
    const SettingsRecord &settings = state.settings;
    const bool humidity = source.channel != 0;
    source.band = true;
    source.plotHeight = humidity ? kHumidityHeight : kTemperatureHeight;
    // A humidity marker is centred as its own page's marker would be.
    source.markerShift = humidity ? (ImageBytes::U8(source.image, source.markerSizeOffset) >> 1) -
                                        (ImageBytes::U8(source.image, channelMarkerSizeOffset) >> 1)
                                  : 0;
    source.curves = {{column, humidity ? settings.curveLog2PdfColor : settings.curveLogPdfColor,
                      humidity ? settings.curveLog2PdfWidth : settings.curveLogPdfWidth}};
    DrawGraph(record, x, y, w, h, descriptionLine, nullptr, columns, source);
}

// Unlike AddGraphTakMu, this sets the axis line and title centre to the channel's height, draws
// headings through ShowTextCjk, and passes the channel to TripTimeAt.
void CPdf::AddGraphTakLcdMu(LoggerRecord *record, int x, int y, int w, int h,
                            const QString &descriptionLine, int columns, int channel)
{
    CTakLcdMu &model = *record->ModelAs<CTakLcdMu>();
    model.GraphScale(channel, record);
    model.AlarmLabels(record, channel);
    const bool humidity = channel != 0;
    const int height = humidity ? kHumidityHeight : kTemperatureHeight;
    using namespace TakLcdMuImage;
    const int block = humidity ? humidityBlock : Vxl::temperatureBlock;
    GraphSource source(CTakLcdMu::modelCode, model.image, model);
    source.channel = channel;
    source.axisTop = height;
    source.axisCentre = height / 2;
    source.cjkHeadings = true;
    source.datePattern = ShortDatePattern();
    source.thresholdOffset = block + ChannelBlock::thresholds;
    source.enableOffset = block + ChannelBlock::enable;
    source.bookmarkOffset = bookmarkCount;
    source.plotLeftOffset = humidity ? pdfPlotLeftHumidity : pdfPlotLeftTemperature;
    source.graphHeightOffset = pdfGraphHeight;
    // The temperature marker size is the reference, and DrawBandGraph shifts humidity markers
    // against it.
    source.markerSizeOffset = pdfMarkerSizeTemperature;
    source.tripTime = [&](int k) { return model.TripTimeAt(k, channel); };
    source.barScale = [&](int value) {
        return humidity ? model.BarScaleHumidity(value) : model.BarScale(value);
    };
    DrawBandGraph(record, x, y, w, h, descriptionLine, columns, source,
                  humidity ? pdfMarkerSizeHumidity : pdfMarkerSizeTemperature, [&](int k) {
                      ReportGraph::Column column;
                      model.GraphPixel(record, k, channel, &column.low, &column.high);
                      return column;
                  });
}

// Humidity pages here keep the 312-point axis line and title centre of a temperature page, while
// the plot and histogram use 310.
void CPdf::AddGraphTakMu(LoggerRecord *record, int x, int y, int w, int h,
                         const QString &descriptionLine, int columns, int channel)
{
    CTakMu &model = *record->ModelAs<CTakMu>();
    model.GraphScale(channel, record);
    model.AlarmLabels(record, channel);
    const bool humidity = channel != 0;
    using namespace TakMuImage;
    const int block = humidity ? humidityBlock : Vxl::temperatureBlock;
    GraphSource source(CTakMu::modelCode, model.image, model);
    source.channel = channel;
    source.datePattern = ShortDatePattern();
    source.thresholdOffset = block + ChannelBlock::thresholds;
    source.enableOffset = block + ChannelBlock::enable;
    source.bookmarkOffset = bookmarkCount;
    source.plotLeftOffset = humidity ? pdfPlotLeftHumidity : pdfPlotLeftTemperature;
    source.graphHeightOffset = pdfGraphHeight;
    source.markerSizeOffset = pdfMarkerSizeTemperature;
    source.tripTime = [&](int k) { return model.TripTimeAt(k); };
    source.barScale = [&](int value) {
        return humidity ? model.BarScaleHumidity(value) : model.BarScale(value);
    };
    DrawBandGraph(record, x, y, w, h, descriptionLine, columns, source,
                  humidity ? pdfMarkerSizeHumidity : pdfMarkerSizeTemperature, [&](int k) {
                      ReportGraph::Column column;
                      model.GraphPixel(record, k, channel, &column.low, &column.high);
                      return column;
                  });
}

// Where a graph page draws, in page points: the box of the page's graph and its plot.
struct CPdf::GraphFrame
{
    GraphFrame(int x, int y, int w, int h, const GraphSource &source);

    int boxLeft;
    int boxBottom;
    int boxWidth;
    int plotLeft;   // the value axis
    int plotBottom; // the time axis
    int plotRight;
    int histogramAxis; // the readings histogram's bars grow left from it
    int divisions;     // of the value axis
    double pitch;      // between two value divisions
};

// For example, x 20, y 700 and h 500 give boxBottom 200, plotLeft 120, plotBottom 250, plotRight
// 720 and histogramAxis 95. The pitch is 312/12 = 26 for temperature and 310/10 = 31 for humidity.
CPdf::GraphFrame::GraphFrame(int x, int y, int w, int h, const GraphSource &source)
    : boxLeft(x), boxBottom(y - h), boxWidth(w), plotLeft(x + 100), plotBottom(boxBottom + 50),
      plotRight(plotLeft + kPlotWidth), histogramAxis(x + 75),
      divisions(source.channel == 0 ? 12 : 10), pitch(double(source.plotHeight) / divisions)
{
}

void CPdf::DrawGraph(const LoggerRecord *record, int x, int y, int w, int h,
                     const QString &descriptionLine, int *heights, int columns,
                     const GraphSource &source)
{
    const GraphFrame frame(x, y, w, h, source);
    // The frame, captions, axes and alarm lines are drawn even when the image holds no samples.
    AddSectionBox(x, y, w, h, descriptionLine, {}, 0, 0, 0, 0, source.modelCode);
    DrawGraphCaptions(frame, source);
    DrawAxisTitle(frame, source);
    DrawValueAxis(frame, source);
    DrawTimeAxis(frame, source);
    DrawAlarmLines(frame, source);

    const int sampleWords = ImageBytes::U16(source.image, Vxl::countOffset);
    // With no samples, the curves, histogram and bookmarks are skipped, and heights is left
    // untouched.
    if (sampleWords == 0)
        return;
    // DrawCurves reads the first column, so columns must be at least one here.
    const QVector<ReportGraph::Column> plotted = DrawCurves(frame, source, columns);
    if (heights != nullptr) {
        for (int i = 0; i < columns; ++i)
            heights[i] = plotted[i].high;
    }
    DrawHistogram(frame, source);
    // A wordsPerSample of zero is treated as one, so the division cannot fail.
    const int samples = sampleWords / int(qMax<quint32>(1, record->wordsPerSample));
    DrawBookmarks(frame, source, record->channelValues.value(source.channel), samples);
}

void CPdf::DrawGraphCaptions(const GraphFrame &frame, const GraphSource &source)
{
    const bool cjk = source.cjkHeadings;
    // Captions sit four title sizes below the time axis, under the two rows of time labels.
    const int captionBaseline = frame.plotBottom - 4 * titleSize;
    const int histogramCentre = frame.boxLeft + 43;
    const int notesLeft = frame.plotLeft + frame.boxLeft + 140;

    HPDF_Page_SetFontAndSize(page, fontBold, titleSize);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    ShowAt(tr("Time/Date (dd/mm/yy)"), frame.plotLeft + frame.boxLeft, captionBaseline, cjk);
    ShowCentred(tr("#Readings"), histogramCentre, captionBaseline, cjk);
    ShowAt(tr("Notes:"), notesLeft + 10, captionBaseline, cjk);

    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 0.2f);
    // The negative height draws the notes box downward from 25 points above the box bottom.
    HPDF_Page_Rectangle(page, notesLeft, frame.boxBottom + 25, frame.boxWidth - frame.boxLeft - 240,
                        -25);
    HPDF_Page_Stroke(page);

    HPDF_Page_SetFontAndSize(page, font, fontSize);
    HPDF_Page_SetLineWidth(page, 1);
    // Histogram texts are centred under the histogram, level with the time and date labels.
    ShowCentred(source.scale.histogramMaxText, histogramCentre, frame.plotBottom - 15, cjk);
    ShowCentred(source.scale.histogramBandText, histogramCentre, frame.plotBottom - fontSize - 15,
                cjk);
}

// The axis title, a quarter turn counter-clockwise, centred on the plot.
void CPdf::DrawAxisTitle(const GraphFrame &frame, const GraphSource &source)
{
    const bool cjk = source.cjkHeadings;
    HPDF_Page_SetFontAndSize(page, fontBold, titleSize);
    const QString title =
        source.channel == 0 ? tr("Temperature") + " " + unit : tr("Humidity %R.H.");
    // The text matrix (cos, sin, −sin, cos) rotates the baseline to point up the page.
    const float quarterTurn = 1.570796012878418f;
    const float cosine = float(std::cos(double(quarterTurn)));
    const float sine = float(std::sin(double(quarterTurn)));
    const float titleWidth = cjk ? CjkTextWidth(title) : TextWidth(title);
    HPDF_Page_BeginText(page);
    // The title starts half its width below axisCentre, so it is centred there. It is placed
    // titleSize + 80 points left of the axis.
    HPDF_Page_SetTextMatrix(page, cosine, sine, -sine, cosine, frame.plotLeft - titleSize - 80,
                            frame.plotBottom + source.axisCentre - titleWidth / 2);
    cjk ? ShowTextCjk(page, title) : ShowEncoded(title);
    HPDF_Page_EndText(page);
}

void CPdf::DrawValueAxis(const GraphFrame &frame, const GraphSource &source)
{
    HPDF_Page_SetLineWidth(page, 1);
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    // The value axis and the time axis are drawn as one L-shaped path.
    HPDF_Page_MoveTo(page, frame.plotLeft, frame.plotBottom + source.axisTop);
    HPDF_Page_LineTo(page, frame.plotLeft, frame.plotBottom);
    HPDF_Page_LineTo(page, frame.plotRight, frame.plotBottom);
    HPDF_Page_Stroke(page);

    // A humidity page labels its divisions only when the logger records humidity.
    const bool valueLabels =
        source.channel == 0 ||
        (ImageBytes::U8(source.image, Vxl::layoutOffset) & Vxl::layoutHumidity) != 0;
    const ReportGraph &scale = source.scale;
    HPDF_Page_SetFontAndSize(page, font, fontSize);
    for (int k = 0; k <= frame.divisions; ++k) {
        // For example, with a pitch of 26, the ticks sit at 0, 26, …, 312. With graphMin −20 and
        // graphStep 5, the labels run from −20 to +40.
        const int height = int(k * frame.pitch);
        Line(page, frame.plotLeft, frame.plotBottom + height, frame.plotLeft - 5,
             frame.plotBottom + height);
        if (!valueLabels)
            continue;
        HPDF_Page_BeginText(page);
        // The baseline is lowered by a quarter of the font size to bring the digits level with the
        // tick.
        HPDF_Page_MoveTextPos(page, frame.plotLeft - 20, frame.plotBottom + height - fontSize / 4);
        ShowEncoded(ValueLabel(scale.graphMin + k * scale.graphStep, source.channel));
        HPDF_Page_EndText(page);
    }
    HPDF_Page_SetRGBStroke(page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(page, 0.1f);
    // The grid starts at k = 1 because the line at height 0 is the time axis itself.
    for (int k = 1; k <= frame.divisions; ++k) {
        const int height = int(k * frame.pitch);
        Line(page, frame.plotLeft, frame.plotBottom + height, frame.plotRight,
             frame.plotBottom + height);
    }
}

// Ticks with the trip time and date of each division, and the grid's vertical lines.
void CPdf::DrawTimeAxis(const GraphFrame &frame, const GraphSource &source)
{
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_SetLineWidth(page, 1);
    for (int k = 0; k <= kTimeDivisions; ++k) {
        // 13 ticks run from the axis to 600 points right of it.
        const int tickX = frame.plotLeft + kDivisionWidth * k;
        Line(page, tickX, frame.plotBottom, tickX, frame.plotBottom - 5);
        const QDateTime time = source.tripTime(k);
        ShowCentred(time.toString("hh:mm:ss"), tickX, frame.plotBottom - 15, source.cjkTimeLabels);
        ShowCentred(time.toString(source.datePattern), tickX, frame.plotBottom - fontSize - 15,
                    source.cjkTimeLabels);
    }
    HPDF_Page_SetRGBStroke(page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(page, 0.1f);
    for (int k = 1; k <= kTimeDivisions; ++k) {
        const int gridX = frame.plotLeft + kDivisionWidth * k;
        // The vertical grid lines are always 312 points tall, whatever the channel.
        Line(page, gridX, frame.plotBottom, gridX, frame.plotBottom + kTemperatureHeight);
    }
}

// A line at each enabled alarm threshold inside the value range, in its level's colour.
void CPdf::DrawAlarmLines(const GraphFrame &frame, const GraphSource &source)
{
    const SettingsRecord &settings = state.settings;
    // These are in threshold order, highest level first, matching the four i16 thresholds and
    // ChannelBlock::LevelBit(level).
    const QColor *alarmColours[] = {&settings.logPdfAlarmColorHH, &settings.logPdfAlarmColorH,
                                    &settings.logPdfAlarmColorL, &settings.logPdfAlarmColorLL};
    const int alarmWidths[] = {settings.logPdfAlarmWidthHH, settings.logPdfAlarmWidthH,
                               settings.logPdfAlarmWidthL, settings.logPdfAlarmWidthLL};
    const quint8 enabled = ImageBytes::U8(source.image, source.enableOffset);
    for (int level = 0; level < 4; ++level) {
        const int threshold = ImageBytes::I16(source.image, source.thresholdOffset + 2 * level);
        // The raw threshold divided by 100 is used only for the range test. The line's height
        // comes from barScale of the raw value.
        double value = threshold / 100;
        if (source.channel == 0 && !settings.modeCelsius)
            value = FahrenheitOf(value);
        // A level is skipped when its enable bit is clear or its value falls outside graphMin to
        // graphMax.
        if (!(enabled & ChannelBlock::LevelBit(level)) || value < source.scale.graphMin ||
            value > source.scale.graphMax)
            continue;
        const int height = source.barScale(threshold);
        HPDF_Page_SetLineWidth(page, alarmWidths[level]);
        SetSettingsStroke(*alarmColours[level]);
        Line(page, frame.plotLeft, frame.plotBottom + height,
             alarmWidths[level] != 0 ? frame.plotRight : frame.plotLeft, frame.plotBottom + height);
    }
}

QVector<ReportGraph::Column> CPdf::DrawCurves(const GraphFrame &frame, const GraphSource &source,
                                              int columns)
{
    const int left = frame.plotLeft;
    const int bottom = frame.plotBottom;
    // Each curve overwrites plotted, so the vector returned holds the last curve's columns.
    QVector<ReportGraph::Column> plotted(columns);
    for (const GraphSource::Curve &curve : source.curves) {
        for (int i = 0; i < columns; ++i)
            plotted[i] = curve.column(i);
        SetSettingsStroke(curve.colour);
        HPDF_Page_SetLineWidth(page, curve.width);
        HPDF_Page_MoveTo(page, left, bottom + plotted[0].high);
        // Column i is drawn at x = left + i, one point per column.
        for (int i = 1; i < columns; ++i)
            HPDF_Page_LineTo(page, left + i, bottom + plotted[i].high);
        // In a band graph, the lows form a second polyline, which is stroked together with the
        // highs.
        if (source.band) {
            HPDF_Page_MoveTo(page, left, bottom + plotted[0].low);
            for (int i = 1; i < columns; ++i)
                HPDF_Page_LineTo(page, left + i, bottom + plotted[i].low);
        }
        HPDF_Page_Stroke(page);
        if (source.band) {
            HPDF_Page_SetLineWidth(page, 1);
            // One-point vertical strokes fill each column from its low to its high.
            for (int i = 0; i < columns; ++i) {
                HPDF_Page_MoveTo(page, left + i, bottom + plotted[i].low);
                HPDF_Page_LineTo(page, left + i, bottom + plotted[i].high);
            }
            HPDF_Page_Stroke(page);
        }
    }
    return plotted;
}

// The readings histogram left of the value axis: two bars a value division.
void CPdf::DrawHistogram(const GraphFrame &frame, const GraphSource &source)
{
    HPDF_Page_SetLineWidth(page, 1);
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    Line(page, frame.histogramAxis, frame.plotBottom + source.plotHeight, frame.histogramAxis,
         frame.plotBottom);
    HPDF_Page_SetRGBFill(page, 0.61f, 0.61f, 0.99f);
    // For example, a temperature pitch of 26 gives bars every 13 points, each 10 points tall. They
    // start 3 points above the axis, making 24 bars; humidity has 20.
    const double barPitch = frame.pitch / 2;
    for (int i = 0; i < 2 * frame.divisions; ++i)
        HPDF_Page_Rectangle(page, frame.histogramAxis, int(frame.plotBottom + 3 + barPitch * i),
                            -source.scale.histogramBars[i], int(barPitch - 3));
    HPDF_Page_Fill(page);
}

// Bookmarks on the channel's curve, at their sample's column and reading, placed as on the
// logger-PDF page.
void CPdf::DrawBookmarks(const GraphFrame &frame, const GraphSource &source,
                         const QList<double> &readings, int samples)
{
    const ReportGraph &scale = source.scale;
    // Markers are moved to the middle of a sample's column when there are fewer samples than plot
    // points. For example, 200 samples give 3-point columns and a shift of 1.
    const int halfColumn = samples > 0 && samples < kPlotWidth ? (kPlotWidth / samples) / 2 : 0;
    const int loggerPlotLeft =
        ReportGraph::PageValue(ImageBytes::U16(source.image, source.plotLeftOffset), frame.plotLeft,
                               pageWidth - kPlotWidth);
    const int graphHeight = ReportGraph::GraphHeight(source.image, source.graphHeightOffset);
    const int markerSize = ReportGraph::PageValue(
        ImageBytes::U8(source.image, source.markerSizeOffset), kMarkerSize, source.plotHeight);
    // At most eight bookmarks are read, whatever count the image holds.
    const int bookmarks = qMin<int>(8, ImageBytes::U8(source.image, source.bookmarkOffset));
    // The value range in hundredths has a floor of one, so a zero range cannot divide by zero.
    const qint64 hundredthsSpan = qMax<qint64>(1, qint64(scale.graphMax - scale.graphMin) * 100);
    HPDF_Page_SetRGBFill(page, 0.6f, 0.1f, 0.6f);
    for (int j = 0; j < bookmarks; ++j) {
        const int sample = ImageBytes::U16(source.image, source.bookmarkOffset + 1 + 2 * j);
        // Bookmarks whose sample has no reading, and every bookmark when there are no samples, are
        // skipped.
        if (sample >= readings.size() || samples == 0)
            continue;
        const qint64 hundredths = qint64(std::trunc(readings.at(sample) * 100));
        // For example, sample 100 of 200 lies 100 × 600 / 200 = 300 points right of the logger
        // plot's left edge.
        const int centreX = loggerPlotLeft + int(qint64(sample) * kPlotWidth / samples) +
                            halfColumn + source.markerShift;
        // The reading's height above graphMin is scaled to graphHeight. For example, with a range
        // of −20 to 40 and a reading of 10.0, the result is (1000 + 2000) × graphHeight / 6000,
        // which is half of graphHeight.
        const int centreY = frame.plotBottom + int((hundredths - scale.graphMin * 100LL) *
                                                   graphHeight / hundredthsSpan);
        // Each marker is a filled square of markerSize points, centred on its point.
        HPDF_Page_Rectangle(page, centreX - markerSize / 2, centreY - markerSize / 2, markerSize,
                            markerSize);
        HPDF_Page_Fill(page);
    }
}
