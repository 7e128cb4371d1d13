#include "loggers/CoTub.h"

#include "app/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"

namespace {

constexpr int kGraphHeightOffset = 604;
constexpr int kBarLengthOffset = 730;

} // namespace

// One scale for both channels.
void CoTub::GraphScale()
{
    const int lowest = qMin(ImageBytes::I16(image, 78), ImageBytes::I16(image, 258));
    const int highest = qMax(ImageBytes::I16(image, 82), ImageBytes::I16(image, 262));
    ScaleFrom(image, lowest, highest, owner->settings.modeCelsius, *this);
}

QDateTime CoTub::TripTimeAt(int k) const
{
    return ReportGraph::TripTimeAt(image, k);
}

int CoTub::GraphPixel(const LoggerRecord *record, int k, int channel) const
{
    return PixelOf(record->channelValues.value(channel), ImageBytes::U16(image, Vxl::countOffset),
                   k, GraphHeight(image, kGraphHeightOffset));
}

int CoTub::BarScale(int value) const
{
    return BarHeight(value, owner->settings.modeCelsius, GraphHeight(image, kGraphHeightOffset));
}

// The histogram of the internal channel.
void CoTub::AlarmLabels(const LoggerRecord *record)
{
    Histogram(record->channelValues.value(0), 0, ImageBytes::U16(image, Vxl::countOffset),
              BarLength(image, kBarLengthOffset), UnitText(owner->settings.modeCelsius));
}
