#pragma once

#include <QRect>
#include <optional>

struct LoggerRecord;

// What the preferences dialog asks of the graph whose options it edits: the visible part of a
// logger's curves, and the graph drawn again after a change.
class PreferencesGraph
{
public:
    // The part of record's curves the graph shows; none while the graph does not draw that
    // record (no graph, another logger's, a unit read afresh in its place).
    virtual std::optional<QRect> GraphZoom(LoggerRecord *record) const = 0;
    // The graph of the current record drawn anew, none while no record is current.
    virtual void UpdateGraphs() = 0;

protected:
    ~PreferencesGraph() = default;
};
