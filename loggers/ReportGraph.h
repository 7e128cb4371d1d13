#pragma once

#include "loggers/ReportGraphRange.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// What the report graph of a logger needs of its model object: the y scale in whole display
// units and the reading histogram (the manual ranges set in the preferences are the model's
// ReportGraphRange). The image offsets of the graph height and histogram bar length are the
// family's own.
struct ReportGraph
{
    static constexpr int histogramBands = 24;
    static constexpr int columns = 600;
    // The report page's own graph geometry, in points: plot height, the room from the plot's
    // bottom to the page's top, histogram bar length and the room left of the histogram axis.
    static constexpr int plotHeight = 312;
    static constexpr int tallestPlot = 520;
    static constexpr int barLength = 60;
    static constexpr int longestBar = 110;

    // A logger-PDF geometry word of the image when it lies from 1 to largest; else (0 in an
    // image for which no logger PDF was prepared, or off the page) the page's own value.
    static int PageValue(int word, int pageValue, int largest);
    // The graph height and histogram bar length words at offset, as PageValue takes them.
    static int GraphHeight(const QByteArray &image, int offset);
    static int BarLength(const QByteArray &image, int offset);

    qint32 graphMin = 0;
    qint32 graphMax = 0;
    qint32 graphStep = 0;
    qint32 histogramBars[histogramBands] = {};
    QString histogramMaxText;
    QString histogramBandText;

    // The trip's start plus k twelfths of its duration (image start 48, stop 56), in local time
    // (LocalTime::Of).
    static QDateTime TripTimeAt(const QByteArray &image, int k);
    static QDateTime TripTimeAt(const QDateTime &start, const QDateTime &stop, int k);

    // Lowest and highest height of one curve column above the plot bottom.
    struct Column
    {
        int low = 0;
        int high = 0;
    };

protected:
    // The readings of one curve a graph draws: samples first .. first + count - 1 of values (in
    // the display unit), as ColumnOf takes them.
    struct Drawn
    {
        const QList<double> *values;
        int first;
        int count;
    };

    // The curve of a channel of the record a graph draws, samples first .. first + count - 1;
    // none without a record or with no such channel.
    static QList<Drawn> DrawnOf(const LoggerRecord *record, int channel, int first, int count);

    // What one channel's scale is built from.
    struct ScaleSource
    {
        int lowest;                // hundredths of the channel's unit (degC, %RH)
        int highest;               // hundredths
        int rangeLow;              // sensor range, whole units
        int rangeHigh;             // whole units
        bool sensorRange;          // the image asks for it, or nothing was recorded
        const double *manual;      // top and bottom of the manual range, or null
        bool fahrenheit;           // degC converted for display
        int divisions;             // 12 for temperature, 10 for humidity
        bool wideShowsSensorRange; // a span too wide for the step table shows the sensor range
        QList<Drawn> drawn;        // the curves the scale is to hold; none for the image's own
    };

    // Scale from the readings' lowest and highest value, from the manual range, or from the
    // sensor range; the step is at least 1 and the span at least one division. Unless a manual
    // range sets it, the scale then holds every drawn reading with room: where the image's
    // figures (stale, zero, or a reading on the frame) do not, it is built from the readings.
    void ScaleFrom(const ScaleSource &source);
    // Scale of a temperature channel with image bit 9.1, the word count at 64 and the sensor
    // range at 74/76 (12 divisions); the manual range of graph 1 replaces the readings when set.
    void ScaleFrom(const QByteArray &image, int lowest, int highest, bool celsius,
                   const ReportGraphRange &range, const QList<Drawn> &drawn);
    // The samples column k draws of a list of size values, from start to last.
    struct Samples
    {
        int start;
        int last;
    };
    static Samples SamplesOf(int size, int first, int count, int k);
    // Samples first .. first + count - 1 in columns: column k starts at first + count * k /
    // columns and, with more samples than columns, takes the count / columns samples after it.
    Column ColumnOf(const QList<double> &values, int first, int count, int k, int height,
                    bool clamp) const;
    // Height above the plot bottom of column k: the highest of its samples.
    int PixelOf(const QList<double> &values, int wordCount, int k, int height) const;
    // Height above the plot bottom of a value in hundredths of degC (converted unless celsius).
    int BarHeight(int value, bool celsius, int height) const;
    // Counts samples first .. first + count - 1 in half-division bands from graphMin and scales
    // the bars to barLength; the band text ends in unit.
    void Histogram(const QList<double> &values, int first, int count, int barLength,
                   const QString &unit);
    static QString UnitText(bool celsius);

private:
    // The divisions of the span from lower to upper whole units, as the step table gives them.
    void Divide(int lower, int upper, const ScaleSource &source);
    // The room a reading keeps from the scale's frame, in hundredths.
    qint64 Room() const;
    // Whether the scale holds low to high (hundredths) with room from its frame.
    bool Holds(qint64 low, qint64 high) const;
    // Widens the scale to the drawn readings when it does not hold them with room.
    void HoldDrawn(const ScaleSource &source);
};
