/*
 * Converts temperatures between Celsius and the display unit, narrows doubles into 16-bit image
 * words, and gathers one curve's extremes and sum for the record. A CurveStatistics is filled
 * sample by sample with Add, then copied by StoreChannel1 or StoreChannel2 into the record's range
 * fields; StoreCurves sets the curves themselves.
 */
#include "loggers/SampleStatistics.h"

#include "loggers/Fahrenheit.h"
#include "loggers/LoggerRecord.h"

#include <QtNumeric>
#include <cmath>

int DecodeTak14(quint16 word)
{
    // Bit 13 is the sign: 0x3FFF gives 16383 - 16384 = -1, and 0x2000 gives -8192.
    return (word & 0x2000) ? word - 16384 : word;
}

double ShownTemperature(double value, bool celsius)
{
    return celsius ? value : FahrenheitOf(value);
}

double CelsiusOf(double shown, bool celsius)
{
    return celsius ? shown : CelsiusOfFahrenheit(shown);
}

namespace {

qint16 Wrapped(double integral)
{
    if (!std::isfinite(integral))
        return 0;
    // Clamped to the 32-bit range so that the conversion to qint32 is defined; the 16-bit cast
    // then keeps the low 16 bits, so 40000 becomes -25536.
    const double clamped = qBound(-2147483648.0, integral, 2147483647.0);
    return static_cast<qint16>(static_cast<qint32>(clamped));
}

} // namespace

qint16 TruncatedInt16(double x)
{
    return Wrapped(std::trunc(x));
}

qint16 RoundedInt16(double x)
{
    return Wrapped(std::round(x));
}

qint16 MktHundredths(double mkt)
{
    const double hundredths = mkt * 100;
    // The 1e-7 nudge takes the value's own sign, so it pushes away from zero, and truncation no
    // longer drops a product that fell just short of a whole hundredth.
    return TruncatedInt16(hundredths + std::copysign(1e-7, hundredths));
}

void CurveStatistics::Add(double tracked, double shown)
{
    const int index = values.size();
    values.append(shown);
    sum += shown;
    // The first sample seeds both extremes, and strict comparisons keep the earliest index on
    // ties; extremes follow tracked, while values and sum take shown.
    if (index == 0 || tracked > maximum) {
        maximum = tracked;
        maximumIndex = index;
    }
    if (index == 0 || tracked < minimum) {
        minimum = tracked;
        minimumIndex = index;
    }
}

double CurveStatistics::Maximum() const
{
    return values.isEmpty() ? qQNaN() : maximum;
}

double CurveStatistics::Minimum() const
{
    return values.isEmpty() ? qQNaN() : minimum;
}

double CurveStatistics::Average() const
{
    return values.isEmpty() ? qQNaN() : sum / values.size();
}

void StoreCurves(LoggerRecord &record, QList<double> times, QList<QList<double>> channels,
                 double interval)
{
    // A lone sample gets a copy one interval later, and each channel with exactly one value is
    // doubled, so the curve has two points.
    if (times.size() == 1) {
        times.append(times.first() + interval);
        for (QList<double> &values : channels) {
            if (values.size() == 1)
                values.append(values.first());
        }
    }
    record.timeValues = {times};
    record.channelValues = channels;
}

void StoreChannel1(LoggerRecord &record, const CurveStatistics &curve)
{
    record.rangeMax1 = curve.Maximum();
    record.rangeMin1 = curve.Minimum();
    record.rangeAvg1 = curve.Average();
    record.rangeMaxIndex1 = curve.maximumIndex;
    record.rangeMinIndex1 = curve.minimumIndex;
}

void StoreChannel2(LoggerRecord &record, const CurveStatistics &curve)
{
    record.rangeMax2 = curve.Maximum();
    record.rangeMin2 = curve.Minimum();
    record.rangeAvg2 = curve.Average();
    record.rangeMaxIndex2 = curve.maximumIndex;
    record.rangeMinIndex2 = curve.minimumIndex;
}
