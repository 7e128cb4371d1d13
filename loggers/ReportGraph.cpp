#include "loggers/ReportGraph.h"

#include "loggers/ImageBytes.h"
#include "loggers/VxlFile.h"

#include <cmath>

namespace {

constexpr int kTimeDivisions = 12;
constexpr int kRangeLowOffset = 74;
constexpr int kRangeHighOffset = 76;
constexpr int kWordCountOffset = 64;

int Fahrenheit(int celsius)
{
    return int(celsius * 9.0 / 5.0 + 32.0);
}

// Spans up to the divisions take step 1, up to twice the divisions step 2, and so on to 5.
int StepForSpan(int span, int divisions)
{
    for (int step = 1; step < 5; ++step) {
        if (span <= step * divisions)
            return step;
    }
    return 5;
}

// Sign of a bound in tenths: "+" above zero, "-" for the values that print as 0.x below zero.
QString SignText(int tenths)
{
    if (tenths > 0)
        return QStringLiteral("+");
    return tenths < 0 && tenths > -10 ? QStringLiteral("-") : QString();
}

} // namespace

QDateTime ReportGraph::TimeAt(const QDateTime &start, const QDateTime &stop, int k)
{
    const qint32 seconds = qint32(start.secsTo(stop));
    return start.addSecs(qint64(seconds) * k / kTimeDivisions);
}

QDateTime ReportGraph::TripTimeAt(const QByteArray &image, int k)
{
    return TimeAt(VxlFile::BcdTime(image, Vxl::startTimeOffset),
                  VxlFile::BcdTime(image, Vxl::startTimeOffset + 8), k);
}

void ReportGraph::ScaleFrom(const QByteArray &image, const ScaleInput &input)
{
    const int divisions = input.divisions;
    if ((ImageBytes::U8(image, 9) & 0x02) || ImageBytes::U16(image, kWordCountOffset) == 0) {
        graphMin = ImageBytes::I16(image, kRangeLowOffset);
        graphMax = ImageBytes::I16(image, kRangeHighOffset);
        graphStep = qMax(1, (graphMax - graphMin) / divisions);
        if (graphMax <= graphMin)
            graphMax = graphMin + divisions * graphStep;
        return;
    }
    int lower = int(std::floor(input.lowest / 100.0));
    int upper = int(std::ceil(input.highest / 100.0));
    if (input.manual) {
        upper = int(input.manualMax);
        lower = int(input.manualMin);
    }
    if (input.fahrenheit) {
        lower = Fahrenheit(lower);
        upper = Fahrenheit(upper);
    }
    const int span = upper - lower;
    if (span > (divisions == 12 ? 58 : 50)) {
        graphMin = lower;
        graphStep = (span + divisions - 1) / divisions;
        graphMax = graphMin + divisions * graphStep;
        return;
    }
    // The centre is cut to a multiple of the step, which can leave the data outside the
    // divisions: the step then grows by one.
    for (graphStep = StepForSpan(span, divisions);; ++graphStep) {
        int centre = (upper + lower) / 2;
        if (centre % graphStep != 0)
            centre = (centre / graphStep) * graphStep;
        graphMin = centre - divisions / 2 * graphStep;
        graphMax = graphMin + divisions * graphStep;
        if (graphMax >= upper && graphMin <= lower)
            return;
    }
}

int ReportGraph::HeightOf(qint64 hundredths, int height) const
{
    return int((hundredths - qint64(graphMin) * 100) * height /
               (qint64(graphMax - graphMin) * 100));
}

int ReportGraph::PixelOf(const QList<double> &values, int wordCount, int k, int height) const
{
    const int n = qMin(wordCount, values.size());
    if (n <= 0)
        return 0;
    const int bucket = n > columns ? n / columns : 0;
    const int first = int(qint64(n) * k / columns);
    qint64 v = qint64(std::trunc(100 * values.at(first)));
    for (int j = first + 1; j <= first + bucket && j < n; ++j)
        v = qMax(v, qint64(std::trunc(100 * values.at(j))));
    return HeightOf(v, height);
}

int ReportGraph::BarHeight(int value, bool celsius, int height) const
{
    double x = value;
    if (!celsius)
        x = (value / 100 * 9.0 / 5.0 + 32.0) * 100;
    return int(std::trunc((x - graphMin * 100.0) * height / ((graphMax - graphMin) * 100.0)));
}

void ReportGraph::Histogram(const QList<double> &values, int first, int end, int barLength,
                            const QString &unit, bool recorded)
{
    std::fill(std::begin(histogramBars), std::end(histogramBars), 0);
    const int bandWidth = graphStep * 50;
    const int base = graphMin * 100;
    for (int s = qMax(0, first); s < end && s < values.size(); ++s) {
        const qint64 band = (qint64(std::trunc(100 * values.at(s))) - base) / bandWidth;
        if (band >= 1 && band < histogramBands)
            ++histogramBars[band];
    }
    int maxCount = 0;
    int fullest = 0;
    for (int band = 0; band < histogramBands; ++band) {
        if (histogramBars[band] > maxCount) {
            maxCount = histogramBars[band];
            fullest = band;
        }
    }
    for (qint32 &bar : histogramBars)
        bar = maxCount == 0 ? 0 : qint16(barLength * bar / maxCount);
    histogramMaxText = QString::asprintf("Max. #%d", maxCount);
    if (!recorded) {
        histogramBandText = QStringLiteral(" ");
        return;
    }
    const int lo = fullest * bandWidth + base;
    const int loT = lo / 10;
    const int hiT = (lo + bandWidth) / 10;
    histogramBandText = QString("%1%2.%3/%4%5.%6")
                            .arg(SignText(loT))
                            .arg(loT / 10)
                            .arg(std::abs(loT % 10))
                            .arg(SignText(hiT))
                            .arg(hiT / 10)
                            .arg(std::abs(hiT % 10)) +
                        unit;
}
