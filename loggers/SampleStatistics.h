#pragma once

#include <QList>

struct LoggerRecord;

// Value of a Tak or oTub temperature word: 14-bit two's complement hundredths.
int DecodeTak14(quint16 word);
// A temperature in the display unit: Celsius, or Fahrenheit when celsius is false.
double ShownTemperature(double value, bool celsius);
// A display-unit temperature back in degrees Celsius.
double CelsiusOf(double shown, bool celsius);
// x truncated toward zero, or rounded to the nearest integer, kept as 16 bits.
qint16 TruncatedInt16(double x);
qint16 RoundedInt16(double x);
// A mean kinetic temperature in hundredths as the image keeps it: truncated toward zero once the
// floating-point error is absorbed, so that a constant -18.70 stays -1870.
qint16 MktHundredths(double mkt);

// One decoded curve with its maximum and minimum (tracked from the first sample) and sum.
struct CurveStatistics
{
    // tracked: the value compared for maximum and minimum; shown: the value listed and summed.
    void Add(double tracked, double shown);
    // Not a number when the curve is empty.
    double Maximum() const;
    double Minimum() const;
    double Average() const;

    QList<double> values;
    double maximum = 0;
    double minimum = 0;
    int maximumIndex = -1;
    int minimumIndex = -1;
    double sum = 0;
};

// Sets the record's curves; a single sample gets a second point one interval later.
void StoreCurves(LoggerRecord &record, QList<double> times, QList<QList<double>> channels,
                 double interval);
void StoreChannel1(LoggerRecord &record, const CurveStatistics &curve);
void StoreChannel2(LoggerRecord &record, const CurveStatistics &curve);
