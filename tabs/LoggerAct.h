#pragma once

#include "loggers/ImageEdits.h"
#include "loggers/RecordKey.h"

#include <QDateTime>
#include <QString>

// What a user act on a logger takes when it is asked, before any box, dialog or event-loop turn:
// the record the configuration tab shows, known by its logger's identity and its generation and
// named as messages name it, and the tab's content for it. After an event-loop turn the act finds
// its record again by that key, never as the current one, and takes the content from here, never
// from the tab.
struct LoggerAct
{
    RecordKey record;
    // The logger as the window's messages name it (LoggerName).
    QString name;
    // What the tab's content changes in the record's configuration image at the click; applied
    // onto the image as it is when the act writes, what reached the logger meanwhile stays.
    ImageEdits tab;
    // The tab's choices that the image does not hold.
    bool turnOff = false;
    // Invalid while the tab's start (stop) time is off.
    QDateTime startAt;
    QDateTime stopAt;
};
