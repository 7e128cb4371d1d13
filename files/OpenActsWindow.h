#pragma once

#include "tabs/LoggerAct.h"

#include <optional>

#include <QtGlobal>

struct LoggerRecord;

// What the acts on the files of records ask of the window beyond the routes of every tab: the
// shown logger an act takes and finds again, and what the window still has to do for a record
// listed. The views hear the list's news themselves.
class OpenActsWindow : public virtual ShownLoggerWindow
{
public:
    // The follow-ups of a record newly listed, read or opened: its password asked for when it
    // has one, and the record shown once it is typed.
    virtual void FollowListedRecord(const LoggerRecord &record, quint8 kinds) = 0;
    // The main tab the preferences choose for a logger newly listed.
    virtual void SwitchTabForNewLogger() = 0;
    // The configuration tab's stop fitted to the memory once the tab shows the new record.
    virtual void FitStopToMemoryLater() = 0;

protected:
    ~OpenActsWindow() = default;
};
