#pragma once

// What the preferences dialog asks of the window whose settings it edits beyond the core's
// state and the graph: the report table rebuilt after a change.
class PreferencesOwner
{
public:
    // The Data tab emptied when index is -1 (no current record), else filled while it is shown.
    virtual void UpdateReportTable(int index) = 0;

protected:
    ~PreferencesOwner() = default;
};
