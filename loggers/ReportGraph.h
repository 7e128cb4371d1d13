#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// What the report graph of a temperature logger needs of its model object: the y scale in
// whole display units, the manual range set in the preferences and the reading histogram.
// The image offsets of the graph height and histogram bar length are the family's own.
struct ReportGraph
{
    static constexpr int histogramBands = 24;
    static constexpr int columns = 600;

    qint32 graphMin = 0;
    qint32 graphMax = 0;
    qint32 graphStep = 0;
    bool pdfRange1Set = false;
    double pdfRangeMaxY1 = 0;
    double pdfRangeMinY1 = 0;
    qint32 histogramBars[histogramBands] = {};
    QString histogramMaxText;
    QString histogramBandText;

    // The trip's start plus k twelfths of its duration (image start 48, stop 56).
    static QDateTime TripTimeAt(const QByteArray &image, int k);

protected:
    // Scale from the readings' lowest and highest value (hundredths of degC), or from the sensor
    // range when the image asks for it or nothing was recorded; 12 divisions.
    void ScaleFrom(const QByteArray &image, int lowest, int highest, bool celsius);
    // Height above the plot bottom of column k: the highest of its samples.
    int PixelOf(const QList<double> &values, int wordCount, int k, int height) const;
    // Height above the plot bottom of a value in hundredths of degC.
    int BarHeight(int value, bool celsius, int height) const;
    // Counts the readings in half-division bands and scales the bars to barLength.
    void Histogram(const QList<double> &values, int wordCount, int barLength, bool celsius);
};
