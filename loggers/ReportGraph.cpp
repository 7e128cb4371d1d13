#include "loggers/ReportGraph.h"

#include "loggers/ImageBytes.h"
#include "loggers/VxlFile.h"

#include <cmath>

namespace {

constexpr int kDivisions = 12;
constexpr int kRangeLowOffset = 74;
constexpr int kRangeHighOffset = 76;
constexpr int kWordCountOffset = 64;

int Fahrenheit(int celsius)
{
    return int(celsius * 9.0 / 5.0 + 32.0);
}

int StepForSpan(int span)
{
    if (span > 48)
        return 5;
    if (span >= 37)
        return 4;
    if (span >= 25)
        return 3;
    if (span >= 13)
        return 2;
    return 1;
}

// Sign of a bound in tenths: "+" above zero, "-" for the values that print as 0.x below zero.
QString SignText(int tenths)
{
    if (tenths > 0)
        return QStringLiteral("+");
    return tenths < 0 && tenths > -10 ? QStringLiteral("-") : QString();
}

} // namespace

QDateTime ReportGraph::TripTimeAt(const QByteArray &image, int k)
{
    const QDateTime start = VxlFile::BcdTime(image, Vxl::startTimeOffset);
    const QDateTime stop = VxlFile::BcdTime(image, Vxl::startTimeOffset + 8);
    const qint32 seconds = qint32(start.secsTo(stop));
    return start.addSecs(qint64(seconds) * k / kDivisions);
}

void ReportGraph::ScaleFrom(const QByteArray &image, int lowest, int highest, bool celsius)
{
    if ((ImageBytes::U8(image, 9) & 0x02) || ImageBytes::U16(image, kWordCountOffset) == 0) {
        graphMin = ImageBytes::I16(image, kRangeLowOffset);
        graphMax = ImageBytes::I16(image, kRangeHighOffset);
        graphStep = qMax(1, (graphMax - graphMin) / kDivisions);
        if (graphMax <= graphMin)
            graphMax = graphMin + kDivisions * graphStep;
        return;
    }
    int lower = int(std::floor(lowest / 100.0));
    int upper = int(std::ceil(highest / 100.0));
    if (pdfRange1Set) {
        upper = int(pdfRangeMaxY1);
        lower = int(pdfRangeMinY1);
    }
    if (!celsius) {
        lower = Fahrenheit(lower);
        upper = Fahrenheit(upper);
    }
    const int span = upper - lower;
    if (span > 58) {
        graphMin = lower;
        graphStep = (span + kDivisions - 1) / kDivisions;
        graphMax = graphMin + kDivisions * graphStep;
        return;
    }
    // The centre is cut to a multiple of the step, which can leave the data outside the
    // twelve divisions: the step then grows by one.
    for (graphStep = StepForSpan(span);; ++graphStep) {
        int centre = (upper + lower) / 2;
        if (centre % graphStep != 0)
            centre = (centre / graphStep) * graphStep;
        graphMin = centre - kDivisions / 2 * graphStep;
        graphMax = graphMin + kDivisions * graphStep;
        if (graphMax >= upper && graphMin <= lower)
            return;
    }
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
    return int((v - qint64(graphMin) * 100) * height / (qint64(graphMax - graphMin) * 100));
}

int ReportGraph::BarHeight(int value, bool celsius, int height) const
{
    double x = value;
    if (!celsius)
        x = (value / 100 * 9.0 / 5.0 + 32.0) * 100;
    return int(std::trunc((x - graphMin * 100.0) * height / ((graphMax - graphMin) * 100.0)));
}

void ReportGraph::Histogram(const QList<double> &values, int wordCount, int barLength, bool celsius)
{
    std::fill(std::begin(histogramBars), std::end(histogramBars), 0);
    const int bandWidth = graphStep * 50;
    const int base = graphMin * 100;
    const int n = qMin(wordCount, values.size());
    for (int s = 0; s < n; ++s) {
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
    if (wordCount == 0) {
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
                        (celsius ? QStringLiteral("°C") : QStringLiteral("°F"));
}
