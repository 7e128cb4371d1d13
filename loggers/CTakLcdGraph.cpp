/*
 * Supplies the TakLcd report graph with its scale, column heights and histogram from the image and
 * the record's channel 0. GraphScale must run before the graph is drawn; ReportScale runs it for
 * graph 1 and returns this object as the scale. The pixel, bar and histogram helpers read the
 * sample count and the PDF graph height or bar length from the image at each call.
 */
#include "loggers/CTakLcd.h"

#include "app/AppState.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "loggers/TakLcdImage.h"

namespace Field = TakLcdImage;

void CTakLcd::GraphScale(const LoggerRecord *record)
{
    const int count = ImageBytes::U16(image, Vxl::countOffset);
    // The scale is taken from the image's signed minimum and maximum words. It is combined with
    // the readings drawn for the record when one is given, over samples 0 to count.
    ScaleFrom(image, ImageBytes::I16(image, Vxl::temperatureBlock + ChannelBlock::minimum),
              ImageBytes::I16(image, Vxl::temperatureBlock + ChannelBlock::maximum),
              owner->settings.modeCelsius, *this, DrawnOf(record, {0}, 0, count));
}

const ReportGraph *CTakLcd::ReportScale(const LoggerRecord &record, int graph)
{
    // This model has a single graph, so any other graph number gets no scale.
    if (graph != 1)
        return nullptr;
    GraphScale(&record);
    return this;
}

QDateTime CTakLcd::TripTimeAt(int k) const
{
    return ReportGraph::TripTimeAt(image, k);
}

int CTakLcd::GraphPixel(const LoggerRecord *record, int k) const
{
    // Pixel of sample k from channel 0 of the record, limited by the image's sample count and
    // scaled to the PDF graph height.
    return PixelOf(record->channelValues.value(0), ImageBytes::U16(image, Vxl::countOffset), k,
                   GraphHeight(image, Field::pdfGraphHeight));
}

int CTakLcd::BarScale(int value) const
{
    return BarHeight(value, owner->settings.modeCelsius, GraphHeight(image, Field::pdfGraphHeight));
}

void CTakLcd::AlarmLabels(const LoggerRecord *record)
{
    // Histogram over channel 0, from sample 0 to the stored count. The bar length comes from the
    // PDF field, and the unit text follows the Celsius setting.
    Histogram(record->channelValues.value(0), 0, ImageBytes::U16(image, Vxl::countOffset),
              BarLength(image, Field::pdfBarLength), UnitText(owner->settings.modeCelsius));
}
