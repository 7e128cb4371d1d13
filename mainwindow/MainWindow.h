#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointF>

class CMainApp;
class CPlot;
struct LoggerRecord;
class QMenu;
class QModelIndex;
class QMouseEvent;
class QTreeWidgetItem;
class QProgressBar;
class QTimer;
class Ui_MainWindow;

// The application's top-level window. Work that must not run inside a slot or a
// server reply is requested through the flags below and served by Timer().
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void OpenCommandLineFile(const QString &path);
    void ShowStatus(const QString &text, int seconds);
    void SetProgress(int value, int countdown);
    bool IsCalReportMode() const;
    // The form; include "ui_MainWindow.h" only in .cpp files.
    Ui_MainWindow *Form() const { return ui; }

    CMainApp *mainApp = nullptr;
    // Graph of the selected loggers; null while none is drawn.
    CPlot *plot = nullptr;
    QString commandLineFile;

    quint8 flagPassAsk = 0;
    quint8 flagRefresh = 0;
    quint8 flagAlarmTimes = 0;
    quint8 flagAutoSave = 0;
    quint8 flagConfMax = 0;
    quint8 flagUpdating = 0;
    quint8 flagKeepTree = 0;
    quint8 flagTracerRedraw = 0;
    quint8 flagConfigureAfterCalDates = 0;
    quint8 flagEditText = 0;
    int calDateCountdown = 0;
    int calState = 0;
    int progressCountdown = 0;
    // Logger index and record count the data table was last filled for.
    int lastTableLogger = -1;
    int lastTableCount = -1;

    // Device tree, selection and the views rebuilt from them.
    void UpdateDeviceTree(int index);
    void UpdateSelectedLoggers();
    void PlotSelected(QList<int> *selection, bool rescale);
    void UpdateGraphs();
    void UpdateReportTable(int index);
    void FillReportTable();
    void SaveGraphJpg(const QString &fileName);

    QPoint mousePos;  // last pointer position on the graph
    QPointF pressPos; // pointer offset from the legend corner, in axis-rectangle fractions
    quint8 flagMousePressed = 0; // a legend drag is under way

public slots:
    void Timer();
    void Timer1s();

private slots:
    void on_m_actionDeviceList_toggled(bool checked);
    void on_m_tabWidget_currentChanged(int index);
    void on_m_actionUserGuide_triggered();
    void on_m_actionHelpUJar11_triggered();
    void on_m_actionHelpUJar36_triggered();
    void on_m_actionHelpPendraSu_triggered();
    void on_m_actionHelpPendraMu_triggered();
    void on_m_actionHelpPendraMuTH_triggered();
    void on_m_actionHelpPendraRu_triggered();
    void on_m_actionHelpPendraRuTH_triggered();
    void on_m_actionHelpProductionTab_triggered();
    void on_m_treeWidgetLogger_itemClicked(QTreeWidgetItem *item, int column);
    void on_m_treeWidgetLogger_itemSelectionChanged();
    void on_m_treeWidgetLogger_pressed(const QModelIndex &index);
    void on_m_pushButtonAddEditText2Graph_clicked();

private:
    void TrimForm();
    void CompleteProgress();
    void UpdateRangeStatistics();
    LoggerRecord *CurrentRecord() const;
    void RemoveTab(QWidget *page);

    // Graph widget signals and the graph's context menu.
    void ConnectGraph();
    void on_mousePressSignal(QMouseEvent *event);
    void on_mouseMove(QMouseEvent *event);
    void on_mouseRelease(QMouseEvent *event);
    void on_mouseWheel();
    void on_beforeReplot();
    void on_contextMenuRequest(QPoint pos);
    QMenu *GraphContextMenu();
    QMenu *TreeContextMenu();
    void on_fitToScreen();
    void on_resetZoom();
    void on_showStatistics();
    void on_showLegends();
    void on_showStatisticsTable();
    void ScreenShot();
    void AddEditText2Graph();
    void ShowGraphRows();
    bool HasCurrentPlot() const;
    void RedrawGraph(bool fillStatistics, bool saveSettings);
    void ClearPlot(bool rescale);
    void DrawNewPlot(bool rescale);

    Ui_MainWindow *ui;
    QTimer *timer = nullptr;
    QTimer *timer1s = nullptr;
    QProgressBar *progressBar = nullptr;
};
