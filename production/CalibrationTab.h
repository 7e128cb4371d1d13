#pragma once

#include "app/ServerRequests.h"
#include "tabs/LoggerAct.h"
#include "tabs/StatusLine.h"
#include "tabs/TabBase.h"

#include <functional>
#include <optional>

class CMainApp;
class CalibrationWriter;
class ConfigureRun;
class QTableWidgetItem;
class SaveActs;
class Ui_CalibrationTab;
struct CalibrationRecord;
struct LoggerRecord;

// Where the get, set and configure sequence stands.
enum class CalibrationStep
{
    // No sequence runs.
    Idle,
    // The logger is taken: its calibration is asked for at the window's next tick.
    Asking,
    // The calibration is awaited from the server or the logger's image.
    Awaiting,
};

// The calibration tab: the points of the calibration record, calibration files, clearing a
// logger's calibration, the report settings and the merge of recordings. What writes to a logger
// passes the access gate and finds the logger again (window); the calibration goes into its image
// through the calibration routes (CalibrationActs), handed once they are made, and the logger is
// configured by the configuration run.
class CalibrationTab : public TabBase
{
    Q_OBJECT

public:
    // What the tab works with besides the window: the configuration run, the refusal of an output
    // folder (SaveActs) and the status line where its acts tell what came of them.
    struct Parts
    {
        ConfigureRun &configure;
        SaveActs &save;
        StatusLine &status;
    };

    CalibrationTab(CMainApp *hub, TabWindow &routes, ShownLoggerWindow &window, const Parts &parts,
                   QWidget *parent);
    // The calibration routes, which are made with this tab; handed once, before the tab is shown.
    void WriteCalibrationWith(CalibrationWriter &writer);
    ~CalibrationTab() override;

    // The form; include "ui_CalibrationTab.h" only in .cpp files.
    Ui_CalibrationTab *Form() const { return ui; }
    // The widgets the access table gates, each with the right it needs.
    QList<GatedWidget> GatedWidgets() override;

    // The page as the settings hold it, whichever record is current; the report's logger lists
    // as a record of a family with a humidity channel fills them; with no record, what the page
    // kept of the logger shown before is forgotten.
    void ShowRecord(LoggerRecord *record) override;
    // Whether the PDF report mode is on.
    bool ReportMode() const;
    // The Set button no longer stands for what the logger holds.
    void ReleaseSet();

    // An oTub's image into the tab's record, or the request for a Tak logger's calibration file
    // with what its reply is to do; the request's ticket, 0 when none was sent.
    quint64 GetFromServer(LoggerRecord *record, ServerRequests::FollowUps followUps = {});
    // The tab's record into the current logger; false when it is refused.
    bool SetCalibrationToLogger();
    // The tab's record, which takes the tab's dates.
    const CalibrationRecord &RecordWithTabDates();
    // A chosen calibration file into the tab's record; false when the dialog was cancelled.
    bool OpenFile(const QString &folder);

    // One step of get, set and configure, served at the window's tick.
    void ServeSequence();
    CalibrationStep SequenceStep() const { return step; }

signals:
    // The tab turned to or from its PDF report page: the device tree shows which loggers the
    // report takes.
    void ReportModeChanged();

private slots:
    void on_m_lineEditCalId_editingFinished();
    void on_m_spinBoxCalNbPoints_valueChanged(int value);
    void on_m_tableWidgetCal_itemChanged(QTableWidgetItem *item);
    void on_m_pushButtonCalMatch_clicked();
    void on_m_pushButtonCalSet_clicked();
    void on_m_pushButtonCalGetSetConf_clicked();
    void on_m_pushButtonCalSave_clicked();
    void on_m_pushButtonCalOpen_clicked();
    void on_m_pushButtonCalClear_clicked();
    void on_m_tabWidgetCalibration_currentChanged(int index);
    void on_m_pushButtonCalReportLoggerPath_clicked();
    void on_m_pushButtonCalReportPdfPath_clicked();
    void on_m_pushButtonCalReportRefFile_clicked();
    void on_m_pushButtonCalReportRefFileHum_clicked();
    void on_m_lineEditCalReportLoggerPath_editingFinished();
    void on_m_lineEditCalReportPdfPath_editingFinished();
    void on_m_lineEditCalReportRefFile_editingFinished();
    void on_m_lineEditCalReportRefFileHum_editingFinished();
    void on_m_lineEditCalReportStability_editingFinished();
    void on_m_lineEditCalReportStabilityHum_editingFinished();
    void on_m_lineEditCalReportAccuracy_editingFinished();
    void on_m_lineEditCalReportAccuracyHum_editingFinished();
    void on_m_lineEditCalReportNbPoints_editingFinished();
    void on_m_lineEditCalReportNbPointsHum_editingFinished();
    void on_m_pushButtonCalRepCalculate_clicked();
    void on_m_pushButtonCalMerge_clicked();

private:
    // What the page kept of the logger that was shown.
    void ForgetLogger();
    // The report's lists the shown logger's family fills: temperature, humidity.
    void ShowReportLists(const std::pair<bool, bool> &lists);
    // The hub whose settings and records the tab shows.
    CMainApp *const mainApp;
    // The page as the settings hold it.
    void ShowSettings();
    // A calibration file from the server that the user asked to see, into the tab's record;
    // nothing when its logger has gone since, which the window tells.
    void ShowArrivedFile(const RecordKey &key, const CalibrationRecord &calibration,
                         ServerRequests::FollowUps followUps);
    void ShowRecordDates();
    void StoreReportText(QString &field, const QString &value);
    void StoreReportField(QString &field, const QString &value);
    void StoreReportNumber(const std::function<void()> &store);
    void AskSequenceCalibration();
    void EndSequence(const CalibrationRecord &calibration);
    // The status line says that the sequence's logger has gone and nothing was written to it.
    void SaySequenceGone();
    void ShowReportFields();
    void ShowMergeFolders();

    ShownLoggerWindow &window;
    const Parts parts;
    CalibrationWriter *calibrationWriter = nullptr;
    Ui_CalibrationTab *ui;
    // Set while the page fills its own widgets: what they signal then is no user's change.
    bool showing = false;
    CalibrationStep step = CalibrationStep::Idle;
    // The sequence's logger and the configuration tab's content as the button was clicked, and
    // the ticket of its request (0 when the calibration came from the logger's image).
    std::optional<LoggerAct> sequenceAct;
    quint64 sequenceRequest = 0;
    // The merge: recording file names paired by index, reference files, results.
    QStringList mergeTempFiles;
    QStringList mergeHumFiles;
    QString mergeTempRef;
    QString mergeHumRef;
    QStringList mergeFiles;
    QList<bool> mergeStatus;
};
