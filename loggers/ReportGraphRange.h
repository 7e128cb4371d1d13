#pragma once

#include <QDateTime>
#include <QRect>

struct LoggerRecord;

// The ranges of a logger's report graphs: graph 1 temperature, graph 2 humidity (or the second
// temperature). A manual range replaces the automatic scale of its graph.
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

    // Takes the graph's visible window (sample numbers across, values up, as CPlot::ZoomRect
    // gives it) as the manual range of graph 1 or 2.
    void TakeVisible(int graph, const QRect &visible, const LoggerRecord &record);
    // Keeps the value range of graph 1 or 2 inside the sensor's range.
    void ClampToSensor(int graph, const LoggerRecord &record);
};
