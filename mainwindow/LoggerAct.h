#pragma once

#include "loggers/LoggerIdentity.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a user act on a logger takes when it is asked, before any box, dialog or event-loop turn:
// the logger, known by its identity and named as messages name it, and the configuration tab's
// content for it. After an event-loop turn the act finds its logger again by the identity, never
// as the current one, and takes the content from here, never from the tab.
struct LoggerAct
{
    LoggerIdentity logger;
    // The record's name (its serial as the tab shows it), as the window's messages name it.
    QString name;
    // The logger's configuration image holding the tab's content; empty for a family without one.
    QByteArray configuration;
    // The tab's choices that the image does not hold.
    bool turnOff = false;
    // Invalid while the tab's start (stop) time is off.
    QDateTime startAt;
    QDateTime stopAt;
};
