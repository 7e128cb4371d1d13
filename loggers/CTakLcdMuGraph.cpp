/*
 * Builds the report graphs of a two-channel model, channel 0 temperature and channel 1 humidity,
 * from the image and a loaded record. WindowOf picks the samples each graph covers. That is the
 * whole recording, or the samples between a channel's manual start and end times when its manual
 * range is set and both times are valid. GraphScale, GraphPixel and AlarmLabels all draw from that
 * same window, and TripTimeAt follows the same manual times for the ticks.
 */
#include "loggers/CTakLcdMu.h"

#include "app/AppState.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"

#include <algorithm>

namespace Field = TakLcdMuImage;

namespace {

// Index of the last sample time before t; 0 when none is.
int LastBefore(const QList<double> &times, const QDateTime &t)
{
    const double seconds = double(t.toSecsSinceEpoch());
    // lower_bound finds the first time not earlier than t, so the one before it is the last
    // strictly earlier one; times must be ascending. With times {100, 200, 300}, t at 250 gives 1,
    // while t at 200 or at 50 gives 0.
    const auto end = std::lower_bound(times.begin(), times.end(), seconds);
    return end == times.begin() ? 0 : int(end - times.begin()) - 1;
}

} // namespace

const ReportGraph *CTakLcdMu::ReportScale(const LoggerRecord &record, int graph)
{
    // Graph numbers start at 1 and channels at 0, so graph 2 scales channel 1.
    GraphScale(graph - 1, &record);
    return this;
}

void CTakLcdMu::GraphScale(int channel, const LoggerRecord *record)
{
    const bool celsius = owner->settings.modeCelsius;
    // Without a record the window is empty, and only the image's stored minimum and maximum shape
    // the scale.
    const SampleWindow window = record != nullptr ? WindowOf(record, channel) : SampleWindow{0, 0};
    const std::optional<QList<Drawn>> drawn =
        DrawnOf(record, {channel}, window.first, window.count);
    if (channel == 0) {
        ScaleFrom(image, ImageBytes::I16(image, Vxl::temperatureBlock + ChannelBlock::minimum),
                  ImageBytes::I16(image, Vxl::temperatureBlock + ChannelBlock::maximum), celsius,
                  *this, drawn);
        return;
    }
    // Highest bound first; used only when channel 1's manual range is set.
    const double manual[] = {pdfRangeMaxY2, pdfRangeMinY2};
    using namespace ChannelBlock;
    ScaleFrom({ImageBytes::I16(image, Field::humidityBlock + minimum),
               ImageBytes::I16(image, Field::humidityBlock + maximum),
               ImageBytes::I16(image, Field::humidityBlock + rangeLow),
               ImageBytes::I16(image, Field::humidityBlock + rangeHigh),
               (ImageBytes::U8(image, Vxl::optionFlagsOffset) & Vxl::scaleOnSensorRange) ||
                   ImageBytes::U16(image, Vxl::countOffset) == 0,
               pdfRange2Set ? manual : nullptr, false, 10, false, false, drawn});
}

QDateTime CTakLcdMu::TripTimeAt(int k, int channel) const
{
    // A manual time range counts only when its flag is set and both ends are valid; otherwise
    // ticks come from the image's own trip times.
    if (channel == 0 && pdfRange1Set && pdfRangeStartX1.isValid() && pdfRangeEndX1.isValid())
        return ReportGraph::TripTimeAt(pdfRangeStartX1, pdfRangeEndX1, k);
    if (channel == 1 && pdfRange2Set && pdfRangeStartX2.isValid() && pdfRangeEndX2.isValid())
        return ReportGraph::TripTimeAt(pdfRangeStartX2, pdfRangeEndX2, k);
    return ReportGraph::TripTimeAt(image, k);
}

CTakLcdMu::SampleWindow CTakLcdMu::WindowOf(const LoggerRecord *record, int channel) const
{
    const QDateTime &start = channel == 0 ? pdfRangeStartX1 : pdfRangeStartX2;
    const QDateTime &end = channel == 0 ? pdfRangeEndX1 : pdfRangeEndX2;
    const bool windowed = ((channel == 0 && pdfRange1Set) || (channel == 1 && pdfRange2Set)) &&
                          start.isValid() && end.isValid();
    if (!windowed) {
        // Clamped to 1 so the count is never divided by zero; a count of 600 words at 2 words per
        // sample gives samples 0 to 299.
        const int words = qMax(1, int(record->wordsPerSample));
        return {0, ImageBytes::U16(image, Vxl::countOffset) / words};
    }
    const QList<double> times = record->timeValues.value(0);
    const int first = LastBefore(times, start);
    const int last = LastBefore(times, end);
    return {first, last - first};
}

void CTakLcdMu::GraphPixel(const LoggerRecord *record, int k, int channel, int *minPixel,
                           int *maxPixel) const
{
    // Any other channel leaves *minPixel and *maxPixel as the caller set them.
    if (channel != 0 && channel != 1)
        return;
    const SampleWindow window = WindowOf(record, channel);
    const Column column = ColumnOf(record->channelValues.value(channel), window.first, window.count,
                                   k, GraphHeight(image, Field::pdfGraphHeight), true);
    *minPixel = column.low;
    *maxPixel = column.high;
}

int CTakLcdMu::BarScale(int value) const
{
    return BarHeight(value, owner->settings.modeCelsius, GraphHeight(image, Field::pdfGraphHeight));
}

int CTakLcdMu::BarScaleHumidity(int value) const
{
    // The unit flag is fixed to true here, and the bars are two pixels shorter than those of
    // BarScale.
    return BarHeight(value, true, GraphHeight(image, Field::pdfGraphHeight) - 2);
}

void CTakLcdMu::AlarmLabels(const LoggerRecord *record, int channel)
{
    const SampleWindow window = WindowOf(record, channel);
    Histogram(record->channelValues.value(channel), window.first, window.count,
              BarLength(image, Field::pdfBarLength),
              channel == 0 ? UnitText(owner->settings.modeCelsius) : QStringLiteral("%"));
}
