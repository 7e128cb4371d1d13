#include "ReportGraphRange.h"

#include "loggers/LoggerRecord.h"

#include <algorithm>

void ReportGraphRange::TakeVisible(int graph, const QRect &visible, const LoggerRecord &record)
{
    const qint64 interval = record.interval;
    const QDateTime start = record.startTime.addSecs(qint64(visible.left()) * interval);
    const QDateTime end = record.startTime.addSecs(qint64(visible.right()) * interval);
    if (graph == 1) {
        pdfRange1Set = true;
        pdfRangeMaxY1 = visible.bottom();
        pdfRangeMinY1 = visible.top();
        pdfRangeStartX1 = start;
        pdfRangeEndX1 = end;
    } else {
        pdfRange2Set = true;
        pdfRangeMaxY2 = visible.bottom();
        pdfRangeMinY2 = visible.top();
        pdfRangeStartX2 = start;
        pdfRangeEndX2 = end;
    }
}

void ReportGraphRange::ClampToSensor(int graph, const LoggerRecord &record)
{
    const double low = record.sensorRange[graph == 1 ? 0 : 2];
    const double high = record.sensorRange[graph == 1 ? 1 : 3];
    double &max = graph == 1 ? pdfRangeMaxY1 : pdfRangeMaxY2;
    double &min = graph == 1 ? pdfRangeMinY1 : pdfRangeMinY2;
    max = std::min(max, high);
    min = std::max(min, low);
}
