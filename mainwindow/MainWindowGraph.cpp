/*
 * Wires the graph widget's mouse, wheel, replot and context-menu signals to the window and handles
 * them. It redraws the selected records through CPlot and the statistics table through CTable, and
 * it lets the user drag the legend. It also builds the graph's context menu and writes typed notes
 * into record files. Legend dragging is spread over three slots that share flagMousePressed and
 * pressPos: a press on the legend starts the drag, a move places the legend, and a release ends
 * it. flagEditText is shared by ShowGraphRows, the menu toggle and the add-text button, and it
 * decides whether the add-text row shows.
 */
#include "mainwindow/MainWindow.h"

#include "app/AccessRights.h"
#include "app/CFile.h"
#include "hub/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "ui_MainWindow.h"
#include "views/CPlot.h"
#include "views/CTable.h"

#include <qcustomplot.h>

#include <QMenu>

namespace {

// How long, in seconds, the status messages raised from the graph stay shown.
constexpr int kStatusSeconds = 10;
// The legend's top-left corner stays inside the axis rectangle, so it can always be grabbed.
constexpr double kLegendCornerMax = 0.95;

} // namespace

void MainWindow::ConnectGraph()
{
    QCustomPlot *graph = ui->m_widgetGraph;
    connect(graph, &QCustomPlot::mousePress, this, &MainWindow::on_mousePressSignal);
    connect(graph, &QCustomPlot::mouseRelease, this, &MainWindow::on_mouseRelease);
    connect(graph, &QCustomPlot::beforeReplot, this, &MainWindow::on_beforeReplot);
    connect(graph, &QCustomPlot::mouseMove, this, &MainWindow::on_mouseMove);
    connect(graph, &QCustomPlot::mouseWheel, this, &MainWindow::on_mouseWheel);
    graph->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(graph, &QWidget::customContextMenuRequested, this, &MainWindow::on_contextMenuRequest);
}

// The add-text row under the graph and the statistics group beside it.
void MainWindow::ShowGraphRows()
{
    // With no loggers the row is closed and its text cleared. A record from a connected logger
    // (dataValid nonzero) also closes it, because the add-text button skips such records.
    if (mainApp->loggers.isEmpty()) {
        flagEditText = 0;
        ui->m_lineEditAddEditText2Graph->clear();
    } else if (const LoggerRecord *record = mainApp->CurrentRecord(); record && record->dataValid) {
        flagEditText = 0;
    }
    // The label, line edit and button always show or hide together.
    const bool editing = flagEditText != 0;
    ui->m_labelAddEditText2Graph->setVisible(editing);
    ui->m_lineEditAddEditText2Graph->setVisible(editing);
    ui->m_pushButtonAddEditText2Graph->setVisible(editing);
    ui->m_groupBoxMultiStat->setVisible(mainApp->settings.showStatisticsTable);
}

// Guards every action that needs both a CPlot and a current record to act on.
bool MainWindow::HasCurrentPlot() const
{
    return plot && mainApp->CurrentRecord();
}

// The tracer is redrawn at the last mouse position, so a redraw keeps it where the user left it.
// The display toggles save settings but leave the table alone, while fit and reset refill the
// table without saving.
void MainWindow::RedrawGraph(bool fillStatistics, bool saveSettings)
{
    SettingsRecord &settings = mainApp->settings;
    QList<int> selection = mainApp->SelectedIndexes();
    plot->Draw(&mainApp->loggers, &selection, ui->m_widgetGraph, &settings, true,
               ui->m_actionReassessment->isChecked());
    plot->ShowTracer(mousePos, ui->m_widgetGraph, &mainApp->loggers, &selection, &settings);
    if (fillStatistics)
        table->FillStatistics(ui->m_tableWidgetMultiStat, selection);
    if (saveSettings)
        CFile::SaveSettings(&settings);
}

void MainWindow::on_mousePressSignal(QMouseEvent *event)
{
    QCustomPlot *graph = ui->m_widgetGraph;
    // A press anywhere but on the visible legend returns at once, leaving the widget's normal
    // panning in place.
    if (!graph->legend->visible() || graph->legend->selectTest(event->pos(), false) <= 0.0)
        return;
    flagMousePressed = 1;
    // The widget would pan the axes under the legend as well.
    graph->setInteraction(QCP::iRangeDrag, false);
    // From where the legend is drawn, which may lie left of its placement to stay whole.
    const QRect r = graph->axisRect(0)->insetLayout()->rect();
    const QPoint corner = graph->legend->outerRect().topLeft();
    // The grab offset is kept as a fraction of the inset area. For example, with a width of 800, a
    // press at x 500 and a legend corner at x 420, pressPos.x is 80/800 = 0.1.
    pressPos = QPointF((event->pos().x() - corner.x()) / double(r.width()),
                       (event->pos().y() - corner.y()) / double(r.height()));
}

