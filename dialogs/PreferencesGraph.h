#pragma once

#include <QRect>
#include <optional>

struct LoggerRecord;

// What the preferences dialog asks of the graph whose options it edits: the visible part of a
// logger's curves. The graph hears the settings' news itself.
class PreferencesGraph
{
public:
    // The part of record's curves the graph shows; none while the graph does not draw that
    // record (no graph, another logger's, a unit read afresh in its place).
    virtual std::optional<QRect> GraphZoom(LoggerRecord *record) const = 0;

protected:
    ~PreferencesGraph() = default;
};
