/*
 * Runs the Graph tab around one owned CPlot, which is deleted and rebuilt whenever the selection,
 * the record list or the drawing settings change, and then feeds the CTable statistics table from
 * the same selection. Mouse signals from the QCustomPlot drive the tracer, legend dragging and
 * wheel zoom, while the timer-driven ServeTimer handles range statistics and a deferred tracer
 * redraw. The context menu flips settings and redraws through RedrawGraph. ClearPlot, DrawNewPlot
 * and RedrawGraph dereference reportWindow unchecked, so EditReportWindowWith must be called
 * before any draw.
 */
#include "views/GraphTab.h"

#include "app/AppState.h"
#include "app/CFile.h"
#include "app/StatusSeconds.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "report/RecordGraphInfo.h"
#include "report/RecordImage.h"
#include "ui_GraphTab.h"
#include "views/CPlot.h"
#include "views/CTable.h"
#include "views/GraphNoteSaver.h"

#include <qcustomplot.h>

#include <QMenu>

namespace {

// The legend's top-left corner stays inside the axis rectangle, so it can always be grabbed.
constexpr double kLegendCornerMax = 0.95;

} // namespace

GraphTab::GraphTab(AppState *appState, CTable &statistics, TabWindow &routes, StatusLine &status,
                   GraphNoteSaver &notes, QWidget *parent)
    : TabBase(routes, parent), state(*appState), statistics(statistics), statusLine(status),
      notes(notes), ui(new Ui_GraphTab)
{
    // The form must exist before ConnectGraph, which connects signals of ui->m_widgetGraph.
    ui->setupUi(this);
    ConnectGraph();
    ConnectNews();
}

// The graph draws the selection: to its own scale when another one is chosen or a record drawn
// was read afresh, at the scale shown when one was otherwise written, and anew when records
// joined or left the list or the settings it is drawn by changed.
void GraphTab::ConnectNews()
{
    connect(&state.choice, &RecordChoice::SelectionChanged, this, [this] { PlotSelected(true); });
    connect(&state.news, &RecordNews::Edited, this,
            [this](const RecordKey &key, RecordNews::Written what) {
                // Only edits to a selected record redraw it; the graph rescales only when the
                // recording itself was rewritten, otherwise the current zoom is kept.
                if (state.choice.Selected().contains(key))
                    PlotSelected(what == RecordNews::Written::Recording);
            });
    connect(&state.news, &RecordNews::ListChanged, this, &GraphTab::UpdateGraphs);
    connect(&state.news, &RecordNews::SettingsEdited, this, &GraphTab::UpdateGraphs);
}

GraphTab::~GraphTab()
{
    // The tab owns plot and deletes it before the form that holds the widget it draws into.
    delete plot;
    delete ui;
}

void GraphTab::ConnectGraph()
{
    QCustomPlot *graph = ui->m_widgetGraph;
    connect(graph, &QCustomPlot::mousePress, this, &GraphTab::MousePressed);
    connect(graph, &QCustomPlot::mouseRelease, this, &GraphTab::MouseReleased);
    connect(graph, &QCustomPlot::beforeReplot, this, &GraphTab::BeforeReplot);
    connect(graph, &QCustomPlot::mouseMove, this, &GraphTab::MouseMoved);
    connect(graph, &QCustomPlot::mouseWheel, this, &GraphTab::MouseWheeled);
    // With this policy the widget emits customContextMenuRequested instead of showing a default
    // menu, so GraphContextMenu builds the menu.
    graph->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(graph, &QWidget::customContextMenuRequested, this, &GraphTab::ContextMenuRequested);
}

void GraphTab::ShowRecord(LoggerRecord *record)
{
    if (record == nullptr)
        ForgetNote();
    else
        ShowNote(GraphTextOf(*record));
    ShowRows();
}

void GraphTab::ShowRows()
{
    // A record whose dataValid is nonzero never gets the note editor from the context menu, so an
    // open editor is closed here; the three note widgets then follow editingText.
    if (state.loggers.isEmpty()) {
        ForgetNote();
    } else if (const LoggerRecord *record = state.CurrentRecord(); record && record->dataValid) {
        StopEditing();
    }
    ui->m_labelAddEditText2Graph->setVisible(editingText);
    ui->m_lineEditAddEditText2Graph->setVisible(editingText);
    ui->m_pushButtonAddEditText2Graph->setVisible(editingText);
    ui->m_groupBoxMultiStat->setVisible(state.settings.showStatisticsTable);
}

