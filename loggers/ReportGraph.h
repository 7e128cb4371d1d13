#pragma once

#include "loggers/ReportGraphRange.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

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

    // The curves of the record's channels a graph draws, samples first .. first + count - 1 of
    // each (none of a channel the record lacks); none at all without a record.
    static std::optional<QList<Drawn>> DrawnOf(const LoggerRecord *record,
                                               const QList<int> &channels, int first, int count);

    // What one channel's scale is built from.
    struct ScaleSource
    {
        int lowest;                // hundredths of the channel's unit (degC, %RH)
        int highest;               // hundredths
        int rangeLow;              // the channel's sensor range, whole units
        int rangeHigh;             // whole units
        bool sensorRange;          // the image asks for it, or nothing was recorded
        const double *manual;      // top and bottom of the manual range, or null
        bool fahrenheit;           // degC converted for display
        int divisions;             // 12 for temperature, 10 for humidity
        bool wideShowsSensorRange; // a span too wide for the step table shows the sensor range
        bool highestAwayFromZero;  // the highest reading's bound rounds away from zero, not up
        std::optional<QList<Drawn>> drawn; // the curves the scale holds; none without a record
    };

    // The scale of the readings' lowest and highest value as the image keeps them, in whole
    // display units (the lowest rounded down, the highest up or away from zero, each truncated
    // once turned into Fahrenheit), or of the manual range, by the step table and the centre
    // cut toward zero to a multiple of the step. A manual range's frame is kept as the steps give
    // it, whatever readings or bound it leaves outside. The readings' frame is kept wherever it
    // holds every reading drawn; where it leaves one outside (stale or zero figures, a bound
    // truncated in Fahrenheit, the centre's cut) the scale is built from the readings, its step
    // grown until the frame holds them; without a record, until it holds the bounds it was built
    // from. At the sensor range (SensorRangeFrom) the scale is the channel's own range in the
    // display unit.
    void ScaleFrom(const ScaleSource &source);
    // Scale of a temperature channel with image bit 9.1, the word count at 64 and the sensor
    // range at 74/76 (12 divisions, the highest reading's bound rounded up); the manual range of
    // graph 1 replaces the readings when set.
    void ScaleFrom(const QByteArray &image, int lowest, int highest, bool celsius,
                   const ReportGraphRange &range, const std::optional<QList<Drawn>> &drawn);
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
    // Counts samples first .. first + count - 1 in half-division bands from graphMin, bands 1 to
    // 23 only (the lowest band, from graphMin, is never counted), and scales the bars to
    // barLength; "Max. #N" counts the fullest band, the band text gives its bounds and ends in
    // unit.
    void Histogram(const QList<double> &values, int first, int count, int barLength,
                   const QString &unit);
    static QString UnitText(bool celsius);

private:
    // The divisions of the span from lower to upper whole units, as the step table gives them.
    void Divide(int lower, int upper, const ScaleSource &source);
    // Divisions of step whole units around the centre of lower..upper, cut toward zero to a
    // multiple of the step.
    void Centre(int lower, int upper, int step, int divisions);
    // Grows the step, about the same centre, until the frame holds lower..upper.
    void Hold(int lower, int upper, int divisions);
    // The channel's sensor range in the display unit, in whole steps of 1, 2, 5 or a multiple of
    // 5 from a multiple of the step: every label a round value, the top one at or above the
    // range's top. A range of whole round steps (-40..80 degC in 12, 0..100 %RH in 10) is shown
    // as it is.
    void SensorRangeFrom(int low, int high, int divisions);
    // The drawn readings' lowest and highest value, in hundredths of the display unit as the
    // columns take them; false when nothing is drawn.
    static bool DrawnRange(const QList<Drawn> &drawn, qint64 *low, qint64 *high);
    // Builds the scale from the drawn readings where its frame leaves one outside.
    void HoldDrawn(const ScaleSource &source);
};
