#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// What the report graph needs of a model object: the y scale in whole display units, the
// manual range set in the preferences and the reading histogram. The image offsets of the
// graph height and histogram bar length are the family's own.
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

    // Start plus k twelfths of the span from start to stop.
    static QDateTime TimeAt(const QDateTime &start, const QDateTime &stop, int k);
    // The trip's start plus k twelfths of its duration (image start 48, stop 56).
    static QDateTime TripTimeAt(const QByteArray &image, int k);

protected:
    // Lowest and highest value of a channel (hundredths), the manual range that replaces them
    // and how the scale is divided.
    struct ScaleInput
    {
        int lowest;
        int highest;
        bool manual;
        double manualMax;
        double manualMin;
        bool fahrenheit;
        int divisions;
    };

    // Scale from the readings, or from the temperature sensor range when the image asks for it
    // or nothing was recorded.
    void ScaleFrom(const QByteArray &image, const ScaleInput &input);
    // Height above the plot bottom of a value in hundredths of the scale's unit.
    int HeightOf(qint64 hundredths, int height) const;
    // Height of the column k of n samples: the highest of its samples.
    int PixelOf(const QList<double> &values, int wordCount, int k, int height) const;
    // Height of a value in hundredths of degC.
    int BarHeight(int value, bool celsius, int height) const;
    // Counts the readings first .. end - 1 in half-division bands and scales the bars to
    // barLength; the band caption ends in unit.
    void Histogram(const QList<double> &values, int first, int end, int barLength,
                   const QString &unit, bool recorded);
};
