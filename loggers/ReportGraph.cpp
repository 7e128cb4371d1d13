/*
 * Builds a report graph's y scale in whole display units and maps readings onto it as column
 * heights, bar heights and a histogram. ScaleFrom picks what the frame comes from: the sensor
 * range, a manual range or the readings' bounds. Divide chooses a step, Centre places the frame
 * about the midpoint, and Hold or HoldDrawn grow the step until the frame covers what it must.
 * graphMin, graphMax and graphStep are the shared state that ColumnOf, PixelOf, BarHeight and
 * Histogram read, so ScaleFrom must run first.
 */
#include "loggers/ReportGraph.h"

#include "loggers/ChannelReassessment.h"
#include "loggers/Fahrenheit.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "loggers/VxlFile.h"
#include "platform/LocalTime.h"

#include <cmath>

namespace {

constexpr int kTripDivisions = 12;

// Whole units per division for a span: a span of up to one division per unit takes 1, each
// further division's worth one more, at most 5.
int StepForSpan(int span, int divisions)
{
    // Ceiling of span over divisions, bounded to 1..5: a span of 30 in 12 divisions gives (30 +
    // 11) / 12 = 3.
    return qBound(1, (span + divisions - 1) / divisions, 5);
}

// The widest span the step table serves.
int WidestStepSpan(int divisions)
{
    return divisions == 12 ? 58 : 50;
}

// The whole unit at or above a value in hundredths; with awayFromZero, at or below a negative one.
int HighestBound(int hundredths, bool awayFromZero)
{
    const double units = hundredths / 100.0;
    // With awayFromZero, -250 gives floor(-2.5) = -3; without it, ceil gives -2; 250 gives 3
    // either way.
    return int(awayFromZero && units < 0 ? std::floor(units) : std::ceil(units));
}

// The round step after step: 1, 2, 5, then every multiple of 5.
int NextRoundStep(int step)
{
    if (step < 2)
        return 2;
    // Rounds up to the next multiple of 5 strictly above step: 5 gives 10, 7 gives 10, 3 gives 5.
    return step < 5 ? 5 : step + 5 - step % 5;
}

// Sign of a bound in tenths: "+" above zero, "-" for the values that print as 0.x below zero.
QString SignText(int tenths)
{
    if (tenths > 0)
        return QStringLiteral("+");
    // From -1 to -9 tenths the whole part tenths / 10 is 0, which prints with no minus, so the
    // sign is supplied here; from -10 down the whole part prints its own minus.
    return tenths < 0 && tenths > -10 ? QStringLiteral("-") : QString();
}

qint64 FloorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    // Quotient rounded toward negative infinity, where C++ division cuts toward zero: FloorDiv(-7,
    // 2) is -4, not -3. b must not be zero.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

QDateTime ReportGraph::TripTimeAt(const QByteArray &image, int k)
{
    return TripTimeAt(VxlFile::BcdTime(image, Vxl::startTimeOffset),
                      VxlFile::BcdTime(image, Vxl::stopTimeOffset), k);
}

QDateTime ReportGraph::TripTimeAt(const QDateTime &start, const QDateTime &stop, int k)
{
    const qint64 seconds = start.secsTo(stop);
    // Multiplies before dividing so no remainder is lost: a 3600-second trip at k = 5 lands 1500
    // seconds after start, and k = 12 lands on stop.
    return LocalTime::Of(start.addSecs(seconds * k / kTripDivisions));
}

int ReportGraph::PageValue(int word, int pageValue, int largest)
{
    // A word of 0 or above largest falls back to the page value: with largest 520, 400 is kept and
    // 600 becomes pageValue.
    return word >= 1 && word <= largest ? word : pageValue;
}

int ReportGraph::GraphHeight(const QByteArray &image, int offset)
{
    return PageValue(ImageBytes::U16(image, offset), plotHeight, tallestPlot);
}

int ReportGraph::BarLength(const QByteArray &image, int offset)
{
    return PageValue(ImageBytes::U16(image, offset), barLength, longestBar);
}

QString ReportGraph::UnitText(bool celsius)
{
    return celsius ? QStringLiteral("°C") : QStringLiteral("°F");
}

void ReportGraph::ScaleFrom(const QByteArray &image, int lowest, int highest, bool celsius,
                            const ReportGraphRange &range, const std::optional<QList<Drawn>> &drawn)
{
    const double manual[] = {range.pdfRangeMaxY1, range.pdfRangeMinY1};
    // The sensor range is used when the image's option bit asks for it or the word count is zero,
    // so an empty recording still gets a frame.
    ScaleFrom({lowest, highest,
               ImageBytes::I16(image, Vxl::temperatureBlock + ChannelBlock::rangeLow),
               ImageBytes::I16(image, Vxl::temperatureBlock + ChannelBlock::rangeHigh),
               (ImageBytes::U8(image, Vxl::optionFlagsOffset) & Vxl::scaleOnSensorRange) ||
                   ImageBytes::U16(image, Vxl::countOffset) == 0,
               range.pdfRange1Set ? manual : nullptr, !celsius, 12, false, false, drawn});
}

void ReportGraph::ScaleFrom(const ScaleSource &source)
{
    // On this path the manual bounds never set the frame; they only stop HoldDrawn from replacing
    // the sensor frame with one built from the readings.
    if (source.sensorRange) {
        const bool fahrenheit = source.fahrenheit;
        SensorRangeFrom(fahrenheit ? FahrenheitBoundOf(source.rangeLow, false) : source.rangeLow,
                        fahrenheit ? FahrenheitBoundOf(source.rangeHigh, true) : source.rangeHigh,
                        source.divisions);
        if (source.manual == nullptr)
            HoldDrawn(source);
        return;
    }
    int lower = int(std::floor(source.lowest / 100.0));
    int upper = HighestBound(source.highest, source.highestAwayFromZero);
    if (source.manual != nullptr) {
        upper = WholeShownOf(source.manual[0], source.fahrenheit);
        lower = WholeShownOf(source.manual[1], source.fahrenheit);
    } else if (source.fahrenheit) {
        lower = WholeFahrenheitOf(lower);
        upper = WholeFahrenheitOf(upper);
    }
    Divide(lower, upper, source);
    // A manual range is the frame the user asked for: a reading beyond it is drawn beyond the
    // plot and left out of the histogram, and a bound the centre's cut leaves out stays out.
    if (source.manual != nullptr)
        return;
    // With drawn set, HoldDrawn checks every drawn sample, and an empty list of curves leaves the
    // frame as Divide built it; with nullopt (no record), Hold only grows the step until
    // lower..upper fit.
    if (source.drawn)
        HoldDrawn(source);
    else
        Hold(lower, upper, source.divisions);
}

void ReportGraph::Divide(int lower, int upper, const ScaleSource &source)
{
    const int divisions = source.divisions;
    const int span = upper - lower;
    // Example: lower -5, upper 25 in 12 divisions: span 30 gives step 3, and Centre makes the
    // frame -9..27.
    if (span <= WidestStepSpan(divisions)) {
        Centre(lower, upper, StepForSpan(span, divisions), divisions);
    } else if (source.wideShowsSensorRange) {
        SensorRangeFrom(source.rangeLow, source.rangeHigh, divisions);
    } else {
        // The frame starts at lower, with the step rounded up so that divisions steps reach upper:
        // 0..100 in 12 gives step 9 and top 108.
        graphMin = lower;
        graphStep = (span + divisions - 1) / divisions;
        graphMax = graphMin + divisions * graphStep;
    }
}

void ReportGraph::Centre(int lower, int upper, int step, int divisions)
{
    graphStep = step;
    // Integer division cuts toward zero twice, so the centre can sit below the midpoint: 0..23
    // with step 2 gives centre 10 and frame -2..22, which misses 23.
    const int centre = (upper + lower) / 2 / step * step;
    graphMin = centre - divisions / 2 * step;
    graphMax = graphMin + divisions * step;
}

void ReportGraph::Hold(int lower, int upper, int divisions)
{
    // Runs only while a bound lies outside, each pass one unit wider and re-centred: for 0..23,
    // step 3 gives centre 9 and frame -9..27.
    for (int step = graphStep + 1; graphMin > lower || graphMax < upper; ++step)
        Centre(lower, upper, step, divisions);
}

void ReportGraph::SensorRangeFrom(int low, int high, int divisions)
{
    for (graphStep = 1;; graphStep = NextRoundStep(graphStep)) {
        // The bottom is the multiple of step at or below low, FloorDiv keeping negative lows from
        // rounding up. For -40..176 in 12 divisions, steps 1, 2, 5, 10 and 15 fall short and 20
        // gives -40..200.
        graphMin = int(FloorDiv(low, graphStep) * graphStep);
        graphMax = graphMin + divisions * graphStep;
        if (graphMax >= high)
            return;
    }
}

bool ReportGraph::DrawnRange(const QList<Drawn> &drawn, qint64 *low, qint64 *high)
{
    bool any = false;
    for (const Drawn &curve : drawn) {
        const QList<double> &values = *curve.values;
        if (curve.first < 0 || curve.first >= values.size())
            continue;
        for (int k = 0; k < columns; ++k) {
            // Walks the same columns and samples that ColumnOf reads, so the range is that of the
            // samples drawn.
            const Samples samples = SamplesOf(values.size(), curve.first, curve.count, k);
            for (int j = samples.start; j <= samples.last; ++j) {
                if (!std::isfinite(values.at(j)))
                    continue;
                const qint64 value = qint64(std::trunc(100 * values.at(j)));
                *low = any ? qMin(*low, value) : value;
                *high = any ? qMax(*high, value) : value;
                any = true;
            }
        }
    }
    return any;
}

void ReportGraph::HoldDrawn(const ScaleSource &source)
{
    qint64 low = 0;
    qint64 high = 0;
    if (!source.drawn || !DrawnRange(*source.drawn, &low, &high))
        return;
    if (low >= qint64(graphMin) * 100 && high <= qint64(graphMax) * 100)
        return;
    // The readings' own whole bounds, in the unit they are drawn in: their frame holds them
    // once the step has grown enough.
    const int lower = int(FloorDiv(low, 100));
    // Ceiling through a negated floor: a high of 2301 hundredths gives 24, while a low of -1 gives
    // -1.
    const int upper = int(-FloorDiv(-high, 100));
    Divide(lower, upper, source);
    // Divide alone can leave a bound outside after the centre's cut, so Hold grows the step until
    // both whole bounds fit.
    Hold(lower, upper, source.divisions);
}

std::optional<QList<ReportGraph::Drawn>>
ReportGraph::DrawnOf(const LoggerRecord *record, const QList<int> &channels, int first, int count)
{
    // nullopt rather than an empty list matters: ScaleFrom then holds the bounds with Hold instead
    // of checking drawn samples.
    if (record == nullptr)
        return std::nullopt;
    // Each Drawn points into record->channelValues, so the record must outlive the list and its
    // channel list must stay unchanged while the list is used.
    QList<Drawn> drawn;
    for (const int channel : channels)
        if (channel >= 0 && channel < record->channelValues.size())
            drawn << Drawn{&record->channelValues.at(channel), first, count};
    return drawn;
}

ReportGraph::Samples ReportGraph::SamplesOf(int size, int first, int count, int k)
{
    const int n = qBound(1, count, size - first);
    const int bucket = n > columns ? n / columns : 0;
    const int start = first + int(qint64(n) * k / columns);
    // With 1000 samples from 0, bucket is 1 and column 5 spans samples 8..9; with 300, bucket is 0
    // and column k takes sample k / 2 alone. The product is formed in 64 bits so n * k cannot
    // overflow.
    return {start, qMin(start + bucket, size - 1)};
}

ReportGraph::Column ReportGraph::ColumnOf(const QList<double> &values, int first, int count, int k,
                                          int height, bool clamp) const
{
    if (first < 0 || first >= values.size())
        return {};
    const Samples samples = SamplesOf(values.size(), first, count, k);
    qint64 low = qint64(std::trunc(100 * values.at(samples.start)));
    qint64 high = low;
    const qint64 bottom = qint64(graphMin) * 100;
    const qint64 top = qint64(graphMax) * 100;
    for (int j = samples.start + 1; j <= samples.last; ++j) {
        const qint64 v = qint64(std::trunc(100 * values.at(j)));
        low = qMin(low, v);
        high = qMax(high, v);
        if (clamp) {
            low = qBound(bottom, low, top);
            high = qBound(bottom, high, top);
        }
    }
    const qint64 scale = qMax<qint64>(1, top - bottom);
    // Heights scale linearly from bottom: frame -9..27 (bottom -900, scale 3600) with height 312
    // puts 9.00 at 1800 * 312 / 3600 = 156, halfway up.
    return {int((low - bottom) * height / scale), int((high - bottom) * height / scale)};
}

int ReportGraph::PixelOf(const QList<double> &values, int wordCount, int k, int height) const
{
    return ColumnOf(values, 0, qMin(wordCount, values.size()), k, height, false).high;
}

int ReportGraph::BarHeight(int value, bool celsius, int height) const
{
    double x = value;
    // value / 100 is integer division, so hundredths are dropped before the Fahrenheit conversion
    // and the result is turned back into hundredths.
    if (!celsius)
        x = FahrenheitOf(value / 100) * 100;
    // Truncated toward zero; a value below graphMin gives a negative height, and qMax keeps a flat
    // frame from dividing by zero.
    return int(
        std::trunc((x - graphMin * 100.0) * height / (qMax(1, graphMax - graphMin) * 100.0)));
}

void ReportGraph::Histogram(const QList<double> &values, int first, int count, int barLength,
                            const QString &unit)
{
    std::fill(std::begin(histogramBars), std::end(histogramBars), 0);
    // Half a step in hundredths: with step 3 each band is 150, so the 24 bands cover 12 steps.
    const int bandWidth = qMax(1, graphStep) * 50;
    const int base = graphMin * 100;
    const int end = qMin(first + count, values.size());
    for (int s = qMax(0, first); s < end; ++s) {
        // A reading of 0.40 in frame -9..27 (step 3) lies 940 above base and falls in band 6;
        // readings below base or beyond the top band are not counted.
        const qint64 band = FloorDiv(qint64(std::trunc(100 * values.at(s))) - base, bandWidth);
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
    if (count <= 0) {
        histogramBandText = QStringLiteral(" ");
        return;
    }
    const int lo = fullest * bandWidth + base;
    const int loT = lo / 10;
    // Bounds cut to tenths toward zero: band 6 at base -900 and width 150 reads 0.0/+1.5, and a
    // band from -50 reads -0.5 through SignText.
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