void GraphTab::ShowNote(const QString &note)
{
    ui->m_lineEditAddEditText2Graph->setText(note);
}

void GraphTab::StopEditing()
{
    editingText = false;
}

void GraphTab::ForgetNote()
{
    StopEditing();
    ui->m_lineEditAddEditText2Graph->clear();
}

void GraphTab::EnableGraph(bool enabled)
{
    ui->m_widgetGraph->setEnabled(enabled);
}

void GraphTab::EditReportWindowWith(ReportWindowEnds &ends)
{
    reportWindow = &ends;
}

bool GraphTab::HasCurrentPlot() const
{
    return plot && state.CurrentRecord();
}

void GraphTab::ClearPlot(bool rescale)
{
    // Requires a non-null plot: Draw gets no loggers and no selection, then the tracer is placed
    // at (0,0).
    plot->Draw(nullptr, nullptr, ui->m_widgetGraph, &state.settings, rescale,
               reportWindow->Shown());
    QList<int> selection = state.SelectedIndexes();
    plot->ShowTracer(QPoint(0, 0), ui->m_widgetGraph, &state.loggers, &selection, &state.settings);
}

void GraphTab::DrawNewPlot(bool rescale)
{
    // Each draw uses a fresh CPlot; deleting a null plot on the first draw does nothing.
    delete plot;
    plot = new CPlot;
    QList<int> selection = state.SelectedIndexes();
    plot->Draw(&state.loggers, &selection, ui->m_widgetGraph, &state.settings, rescale,
               reportWindow->Shown());
}

void GraphTab::PlotSelected(bool rescale)
{
    const QList<int> selection = state.SelectedIndexes();
    if (selection.isEmpty()) {
        // Nothing chosen: no logger's curves stay on the graph.
        if (plot != nullptr) {
            ClearPlot(rescale);
            delete plot;
            plot = nullptr;
        }
        statistics.FillStatistics(ui->m_tableWidgetMultiStat, selection);
        return;
    }
    // The old plot is cleared first only when the first selected logger holds records; either way
    // a new plot is drawn.
    if (plot && state.loggers.at(selection.first()).recordCount != 0)
        ClearPlot(rescale);
    DrawNewPlot(rescale);
    statistics.FillStatistics(ui->m_tableWidgetMultiStat, selection);
}

void GraphTab::UpdateGraphs()
{
    // Any existing plot is cleared and dropped, and its statistics refilled, even when no record
    // is current and nothing is redrawn.
    if (plot) {
        ClearPlot(true);
        delete plot;
        plot = nullptr;
        statistics.FillStatistics(ui->m_tableWidgetMultiStat, state.SelectedIndexes());
    }
    if (state.CurrentRecord() == nullptr)
        return;
    DrawNewPlot(true);
}

std::optional<QRect> GraphTab::GraphZoom(LoggerRecord *record) const
{
    // No window is reported when nothing is drawn or the plot does not draw this record.
    if (plot == nullptr || !plot->Draws(*record))
        return std::nullopt;
    return plot->ZoomRect(record);
}

void GraphTab::ServeTimer()
{
    // The range check runs on every tick, independent of the tracer flag.
    if (plot != nullptr && plot->TakeRangeChanged())
        UpdateRangeStatistics();
    // MouseMoved sets the flag; the tracer is redrawn once, only after the pointer has left the
    // tab, and the flag is then cleared.
    if (flagTracerRedraw == 0 || underMouse())
        return;
    flagTracerRedraw = 0;
    if (plot != nullptr && state.CurrentRecord() != nullptr) {
        QList<int> selection = state.SelectedIndexes();
        plot->ShowTracer(QPoint(0, 0), ui->m_widgetGraph, &state.loggers, &selection,
                         &state.settings);
    }
}

