#pragma once

#include <QRect>
#include <optional>

struct LoggerRecord;
struct RecordKey;

// What the preferences dialog asks of the window whose settings it edits: the logger shown, a
// logger's record found again by its key, the graph's visible part of a logger's curves, and the
// graphs and report table drawn again after a change.
class PreferencesOwner
{
public:
    // The hub's current record (not the configuration tab's, ConfigTab::ShownRecord).
    virtual const LoggerRecord *CurrentRecord() const = 0;
    // The listed record that key names, of its generation; null when it is not listed.
    virtual LoggerRecord *FindRecord(const RecordKey &key) = 0;
    // The part of record's curves the graph shows; none while the graph does not draw that
    // record (no graph, another logger's, a unit read afresh in its place).
    virtual std::optional<QRect> GraphZoom(LoggerRecord *record) const = 0;
    virtual void UpdateGraphs() = 0;
    virtual void RebuildReportTable() = 0;

protected:
    ~PreferencesOwner() = default;
};