void MainWindow::on_mouseMove(QMouseEvent *event)
{
    QCustomPlot *graph = ui->m_widgetGraph;
    // While dragging, the new corner is the cursor's fraction of the inset minus the grab offset.
    // For example, x 600 with r.left 100 gives 500/800 - 0.1 = 0.525, which is then bounded to
    // between 0 and 0.95. The position is stored in the settings, and the queued replot merges the
    // many moves into fewer repaints.
    if (flagMousePressed) {
        QCPLayoutInset *inset = graph->axisRect(0)->insetLayout();
        const QRect r = inset->rect();
        QRectF legend = inset->insetRect(0);
        const double left = (event->pos().x() - r.left()) / double(r.width()) - pressPos.x();
        const double top = (event->pos().y() - r.top()) / double(r.height()) - pressPos.y();
        legend.moveTopLeft(
            QPointF(qBound(0.0, left, kLegendCornerMax), qBound(0.0, top, kLegendCornerMax)));
        mainApp->settings.plotLegendCurrent = legend;
        inset->setInsetRect(0, legend);
        graph->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    // Outside a drag, the tracer and statistics follow the cursor only for a current record that
    // has samples. mousePos is remembered so that RedrawGraph and the report-window picks can use
    // it.
    if (!HasCurrentPlot() || mainApp->CurrentRecord()->recordCount == 0)
        return;
    QList<int> selection = mainApp->SelectedIndexes();
    plot->ShowTracer(event->pos(), graph, &mainApp->loggers, &selection, &mainApp->settings);
    table->FillStatistics(ui->m_tableWidgetMultiStat, selection);
    mousePos = event->pos();
    flagTracerRedraw = 1;
}

void MainWindow::on_mouseRelease(QMouseEvent *event)
{
    Q_UNUSED(event);
    // Range drag is restored only if the press turned it off, so a release after a plain pan
    // changes nothing.
    if (flagMousePressed)
        ui->m_widgetGraph->setInteraction(QCP::iRangeDrag, true);
    flagMousePressed = 0;
}

void MainWindow::on_mouseWheel()
{
    if (plot)
        CPlot::WheelZoomAxes(ui->m_widgetGraph);
}

// Setting the minimum and maximum sizes to the same hint pins the legend to its entries' size, so
// the inset layout cannot stretch it.
void MainWindow::on_beforeReplot()
{
    // In free placement the legend keeps the size of its entries.
    QCPLegend *legend = ui->m_widgetGraph->legend;
    legend->setMinimumSize(legend->minimumOuterSizeHint());
    legend->setMaximumSize(legend->minimumOuterSizeHint());
}

void MainWindow::on_contextMenuRequest(QPoint pos)
{
    QMenu *menu = GraphContextMenu();
    if (menu)
        menu->popup(ui->m_widgetGraph->mapToGlobal(pos));
}

// Returns null when there is nothing plotted. The menu deletes itself on close, so the caller only
// pops it up. In add, a checked value of -1 gives a plain action, and any other value makes the
// action checkable and ticked when nonzero.
QMenu *MainWindow::GraphContextMenu()
{
    if (!HasCurrentPlot())
        return nullptr;
    const SettingsRecord &settings = mainApp->settings;
    const LoggerRecord &record = *mainApp->CurrentRecord();
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto add = [&](const char *text, void (MainWindow::*slot)(), int checked = -1) {
        QAction *action = menu->addAction(tr(text), this, slot);
        if (checked >= 0) {
            action->setCheckable(true);
            action->setChecked(checked != 0);
        }
    };
    add(QT_TR_NOOP("Zoom Fit to Screen"), &MainWindow::on_fitToScreen, settings.zoomFitToScreen);
    add(QT_TR_NOOP("Reset Zoom"), &MainWindow::on_resetZoom);
    add(QT_TR_NOOP("Show Statistics"), &MainWindow::on_showStatistics, settings.showStatistics);
    add(QT_TR_NOOP("Show Legends"), &MainWindow::on_showLegends, settings.showLegends);
    add(QT_TR_NOOP("Show Statistics Table"), &MainWindow::on_showStatisticsTable,
        settings.showStatisticsTable);
    add(QT_TR_NOOP("Capture Graph"), &MainWindow::ScreenShot);
    // Offered only for records not read from a connected logger, which matches the records the
    // add-text button writes to.
    if (record.dataValid == 0)
        add(QT_TR_NOOP("Add / Edit Text"), &MainWindow::AddEditText2Graph, flagEditText);
    if (const CTakLcdMu *model = TakLcdMuOf(record)) {
        add(QT_TR_NOOP("Set Graph's range to Temperature PDF"), &MainWindow::SetGraphTempRange2PDF);
        // The humidity entry also requires a bit in the model image's layout byte.
        if (ImageBytes::U8(model->image, Vxl::layoutOffset) & Vxl::layoutHumidity)
            add(QT_TR_NOOP("Set Graph's range to Humidity PDF"), &MainWindow::SetGraphHumRange2PDF);
    }
    if (ui->m_actionReassessment->isChecked()) {
        add(QT_TR_NOOP("Set Report Start"), &MainWindow::SetReassessmentStart);
        add(QT_TR_NOOP("Set Report Stop"), &MainWindow::SetReassessmentStop);
    }
    return menu;
}

void MainWindow::SetGraphTempRange2PDF()
{
    // Graph 1 is the temperature range and graph 2 the humidity range.
    SetGraphRange2PDF(1);
}

void MainWindow::SetGraphHumRange2PDF()
{
    SetGraphRange2PDF(2);
}

// The visible window becomes the manual range of a TakLcdMu's report graph, inside its sensor's
// range.
void MainWindow::SetGraphRange2PDF(int graph)
{
    LoggerRecord *record = mainApp->CurrentRecord();
    CTakLcdMu *model = record != nullptr ? TakLcdMuOf(*record) : nullptr;
    // Nothing is done without a TakLcdMu model, a plot and a nonzero interval. The visible range
    // is taken first and then cut to the sensor's limits.
    if (model == nullptr || !plot || record->interval == 0)
        return;
    model->TakeVisible(graph, plot->ZoomRect(record), *record, mainApp->settings.modeCelsius);
    model->ClampToSensor(graph, *record);
}

void MainWindow::on_fitToScreen()
{
    if (!plot)
        return;
    // Flips fitting and redraws with the statistics refilled; the setting is not saved here.
    mainApp->settings.zoomFitToScreen = !mainApp->settings.zoomFitToScreen;
    RedrawGraph(true, false);
}

void MainWindow::on_resetZoom()
{
    if (plot)
        RedrawGraph(true, false);
}

void MainWindow::on_showStatistics()
{
    mainApp->settings.showStatistics = !mainApp->settings.showStatistics;
    RedrawGraph(false, true);
}

void MainWindow::on_showLegends()
{
    mainApp->settings.showLegends = !mainApp->settings.showLegends;
    RedrawGraph(false, true);
}

void MainWindow::on_showStatisticsTable()
{
    mainApp->settings.showStatisticsTable = !mainApp->settings.showStatisticsTable;
    RedrawGraph(true, true);
    // The group box's visibility is set in ShowGraphRows, so toggling the table needs that call as
    // well as the redraw.
    ShowGraphRows();
}

void MainWindow::ScreenShot()
{
    if (!HasCurrentPlot())
        return;
    CPlot::CopyToClipboard(ui->m_widgetGraph);
    ShowStatus(tr("Copy Graph to Clipboard."), kStatusSeconds);
}

bool MainWindow::SaveGraphJpg(const QString &fileName)
{
    // False with no loggers, no plot, or a failed save; otherwise the graph is saved exactly as it
    // is shown.
    return !mainApp->loggers.isEmpty() && plot && CPlot::SaveImage(ui->m_widgetGraph, fileName);
}

bool MainWindow::SaveRecordGraphJpg(const LoggerRecord &record, const QString &fileName)
{
    const int index = mainApp->IndexOfRecord(RecordKey::Of(record));
    if (index < 0)
        return false;
    // When the record is the only selection, the on-screen graph is saved. Otherwise a fresh CPlot
    // draws it alone into a widget off the screen, so the window's graph and selection stay
    // untouched.
    if (mainApp->SelectedIndexes() == QList<int>{index})
        return SaveGraphJpg(fileName);
    QCustomPlot widget;
    QList<int> selection{index};
    CPlot drawn;
    drawn.Draw(&mainApp->loggers, &selection, &widget, &mainApp->settings, true,
               ui->m_actionReassessment->isChecked());
    return CPlot::SaveImage(&widget, fileName);
}

void MainWindow::AddEditText2Graph()
{
    if (mainApp->CurrentRecord() == nullptr)
        return;
    // Toggles the row and, when it opens, moves the keyboard into the line edit.
    flagEditText = flagEditText ? 0 : 1;
    ShowGraphRows();
    if (flagEditText)
        ui->m_lineEditAddEditText2Graph->setFocus(Qt::OtherFocusReason);
}

void MainWindow::on_m_pushButtonAddEditText2Graph_clicked()
{
    // The flag is cleared before the checks. The text is then written into the note of each
    // selected record that is on file, and each file is rewritten at its path with its own status
    // message.
    flagEditText = 0;
    if (mainApp->CurrentRecord() == nullptr || !Permits(Right::Save))
        return;
    const QString text = ui->m_lineEditAddEditText2Graph->text();
    for (int index : mainApp->SelectedIndexes()) {
        LoggerRecord &record = mainApp->loggers[index];
        // Only files opened from disk: a connected logger's own data file is never rewritten.
        if (record.dataValid || record.filePath.isEmpty() || RefusesOutput(record.filePath))
            continue;
        // The lambda runs only for records whose model VisitVxlModel reaches; other records are
        // passed over.
        VisitVxlModel(record, [&](auto &model) {
            model.note = text;
            model.WriteFile(record.filePath);
            ShowStatus(tr("Saved:") + record.filePath, kStatusSeconds);
        });
    }
    ShowGraphRows();
    UpdateGraphs();
}
