#pragma once

#include "tabs/LoggerAct.h"
#include "tabs/ReportTableWindow.h"

#include <optional>

#include <QtGlobal>

class FollowUps;
struct LoggerRecord;

// What the acts on the files of records ask of the window beyond the routes of every tab: the
// shown logger an act takes and finds again, the views of the records after the list changed,
// and what the window still has to do for a record listed.
class OpenActsWindow : public virtual ShownLoggerWindow, public virtual ReportTableWindow
{
public:
    virtual FollowUps &LoggerFollowUps() = 0;
    // The follow-ups of a record newly listed, read or opened: its password asked for when it
    // has one, and the record shown once it is typed.
    virtual void FollowListedRecord(const LoggerRecord &record, quint8 kinds) = 0;
    // A record whose configuration a template replaced, known as before until then: it is
    // known by its own key from now on, and the tab shows the template in place of what was
    // typed there for it.
    virtual void ShowTemplateLoaded(const RecordKey &before, const LoggerRecord &record) = 0;
    // The main tab the preferences choose for a logger newly listed.
    virtual void SwitchTabForNewLogger() = 0;
    // The configuration tab's stop fitted to the memory once the tab shows the new record.
    virtual void FitStopToMemoryLater() = 0;
    virtual void UpdateDeviceTree(int index) = 0;

protected:
    ~OpenActsWindow() = default;
};
