/*
 * Builds the report graphs for the family's two channels, each drawn over every sample the count
 * word holds. For both channels, scale, columns and histogram take their height and bar length
 * from the temperature page record in the image.
 */
#include "loggers/CTakMu.h"

#include "app/AppState.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerPdfPatch.h"
#include "loggers/LoggerRecord.h"

namespace Field = TakMuImage;

namespace {

// The temperature page record of the logger PDF: plot height and full histogram bar.
constexpr int kGraphHeightOffset =
    Field::pdfSlotsTemperature + LoggerPdfPatch::PageRecord::graphHeight;
constexpr int kBarLengthOffset = Field::pdfSlotsTemperature + LoggerPdfPatch::PageRecord::barLength;

} // namespace

const ReportGraph *CTakMu::ReportScale(const LoggerRecord &record, int graph)
{
    GraphScale(graph - 1, &record);
    return this;
}

void CTakMu::GraphScale(int channel, const LoggerRecord *record)
{
    // Without a record a sample is taken as one word.
    const int words = record != nullptr ? qMax(1, int(record->wordsPerSample)) : 1;
    const int block = channel == 0 ? Vxl::temperatureBlock : Field::humidityBlock;
    // The channel's manual bounds are passed only when its range flag is set.
    const bool manual = channel == 0 ? pdfRange1Set : pdfRange2Set;
    const double range[2] = {channel == 0 ? pdfRangeMaxY1 : pdfRangeMaxY2,
                             channel == 0 ? pdfRangeMinY1 : pdfRangeMinY2};
    ScaleFrom({ImageBytes::I16(image, block + ChannelBlock::minimum),
               ImageBytes::I16(image, block + ChannelBlock::maximum),
               ImageBytes::I16(image, block + ChannelBlock::rangeLow),
               ImageBytes::I16(image, block + ChannelBlock::rangeHigh),
               (ImageBytes::U8(image, Vxl::optionFlagsOffset) & Vxl::scaleOnSensorRange) ||
                   ImageBytes::U16(image, Vxl::countOffset) == 0,
               manual ? range : nullptr, channel == 0 && !owner->settings.modeCelsius,
               channel == 0 ? 12 : 10, channel != 0, true,
               DrawnOf(record, {channel}, 0, ImageBytes::U16(image, Vxl::countOffset) / words)});
}

QDateTime CTakMu::TripTimeAt(int k) const
{
    // No manual time range applies here; ticks come from the image's own trip times.
    return ReportGraph::TripTimeAt(image, k);
}

int CTakMu::GraphPixel(const LoggerRecord *record, int k, int channel, int *low, int *high) const
{
    // Clamped to 1 so the count is never divided by zero; 600 words at 2 words per sample gives
    // columns over 300 samples.
    const int words = qMax(1, int(record->wordsPerSample));
    const Column column = ColumnOf(record->channelValues.value(channel), 0,
                                   ImageBytes::U16(image, Vxl::countOffset) / words, k,
                                   GraphHeight(image, kGraphHeightOffset), false);
    *low = column.low;
    *high = column.high;
    // Also returns the low pixel, the value written to *low.
    return column.low;
}

int CTakMu::BarScale(int value) const
{
    return BarHeight(value, owner->settings.modeCelsius, GraphHeight(image, kGraphHeightOffset));
}

int CTakMu::BarScaleHumidity(int value) const
{
    // Humidity bars use the unit flag true and are two pixels shorter.
    return BarHeight(value, true, GraphHeight(image, kGraphHeightOffset) - 2);
}

void CTakMu::AlarmLabels(const LoggerRecord *record, int channel)
{
    const int words = qMax(1, int(record->wordsPerSample));
    Histogram(record->channelValues.value(channel), 0,
              ImageBytes::U16(image, Vxl::countOffset) / words, BarLength(image, kBarLengthOffset),
              channel == 0 ? UnitText(owner->settings.modeCelsius) : QStringLiteral("%"));
}
