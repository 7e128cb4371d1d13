#pragma once

#include <QString>

struct LoggerRecord;

// What the graph needs of a record's model object.
struct ReassessmentWindow
{
    bool enabled = false;
    int start = 0;
    int stop = 0;
};

QString GraphTextOf(LoggerRecord &record);
ReassessmentWindow ReassessmentWindowOf(LoggerRecord &record);
