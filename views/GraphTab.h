#pragma once

#include "dialogs/PreferencesGraph.h"
#include "tabs/StatusLine.h"
#include "tabs/TabBase.h"

#include <optional>

#include <QPoint>
#include <QPointF>

class AppState;
class CPlot;
class CTable;
class GraphNoteSaver;
class QCheckBox;
class QDateTimeEdit;
class QMenu;
class QPushButton;
class QMouseEvent;
class Ui_GraphTab;
struct LoggerRecord;

// The report window's ends as the graph tab edits them (ReassessmentGroup): whether the window
// is being edited, and its start or stop set at the graph's pointer.
class ReportWindowEnds
{
public:
    virtual bool Shown() const = 0;
    virtual void SetEnd(bool start) = 0;

protected:
    ~ReportWindowEnds() = default;
};

// The report window's group on the Graph tab's page, whose acts ReassessmentGroup serves.
struct ReassessmentWidgets
{
    QWidget *group;
    QCheckBox *startBox;
    QCheckBox *stopBox;
    QDateTimeEdit *startEdit;
    QDateTimeEdit *stopEdit;
    QPushButton *close;
    QPushButton *save;
};

// The Graph tab: the plot of the selected loggers with its tracer, legend drag, zoom and context
// menu, the statistics table beside it, the row that edits the note under the graph (saved through
// notes), and the report window's ends it edits.
class GraphTab : public TabBase, public PreferencesGraph
{
    Q_OBJECT

public:
    // The tab shows the core's state alone: it asks nothing of the hub.
    GraphTab(AppState *appState, CTable &statistics, TabWindow &routes, StatusLine &status,
             GraphNoteSaver &notes, QWidget *parent);
    ~GraphTab() override;

    // The form; include "ui_GraphTab.h" only in .cpp files.
    Ui_GraphTab *Form() const { return ui; }
    // The widgets the access table gates, each with the right it needs.
    QList<GatedWidget> GatedWidgets() override;
    // The record's note in the note row (none for a record of no .vxl family), and the
    // statistics group; with no record, the note is forgotten.
    void ShowRecord(LoggerRecord *record) override;
    ReassessmentWidgets ReassessmentGroupWidgets() const;
    // The sample of record under the pointer's last place on the graph.
    int SampleAtPointer(LoggerRecord *record) const;

    // The graph of the selection drawn anew; none while nothing is selected.
    void PlotSelected(bool rescale);
    // The visible window of record while the graph draws it.
    std::optional<QRect> GraphZoom(LoggerRecord *record) const override;
    // The graph as a JPEG image; false when there is none or it could not be written.
    bool SaveGraphJpg(const QString &fileName);
    // The record's graph as a JPEG image: the tab's graph while it shows that record alone,
    // else one drawn for it.
    bool SaveRecordGraphJpg(const LoggerRecord &record, const QString &fileName);
    // What the window's timer serves: the statistics of a changed range, the tracer redrawn once
    // the pointer has left the page.
    void ServeTimer();
    // The note row under the graph and the statistics group beside it.
    void ShowRows();
    // The note row shows note; StopEditing closes the row, ForgetNote empties it too.
    void ShowNote(const QString &note);
    void StopEditing();
    void ForgetNote();
    // The plot takes the pointer and the wheel only while a logger is selected.
    void EnableGraph(bool enabled);
    // The report window's group, which edits on this tab and is made after it; handed once,
    // before the tab is shown.
    void EditReportWindowWith(ReportWindowEnds &ends);

    // Graph of the selected loggers; null while none is drawn.
    CPlot *plot = nullptr;
    QPoint mousePos; // last pointer position on the graph
    quint8 flagTracerRedraw = 0;

private slots:
    void on_m_pushButtonAddEditText2Graph_clicked();

private:
    void ConnectGraph();
    void ConnectNews();
    // The graph of the current record drawn anew, none while no record is current.
    void UpdateGraphs();
    void MousePressed(QMouseEvent *event);
    void MouseMoved(QMouseEvent *event);
    void MouseReleased();
    void MouseWheeled();
    void BeforeReplot();
    void ContextMenuRequested(QPoint pos);
    QMenu *GraphContextMenu();
    void ToggleFitToScreen();
    void ResetZoom();
    void ToggleStatistics();
    void ToggleLegends();
    void ToggleStatisticsTable();
    void ScreenShot();
    void ToggleEditText();
    void SetGraphRange2PDF(int graph);
    bool HasCurrentPlot() const;
    void RedrawGraph(bool fillStatistics, bool saveSettings);
    void ClearPlot(bool rescale);
    void DrawNewPlot(bool rescale);
    void UpdateRangeStatistics();

    AppState &state;
    CTable &statistics;
    StatusLine &statusLine;
    GraphNoteSaver &notes;
    ReportWindowEnds *reportWindow = nullptr;
    Ui_GraphTab *ui;
    QPointF pressPos; // pointer offset from the legend corner, in axis-rectangle fractions
    bool legendDragged = false;
    bool editingText = false;
};
