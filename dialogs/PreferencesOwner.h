#pragma once

#include <QRect>
#include <optional>

struct LoggerRecord;

// What the preferences dialog asks of the window whose settings it edits beyond the core's
// state: the graph's visible part of a logger's curves, and the graphs and report table drawn
// again after a change.
class PreferencesOwner
{
public:
    // The part of record's curves the graph shows; none while the graph does not draw that
    // record (no graph, another logger's, a unit read afresh in its place).
    virtual std::optional<QRect> GraphZoom(LoggerRecord *record) const = 0;
    virtual void UpdateGraphs() = 0;
    virtual void RebuildReportTable() = 0;

protected:
    ~PreferencesOwner() = default;
};
