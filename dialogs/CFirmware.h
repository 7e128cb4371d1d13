#pragma once

#include "loggers/FirmwareFile.h"
#include "loggers/RecordKey.h"

#include <QDialog>
#include <QElapsedTimer>
#include <memory>

class CMainApp;
class FirmwareWindow;
class QTemporaryDir;
class QTimer;
struct LoggerRecord;

namespace Ui {
class CFirmware;
}

// Upgrades the firmware of one connected logger from a ".hex" or ".vxf" file and keeps its
// configuration: a backup data file in the output folder, the upload, the wait for the logger to
// restart, then the backup written back with a fresh logger PDF. The sequence is a state machine
// stepped by the 100 ms timer and bound to the serial number of the logger it started with.
class CFirmware : public QDialog
{
    Q_OBJECT

public:
    CFirmware(CMainApp *app, FirmwareWindow *window, const LoggerRecord *record);
    ~CFirmware() override;

    // The production's file: the dialog closes by itself when the upgrade is done.
    void SetFirmwareFile(const QString &path);
    void RefreshUi();
    // start: begins at step 1; then runs the step of the current state once.
    void RunUpgrade(bool start);

    CMainApp *app;
    FirmwareWindow *window;
    QTimer *timer;
    QTimer *timer1s;
    bool updating = false;
    FirmwareVersion newVersion;
    QString firmwareFile;
    bool closeWhenDone = false;
    QString backupPath;
    // Steps of the upgrade by their number, the value of state; the progress bar (0..50) shows the
    // number of the step that sets it.
    struct Step
    {
        enum : int
        {
            Idle = 0,
            Start = 1,
            RequestUpgradeMode = 5,
            WaitUntilGone = 6,
            WaitForUpgradeMode = 7,
            Upload = 10,
            WaitForRestart = 15,
            ShowRestart = 20,
            RestoreBackup = 30,
            Reconfigure = 40,
            Finish = 50,
        };
    };
    int state = Step::Idle;
    // How long each wait for the logger may last before the upgrade stops with an error.
    qint64 waitTimeoutMs = 120000;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void Timer();
    void Timer1s();
    void on_m_pushButtonFirmwareFile_clicked();
    void on_m_lineEditNewFirmwareFile_editingFinished();
    void on_m_pushButtonUpgrade_clicked();
    void on_m_pushButtonUpgradeDebug_clicked();

private:
    // Offset of the firmware version letter in the configuration image of the model code.
    static int LetterOffset(quint16 modelCode);
    // The bound logger, found by its record's key; null once its record was removed (a unit read
    // afresh in its place is another record).
    LoggerRecord *LiveRecord() const;
    void Bind(const LoggerRecord *logger);
    // The connected logger the upgrade started with (same model code and serial number).
    LoggerRecord *UpgradedLogger() const;
    // The first connected logger of the upgraded model code, whatever its serial number.
    LoggerRecord *LoggerOfUpgradedModel() const;
    void ReadVersion();
    bool UpgradeAllowed() const;
    // Why the chosen file cannot be used for the layout.
    QString FileProblemText(const FirmwareLayout &layout) const;
    bool FileExists() const;
    void ShowStatus(const QString &text);
    void ShowProgress(int value, const QString &text);
    // Ends the upgrade with an error; the backup stays.
    void Fail(const QString &text);
    void MoveTo(int next);
    // True, after ending the upgrade, when the current wait has lasted too long.
    bool WaitTimedOut();
    // The path of the firmware as a checked image of the upgraded model; empty, after ending the
    // upgrade, when there is none. A converted image lives in folder.
    QString PrepareUpload(std::unique_ptr<QTemporaryDir> &folder);

    void StartUpgrade();
    void RequestUpgradeMode();
    void WaitUntilGone(int next);
    void WaitForUpgradeMode();
    void Upload();
    void WaitForRestart();
    void RestoreBackup();
    void Reconfigure();
    void Finish();

    std::unique_ptr<Ui::CFirmware> ui;
    // The logger the dialog is for: while idle the window's current one, from the upgrade's start
    // the one it started with.
    RecordKey bound;
    quint16 upgradeModel = 0;
    QString upgradeSerial;
    QElapsedTimer waitClock;
};
