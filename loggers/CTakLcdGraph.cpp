#include "loggers/CTakLcd.h"

#include "app/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"

namespace {

constexpr int kGraphHeightOffset = 318;
constexpr int kBarLengthOffset = 444;

} // namespace

void CTakLcd::GraphScale()
{
    ScaleFrom(image, ImageBytes::I16(image, 78), ImageBytes::I16(image, 82),
              owner->settings.modeCelsius, *this);
}

QDateTime CTakLcd::TripTimeAt(int k) const
{
    return ReportGraph::TripTimeAt(image, k);
}

int CTakLcd::GraphPixel(const LoggerRecord *record, int k) const
{
    return PixelOf(record->channelValues.value(0), ImageBytes::U16(image, Vxl::countOffset), k,
                   GraphHeight(image, kGraphHeightOffset));
}

int CTakLcd::BarScale(int value) const
{
    return BarHeight(value, owner->settings.modeCelsius, GraphHeight(image, kGraphHeightOffset));
}

void CTakLcd::AlarmLabels(const LoggerRecord *record)
{
    Histogram(record->channelValues.value(0), 0, ImageBytes::U16(image, Vxl::countOffset),
              BarLength(image, kBarLengthOffset), UnitText(owner->settings.modeCelsius));
}
