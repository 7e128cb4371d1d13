#pragma once

#include <QMainWindow>

class CMainApp;
class CPlot;
struct LoggerRecord;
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

private:
    void TrimForm();
    void CompleteProgress();
    void UpdateRangeStatistics();
    LoggerRecord *CurrentRecord() const;
    void RemoveTab(QWidget *page);

    Ui_MainWindow *ui;
    QTimer *timer = nullptr;
    QTimer *timer1s = nullptr;
    QProgressBar *progressBar = nullptr;
};
