#pragma once

// The Data tab as the window holds it: only the window knows whether it is shown, so a part that
// changed what it shows asks the window to rebuild it.
class ReportTableWindow
{
public:
    // The Data tab emptied when index is -1 (no current record), else filled while it is shown.
    virtual void UpdateReportTable(int index) = 0;

protected:
    ~ReportTableWindow() = default;
};
