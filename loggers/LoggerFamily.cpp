#include "loggers/LoggerFamily.h"

ImageBytes::Encoding LoggerFamily::EncodingAt(int offset) const
{
    return offset == description.offset ? description.encoding : ImageBytes::Encoding::Latin1;
}

QString LoggerFamily::BatteryText(quint16 stored) const
{
    const int volts = qMin(int(stored), batteryScale.shownCeiling);
    const int percent = qBound(0, (volts - batteryScale.empty) * 100 / batteryScale.span, 100);
    return QString::asprintf("%d.%02dV - %3d%%", volts / 100, volts % 100, percent);
}
