#pragma once

#include <QString>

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