// Statistics of the visible range, shown for a single selected logger only: the marks and the
// statistics table are refreshed together.
void GraphTab::UpdateRangeStatistics()
{
    LoggerRecord *record = state.CurrentRecord();
    SettingsRecord &settings = state.settings;
    // Nothing is computed unless statistics marks or the table are shown, exactly one record is
    // selected and a record is current.
    if (!(settings.showStatistics || settings.showStatisticsTable) ||
        state.choice.Selected().size() != 1 || record == nullptr)
        return;
    const int channel = plot->StatisticsChannel();
    // With a second channel, its statistics are computed too: channel 0 pairs with 1 and 1 with 0,
    // which assumes StatisticsChannel returns 0 or 1.
    if (record->channelValues.size() > 1)
        plot->ZoomStatistics(*record, 1 - channel);
    plot->ZoomStatistics(*record, channel);
    if (settings.showStatistics) {
        plot->DrawMinMax(*record, ui->m_widgetGraph, &settings, channel, true);
        // A queued replot lets several updates in one event-loop pass share a single repaint.
        ui->m_widgetGraph->replot(QCustomPlot::rpQueuedReplot);
    }
    statistics.FillStatistics(ui->m_tableWidgetMultiStat, state.SelectedIndexes());
}

void GraphTab::RedrawGraph(bool fillStatistics, bool saveSettings)
{
    SettingsRecord &settings = state.settings;
    QList<int> selection = state.SelectedIndexes();
    // Requires a non-null plot; it always rescales, and the tracer returns to the last pointer
    // position.
    plot->Draw(&state.loggers, &selection, ui->m_widgetGraph, &settings, true,
               reportWindow->Shown());
    plot->ShowTracer(mousePos, ui->m_widgetGraph, &state.loggers, &selection, &settings);
    if (fillStatistics)
        statistics.FillStatistics(ui->m_tableWidgetMultiStat, selection);
    if (saveSettings)
        CFile::SaveSettings(&settings);
}

void GraphTab::MousePressed(QMouseEvent *event)
{
    QCustomPlot *graph = ui->m_widgetGraph;
    // Only a press that hits a visible legend (selectTest above zero) starts a drag; other presses
    // are left to the widget.
    if (!graph->legend->visible() || graph->legend->selectTest(event->pos(), false) <= 0.0)
        return;
    legendDragged = true;
    // The widget would pan the axes under the legend as well.
    graph->setInteraction(QCP::iRangeDrag, false);
    // From where the legend is drawn, which may lie left of its placement to stay whole.
    const QRect r = graph->axisRect(0)->insetLayout()->rect();
    const QPoint corner = graph->legend->outerRect().topLeft();
    // Offset as fractions of the inset rectangle: with a 400x200 rectangle, the legend corner at
    // (100,50) and a press at (140,70), pressPos is (0.1, 0.1).
    pressPos = QPointF((event->pos().x() - corner.x()) / double(r.width()),
                       (event->pos().y() - corner.y()) / double(r.height()));
}

