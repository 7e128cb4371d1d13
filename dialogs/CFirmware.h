#pragma once

#include "app/SavedRecording.h"
#include "loggers/FirmwareFile.h"
#include "loggers/RecordKey.h"

#include <QDialog>
#include <QElapsedTimer>
#include <functional>
#include <memory>

class AuditLine;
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
// stepped by the 100 ms timer; it keeps the file and version it started with. The dialog stays
// with the record it was opened for; across the logger's restarts it takes back only the unit read
// from the data file the upgrade wrote to that proves to be the logger by what it can be expected
// to hold there (CarriesMark): in its upgrade mode the image the upgrade wrote, after the new
// firmware what the unit is, its model, serial and own calibration. Every step and every wait asks
// that of its unit through one function, ProvenUnit. A unit that proves to be another, a twin of
// the same serial included, gets nothing, and is named. What is written back is the backup as it
// was written, kept in memory: the file is the user's copy against a crash, and goes at the end
// only while it still holds those bytes and was written back to the unit proven.
class CFirmware : public QDialog
{
    Q_OBJECT

public:
    // The upgrade's end is written into audit.
    CFirmware(CMainApp *app, FirmwareWindow *window, AuditLine &audit, const LoggerRecord *record);
    ~CFirmware() override;

    // The production's file: the dialog closes by itself when the upgrade is done.
    void SetFirmwareFile(const QString &path);
    void RefreshUi();
    // start: begins at step 1; then runs the step of the current state once.
    void RunUpgrade(bool start);

    CMainApp *app;
    FirmwareWindow *window;
    AuditLine &auditLine;
    QTimer *timer;
    QTimer *timer1s;
    bool updating = false;
    FirmwareVersion newVersion;
    QString firmwareFile;
    bool closeWhenDone = false;
    QString backupPath;
    // What the logger PDF written back could not print of the user's texts, told with the end.
    QString unprintedNote;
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
    // Closed while the upgrade runs: the upgrade ends there, failed.
    void done(int result) override;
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
    // The one proof every step and every wait of the upgrade asks of the unit it may act on.
    // While the upgrade waits for the logger back from a restart: the unit read again from the
    // data file the upgrade wrote to, only while it carries the whole mark (CarriesMark). Else the
    // bound logger, found by its record's key while it stays read: null once its record was
    // removed, its data file is gone or its volume was replaced (a unit read afresh in its place
    // is another record).
    LoggerRecord *ProvenUnit() const;
    // Whether the upgrade waits for its logger back from a restart (steps 7 and 30).
    bool AwaitsReturn() const;
    void Bind(const LoggerRecord *logger);
    // The record the upgrade restarted, read again from the data file the upgrade wrote to;
    // null while none is listed there. Whether it is the logger is ProvenUnit's to say.
    LoggerRecord *ReturnedLogger() const;
    // Whether logger is the upgraded unit back from its restart, by what it can be expected to
    // hold there. In its upgrade mode (step 7): its model and serial, exactly the recording the
    // upgrade left, and the image the upgrade wrote but for what the unit writes itself. After
    // the new firmware (step 30), which may reset its settings and clear its recording: its model
    // and serial, its own calibration and sensor identifier, and the recording left where it
    // still holds one.
    bool CarriesMark(LoggerRecord &logger) const;
    // Whether the logger is of the upgraded model and has its serial number.
    bool HasUpgradeSerial(const LoggerRecord &logger) const;
    // Whether logger holds the recording the upgrade left on the unit: in its upgrade mode
    // exactly that; after the new firmware, when both hold readings, that recording as its
    // beginning (a logger left recording goes on).
    bool HoldsLeftRecording(LoggerRecord &logger) const;
    // Whether the unit's data file, as read, holds the image the upgrade wrote with its request
    // in every byte but those the unit writes itself (StateFieldsOf).
    bool HoldsImageWritten(LoggerRecord &logger) const;
    // Whether the unit's data file, as read, holds the calibration and the sensor identifier the
    // upgrade left on the unit (UnitFieldsOf).
    bool HoldsUnitFields(LoggerRecord &logger) const;
    // The first name in the output folder, the serial's and then its copies', that holds
    // nothing; empty when all are taken.
    QString FreeBackupPath() const;
    // Writes the backup of the model's image into the output folder and keeps its bytes.
    template <typename Model> bool WriteBackup(Model &model, const QByteArray &backup);
    // The configuration of the backup, as it was written, into the model's image.
    template <typename Model> bool ReadBackup(Model &model) const;
    // While a restart is awaited: the data file the poll reads for the upgraded family, whatever
    // else of the family is connected; else what the poll was told before the dialog opened.
    QString AwaitedDataFile(quint16 modelCode) const;
    // Waits for the upgraded logger back from its restart; true once the bound record is that
    // unit. A unit read in its place without the mark ends the upgrade.
    bool TakeBackReturned();
    // Names, while the upgrade waits, a unit of the logger's model and serial on another volume:
    // it is not the logger, and it gets nothing.
    void NameOtherUnit();
    // Sets (on) or takes back the upgrade request on the logger: its configuration reset and
    // written with the request bit; the record keeps its image when the write fails.
    bool WriteUpgradeRequest(LoggerRecord &logger, bool on);
    // Ends a failed upload; the request the upgrade wrote is taken back.
    void FailUpload(const QString &text, const char *cause);
    QString GoneText() const;
    // "%d.%02d" and the letter of a file's version; empty for none (major 0).
    static QString VersionText(const FirmwareVersion &version);
    void ReadVersion();
    bool UpgradeAllowed() const;
    // Why the chosen file cannot be used: problem, and found, what stood at its path.
    QString FileProblemText(FirmwareProblem problem, WholeFile::Reading found) const;
    bool FileExists() const;
    void ShowStatus(const QString &text);
    void ShowProgress(int value, const QString &text);
    // Ends the upgrade with an error, text shown and cause (English) in the audit trail; the
    // backup stays.
    void Fail(const QString &text, const char *cause);
    // Once an upgrade has begun to act (its backup is being written), the one line of the audit
    // trail that tells how it ended: done (cause null) or failed and why.
    void AuditEnd(const char *cause);
    void MoveTo(int next);
    // True, after ending the upgrade, when the current wait has lasted too long.
    bool WaitTimedOut();
    // The path of a private copy of the firmware image the upgrade took as it started, living in
    // folder; empty, after ending the upgrade, when there is none.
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
    // The logger the dialog is for: the record it was opened for, and during an upgrade the unit
    // taken back after each restart; with its name for messages.
    RecordKey bound;
    QString boundName;
    quint16 upgradeModel = 0;
    QString upgradeSerial;
    // The data file the upgrade writes to, and whether it wrote the upgrade request there.
    QString upgradeDataFile;
    bool requestWritten = false;
    // The recording and the configuration image on the unit as the upgrade left it: the image it
    // wrote with the request, else the unit's own as the upgrade started.
    SavedRecording leftRecording;
    QByteArray leftConfiguration;
    // The backup file's bytes as written.
    QByteArray backupBytes;
    // The firmware image of the chosen file as read when the upgrade started (a ".hex" file
    // converted), with its version newVersion: what is uploaded.
    QByteArray upgradeImage;
    // The logger's serial and the firmware file's name, for the audit line the upgrade owes.
    QString auditSubject;
    bool auditPending = false;
    // The status line tells why the last upgrade failed, until a file is chosen again.
    bool failureShown = false;
    // What the poll was told of awaited restarts before the dialog opened.
    std::function<QString(quint16)> earlierAwaited;
    QElapsedTimer waitClock;
};
