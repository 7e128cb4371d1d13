/*
 * Supplies the CoTub's report graph with its vertical scale, the pixel height of each sample, bar
 * heights and the histogram. Each is sized by the PDF graph fields of the image and fed by the
 * record's channel values.
 */
#include "loggers/CoTub.h"

#include "app/AppState.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"

namespace Field = OTubImage;

// One scale for both channels.
void CoTub::GraphScale(const LoggerRecord *record)
{
    const int count = ImageBytes::U16(image, Vxl::countOffset);
    // Takes the lowest minimum and the highest maximum across both channel blocks. For example,
    // minima of -5 and -12 with maxima of 20 and 31 give a scale from -12 to 31.
    const int lowest =
        qMin(ImageBytes::I16(image, Vxl::temperatureBlock + ChannelBlock::minimum),
             ImageBytes::I16(image, Field::secondTemperatureBlock + ChannelBlock::minimum));
    const int highest =
        qMax(ImageBytes::I16(image, Vxl::temperatureBlock + ChannelBlock::maximum),
             ImageBytes::I16(image, Field::secondTemperatureBlock + ChannelBlock::maximum));
    ScaleFrom(image, lowest, highest, owner->settings.modeCelsius, *this,
              DrawnOf(record, {0, 1}, 0, count));
}

const ReportGraph *CoTub::ReportScale(const LoggerRecord &record, int graph)
{
    // Only graph 1 has a scale here; any other graph number gets null and leaves the scale
    // untouched.
    if (graph != 1)
        return nullptr;
    GraphScale(&record);
    return this;
}

QDateTime CoTub::TripTimeAt(int k) const
{
    return ReportGraph::TripTimeAt(image, k);
}

int CoTub::GraphPixel(const LoggerRecord *record, int k, int channel) const
{
    return PixelOf(record->channelValues.value(channel), ImageBytes::U16(image, Vxl::countOffset),
                   k, GraphHeight(image, Field::pdfGraphHeight));
}

int CoTub::BarScale(int value) const
{
    return BarHeight(value, owner->settings.modeCelsius, GraphHeight(image, Field::pdfGraphHeight));
}

// The histogram of the internal channel.
void CoTub::AlarmLabels(const LoggerRecord *record)
{
    Histogram(record->channelValues.value(0), 0, ImageBytes::U16(image, Vxl::countOffset),
              BarLength(image, Field::pdfBarLength), UnitText(owner->settings.modeCelsius));
}
