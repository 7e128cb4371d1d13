#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class ReportGraph;
struct LoggerRecord;

// What the graph and the reassessment need of a record's model object.
struct ReassessmentWindow
{
    bool enabled = false;
    int start = 0;
    int stop = 0;
};

QString GraphTextOf(LoggerRecord &record);
ReassessmentWindow ReassessmentWindowOf(LoggerRecord &record);
// Writes the window into the record's image; the other bits of the flag byte stay.
void SetReassessmentWindowOf(LoggerRecord &record, const ReassessmentWindow &window);

// The scale of a record's report graph 1 (temperature) or 2 (humidity; the oTub's second
// temperature has none of its own), worked out as its PDF page works it out; null for a record of
// no .vxl family or a graph its family has no scale for.
const ReportGraph *ReportScaleOf(LoggerRecord &record, int graph);

// What the report's graph page of a record frames: its time axis from the first to the last time
// label, and its value axis from the lowest to the highest division, in whole display units, over
// the temperature graph and, where the logger records humidity, the humidity graph.
struct ReportFrame
{
    QDateTime first;
    QDateTime last;
    int valueLow = 0;
    int valueHigh = 0;
};
// None for a record of no .vxl family.
std::optional<ReportFrame> ReportFrameOf(LoggerRecord &record);

// The time a trip that never started is shown at: its programmed start when one is set, else when
// it was read from the logger; invalid when neither is known.
QDateTime UnstartedTripTime(const LoggerRecord &record);
