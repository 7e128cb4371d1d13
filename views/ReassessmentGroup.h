#pragma once

#include "views/GraphTab.h"

#include <functional>

#include <QObject>

class AppState;
class ConfigTab;
class SaveActs;
class QAction;
class QTabWidget;
class RightsGate;
struct LoggerRecord;
struct ReassessmentWindow;

// What the group works with besides the window's access gate: the core's state, the graph tab it
// edits on, the window's tabs and the Logger menu's Reassessment, the Save route (SaveActs)
// with the configuration tab, whose edits are stored before a record is saved, and the status
// line where a reading tells what came of it.
struct ReassessmentParts
{
    AppState &state;
    GraphTab &graph;
    QTabWidget &tabs;
    QAction &reassessment;
    SaveActs &save;
    ConfigTab &config;
    StatusLine &status;
};

// The report window on the Graph tab: Logger > Reassessment reads the current logger's recording
// again, whole while the window is edited and through its window after; the group's boxes, times
// and the graph's pointer set the window's ends on every selected logger; Update Data saves them
// into the loggers' own files.
class ReassessmentGroup : public QObject, public ReportWindowEnds
{
    Q_OBJECT

public:
    ReassessmentGroup(const ReassessmentParts &parts, RightsGate &gate);

    // Whether the window is being edited.
    bool Shown() const override;
    // The window's start (or stop) at the graph's pointer, on every selected logger.
    void SetEnd(bool start) override;
    // The group shown while the window is edited.
    void ShowGroup();
    // Each time edit enabled while its box is ticked.
    void FollowBoxes();

private:
    // The boxes as the current record's window sets them, and its times while it is applied:
    // whenever another record is current or the current one was written, unless by the group's
    // own walk, whose edits show what they set.
    void ShowCurrentWindow();
    void Toggle();
    void Close();
    void Save();
    // Runs step for each selected logger of a family with a report window, made current in
    // turn; a step returning false ends the walk. A step tells what it wrote.
    void WalkSelection(const std::function<bool(LoggerRecord &)> &step);
    bool ReloadRecording(LoggerRecord &record, bool wholeRecording);
    // Whether the file at path, read as a saved file or as the logger's data file on its
    // volume, holds the record's own recording: its model, serial, trip, start and readings;
    // with window, the file's window then.
    bool HoldsOwnRecording(LoggerRecord &record, const QString &path, bool fromVolume,
                           ReassessmentWindow *window = nullptr);
    void BoxClicked(bool start);
    void TimeChanged(bool start, const QDateTime &dateTime);
    // The group's box and time edit of the window's start, or of its stop.
    QCheckBox *Box(bool start) const;
    QDateTimeEdit *Edit(bool start) const;
    void ShowTime(QDateTimeEdit *edit, const QDateTime &time);
    bool WindowBoxChecked() const;

    AppState &state;
    GraphTab &graphTab;
    const ReassessmentWidgets widgets;
    QTabWidget &tabs;
    QAction &action;
    RightsGate &rightsGate;
    SaveActs &saveActs;
    ConfigTab &configTab;
    StatusLine &statusLine;
    // The group's edits are being set from a record: their signals change nothing.
    bool showing = false;
    // The group walks the selection, writing each record's window.
    bool walking = false;
};