void GraphTab::MouseMoved(QMouseEvent *event)
{
    QCustomPlot *graph = ui->m_widgetGraph;
    if (legendDragged) {
        QCPLayoutInset *inset = graph->axisRect(0)->insetLayout();
        const QRect r = inset->rect();
        QRectF legend = inset->insetRect(0);
        // Continuing that example, a pointer 200 pixels right of r.left() gives 200/400 - 0.1 =
        // 0.4 for the new left fraction.
        const double left = (event->pos().x() - r.left()) / double(r.width()) - pressPos.x();
        const double top = (event->pos().y() - r.top()) / double(r.height()) - pressPos.y();
        legend.moveTopLeft(
            QPointF(qBound(0.0, left, kLegendCornerMax), qBound(0.0, top, kLegendCornerMax)));
        state.settings.plotLegendCurrent = legend;
        inset->setInsetRect(0, legend);
        graph->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    // The tracer needs a current plot and a record with readings; mousePos and the flag then serve
    // SampleAtPointer and ServeTimer.
    if (!HasCurrentPlot() || state.CurrentRecord()->recordCount == 0)
        return;
    QList<int> selection = state.SelectedIndexes();
    plot->ShowTracer(event->pos(), graph, &state.loggers, &selection, &state.settings);
    statistics.FillStatistics(ui->m_tableWidgetMultiStat, selection);
    mousePos = event->pos();
    flagTracerRedraw = 1;
}

void GraphTab::MouseReleased()
{
    // Range drag is turned back on only when a legend press had turned it off.
    if (legendDragged)
        ui->m_widgetGraph->setInteraction(QCP::iRangeDrag, true);
    legendDragged = false;
}

void GraphTab::MouseWheeled()
{
    if (plot)
        CPlot::WheelZoomAxes(ui->m_widgetGraph);
}

void GraphTab::BeforeReplot()
{
    // In free placement the legend keeps the size of its entries.
    QCPLegend *legend = ui->m_widgetGraph->legend;
    // Equal minimum and maximum pin the legend to its size hint on every replot, so its inset
    // rectangle only moves it.
    legend->setMinimumSize(legend->minimumOuterSizeHint());
    legend->setMaximumSize(legend->minimumOuterSizeHint());
}

void GraphTab::ContextMenuRequested(QPoint pos)
{
    QMenu *menu = GraphContextMenu();
    if (menu)
        menu->popup(ui->m_widgetGraph->mapToGlobal(pos));
}

QMenu *GraphTab::GraphContextMenu()
{
    if (!HasCurrentPlot())
        return nullptr;
    const SettingsRecord &settings = state.settings;
    const LoggerRecord &record = *state.CurrentRecord();
    // The menu deletes itself when closed. In add, checked -1 makes a plain action, and any other
    // value makes a checkable action that is ticked when nonzero.
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto add = [&](const char *text, auto act, int checked = -1) {
        QAction *action = menu->addAction(tr(text), this, act);
        if (checked >= 0) {
            action->setCheckable(true);
            action->setChecked(checked != 0);
        }
    };
    add(QT_TR_NOOP("Zoom Fit to Screen"), &GraphTab::ToggleFitToScreen, settings.zoomFitToScreen);
    add(QT_TR_NOOP("Reset Zoom"), &GraphTab::ResetZoom);
    add(QT_TR_NOOP("Show Statistics"), &GraphTab::ToggleStatistics, settings.showStatistics);
    add(QT_TR_NOOP("Show Legends"), &GraphTab::ToggleLegends, settings.showLegends);
    add(QT_TR_NOOP("Show Statistics Table"), &GraphTab::ToggleStatisticsTable,
        settings.showStatisticsTable);
    add(QT_TR_NOOP("Capture Graph"), &GraphTab::ScreenShot);
    // Editing the note is offered only for records whose dataValid is 0.
    if (record.dataValid == 0)
        add(QT_TR_NOOP("Add / Edit Text"), &GraphTab::ToggleEditText, editingText);
    const LoggerFamily *family = FamilyOf(&record);
    // Graph 1 is temperature and graph 2 humidity; the humidity entry also needs the humidity flag
    // in the image's layout byte.
    if (family != nullptr && family->rangeFromGraph && record.model != nullptr) {
        add(QT_TR_NOOP("Set Graph's range to Temperature PDF"), [this] { SetGraphRange2PDF(1); });
        if (RecordImage(record).U8(Vxl::layoutOffset) & Vxl::layoutHumidity)
            add(QT_TR_NOOP("Set Graph's range to Humidity PDF"), [this] { SetGraphRange2PDF(2); });
    }
    // Report start and stop entries appear only while the report window is shown.
    if (reportWindow->Shown()) {
        add(QT_TR_NOOP("Set Report Start"), [this] { reportWindow->SetEnd(true); });
        add(QT_TR_NOOP("Set Report Stop"), [this] { reportWindow->SetEnd(false); });
    }
    return menu;
}

// The visible window becomes the manual range of the report graph, inside its sensor's range, of
// a family that takes it (LoggerFamily::rangeFromGraph).
void GraphTab::SetGraphRange2PDF(int graph)
{
    LoggerRecord *record = state.CurrentRecord();
    const LoggerFamily *family = FamilyOf(record);
    // A zero interval, a missing plot or a family without rangeFromGraph leaves the ranges
    // unchanged.
    if (family == nullptr || !family->rangeFromGraph || !plot || record->interval == 0)
        return;
    VisitVxlModel(*record, [&](auto &model) {
        // The visible window is taken first and then clamped to the sensor, so the stored range
        // never exceeds the sensor's range.
        model.TakeVisible(graph, plot->ZoomRect(record), *record, state.settings.modeCelsius);
        model.ClampToSensor(graph, *record);
    });
}

void GraphTab::ToggleFitToScreen()
{
    if (!plot)
        return;
    state.settings.zoomFitToScreen = !state.settings.zoomFitToScreen;
    RedrawGraph(true, false);
}

void GraphTab::ResetZoom()
{
    if (plot)
        RedrawGraph(true, false);
}

void GraphTab::ToggleStatistics()
{
    state.settings.showStatistics = !state.settings.showStatistics;
    RedrawGraph(false, true);
}

void GraphTab::ToggleLegends()
{
    state.settings.showLegends = !state.settings.showLegends;
    RedrawGraph(false, true);
}

void GraphTab::ToggleStatisticsTable()
{
    state.settings.showStatisticsTable = !state.settings.showStatisticsTable;
    // ShowRows follows the redraw so the statistics group's visibility matches the toggled
    // setting.
    RedrawGraph(true, true);
    ShowRows();
}

void GraphTab::ScreenShot()
{
    if (!HasCurrentPlot())
        return;
    CPlot::CopyToClipboard(ui->m_widgetGraph);
    statusLine.ShowForAction(tr("Copy Graph to Clipboard."), kStatusSeconds);
}

bool GraphTab::SaveGraphJpg(const QString &fileName)
{
    // Fails without loggers or a plot, before any file is written.
    return !state.loggers.isEmpty() && plot && CPlot::SaveImage(ui->m_widgetGraph, fileName);
}

bool GraphTab::SaveRecordGraphJpg(const LoggerRecord &record, const QString &fileName)
{
    const int index = state.IndexOfRecord(RecordKey::Of(record));
    if (index < 0)
        return false;
    // When that record alone is selected, the tab's own graph is saved. Otherwise a local widget
    // and CPlot draw it off screen and are destroyed on return.
    if (state.SelectedIndexes() == QList<int>{index})
        return SaveGraphJpg(fileName);
    QCustomPlot widget;
    QList<int> selection{index};
    CPlot drawn;
    drawn.Draw(&state.loggers, &selection, &widget, &state.settings, true, reportWindow->Shown());
    return CPlot::SaveImage(&widget, fileName);
}

void GraphTab::ToggleEditText()
{
    if (state.CurrentRecord() == nullptr)
        return;
    editingText = !editingText;
    ShowRows();
    // Focus moves to the line edit only when the row has just opened.
    if (editingText)
        ui->m_lineEditAddEditText2Graph->setFocus(Qt::OtherFocusReason);
}

// The note goes into the selected loggers' files by the window's route, which asks the access
// gate; a refused note leaves the graph as it is.
void GraphTab::on_m_pushButtonAddEditText2Graph_clicked()
{
    // The editor closes even when the note is refused; only an accepted note refreshes the rows
    // and redraws the graphs so the note appears.
    StopEditing();
    if (!notes.SaveGraphNote(ui->m_lineEditAddEditText2Graph->text()))
        return;
    ShowRows();
    UpdateGraphs();
}

QList<GatedWidget> GraphTab::GatedWidgets()
{
    using Gating = GatedWidget::Gating;
    // Both the reassessment update button and the note button need the Save right.
    return {
        {Right::Save, ui->m_pushButtonReassessmentUpdateData, Gating::OwnedByRight},
        {Right::Save, ui->m_pushButtonAddEditText2Graph, Gating::OwnedByRight},
    };
}

ReassessmentWidgets GraphTab::ReassessmentGroupWidgets() const
{
    return {ui->m_groupBoxReassessment,
            ui->m_checkBoxReassessmentStart,
            ui->m_checkBoxReassessmentStop,
            ui->m_dateTimeEditReassessmentStart,
            ui->m_dateTimeEditReassessmentStop,
            ui->m_pushButtonReassessmentOK,
            ui->m_pushButtonReassessmentUpdateData};
}

int GraphTab::SampleAtPointer(LoggerRecord *record) const
{
    // mousePos changes only when MouseMoved draws the tracer, so this can be an older position
    // than the pointer's.
    return CPlot::IndexAt(mousePos, ui->m_widgetGraph, record);
}
