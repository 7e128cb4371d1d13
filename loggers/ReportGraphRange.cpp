/*
 * Reads and writes the manual y ranges of two report graphs: graph 1 is stored in degrees Celsius
 * and converted to or from the display unit, while graph 2 is stored as shown. BoundOf is the one
 * switch from graph and top or bottom to a field, serving both reads and assignments; any graph
 * number other than 1 selects graph 2's fields.
 */
#include "loggers/ReportGraphRange.h"

#include "loggers/Fahrenheit.h"
#include "loggers/LoggerRecord.h"
#include "loggers/SampleStatistics.h"

#include <algorithm>

namespace {

// The stored top or bottom of graph 1 or 2, of a range or of a constant one.
template <typename Range> auto &BoundOf(Range &range, int graph, bool maximum)
{
    if (graph == 1)
        return maximum ? range.pdfRangeMaxY1 : range.pdfRangeMinY1;
    return maximum ? range.pdfRangeMaxY2 : range.pdfRangeMinY2;
}

} // namespace

int ReportGraphRange::ShownBound(int graph, bool maximum, bool celsius) const
{
    const double value = BoundOf(*this, graph, maximum);
    // Graph 2's bound is truncated toward zero by int().
    return graph == 1 ? WholeShownOf(value, !celsius) : int(value);
}

void ReportGraphRange::SetShownBound(int graph, bool maximum, double shown, bool celsius)
{
    BoundOf(*this, graph, maximum) = graph == 1 ? CelsiusOf(shown, celsius) : shown;
}

void ReportGraphRange::TakeVisible(int graph, const QRect &visible, const LoggerRecord &record,
                                   bool celsius)
{
    const qint64 interval = record.interval;
    // left and right are sample numbers, turned into times one interval apart: with interval 60,
    // left 10 is 600 seconds after the start.
    const QDateTime start = record.startTime.addSecs(qint64(visible.left()) * interval);
    const QDateTime end = record.startTime.addSecs(qint64(visible.right()) * interval);
    // For a rect of positive height, bottom() is the larger value, so it becomes the maximum and
    // top() the minimum.
    SetShownBound(graph, true, visible.bottom(), celsius);
    SetShownBound(graph, false, visible.top(), celsius);
    (graph == 1 ? pdfRange1Set : pdfRange2Set) = true;
    (graph == 1 ? pdfRangeStartX1 : pdfRangeStartX2) = start;
    (graph == 1 ? pdfRangeEndX1 : pdfRangeEndX2) = end;
}

void ReportGraphRange::ClampToSensor(int graph, const LoggerRecord &record)
{
    // sensorRange holds graph 1's low and high at 0 and 1 and graph 2's at 2 and 3; graph 1's
    // limits are compared in Celsius, as its bounds are stored.
    const double low = record.sensorRange[graph == 1 ? 0 : 2];
    const double high = record.sensorRange[graph == 1 ? 1 : 3];
    double &max = BoundOf(*this, graph, true);
    double &min = BoundOf(*this, graph, false);
    max = std::min(max, high);
    min = std::max(min, low);
}

int ReportGraphRange::ShownSensorLimit(int graph, bool high, const LoggerRecord &record,
                                       bool celsius)
{
    const int limit = record.sensorRange[(graph == 1 ? 0 : 2) + (high ? 1 : 0)];
    return graph == 1 ? WholeShownOf(limit, !celsius) : limit;
}
