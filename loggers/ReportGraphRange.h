#pragma once

#include <QDateTime>
#include <QRect>

struct LoggerRecord;

// The ranges of a logger's report graphs: graph 1 temperature, graph 2 humidity (or the second
// temperature). A manual range replaces the automatic scale of its graph. The values of graph 1
// are kept in degrees Celsius, as every temperature of a logger, and shown in the display unit;
// those of graph 2 as they are shown.
struct ReportGraphRange
{
    QDateTime pdfRangeStartX1;
    QDateTime pdfRangeEndX1;
    QDateTime pdfRangeStartX2;
    QDateTime pdfRangeEndX2;
    double pdfRangeMaxY1 = 0;
    double pdfRangeMinY1 = 0;
    double pdfRangeMaxY2 = 0;
    double pdfRangeMinY2 = 0;
    bool pdfRange1Set = false;
    bool pdfRange2Set = false;

    // The top (maximum) or bottom of graph 1 or 2 in whole display units (Fahrenheit unless
    // celsius), and a value given so.
    int ShownBound(int graph, bool maximum, bool celsius) const;
    void SetShownBound(int graph, bool maximum, double shown, bool celsius);
    // Takes the graph's visible window (sample numbers across, values up in the display unit, as
    // CPlot::ZoomRect gives it) as the manual range of graph 1 or 2.
    void TakeVisible(int graph, const QRect &visible, const LoggerRecord &record, bool celsius);
    // Keeps the value range of graph 1 or 2 inside the sensor's range.
    void ClampToSensor(int graph, const LoggerRecord &record);
    // The sensor's low or high end for graph 1 or 2 in whole display units.
    static int ShownSensorLimit(int graph, bool high, const LoggerRecord &record, bool celsius);
};
