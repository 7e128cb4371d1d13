#pragma once

#include "app/ToldText.h"
#include "loggers/ImageField.h"
#include "tabs/AuditLine.h"
#include "tabs/LoggerAct.h"
#include "tabs/ProgressLine.h"
#include "tabs/StatusLine.h"

#include <QObject>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

class CMainApp;
class ConfigTab;
class QAction;
class QWidget;
class TabWindow;
struct LoggerRecord;

// The configuration run: the configuration tab's Configure button and the Logger menu's Program
// Logger write what the act took of the tab into its logger with its own PDF, step by step of
// the logger's model, the logger found again after every step that lets events through.
class ConfigureRun : public QObject
{
    Q_OBJECT

public:
    // The run tells its steps on progress, its start and end on status, and writes its outcome
    // into audit.
    ConfigureRun(CMainApp *hub, TabWindow &routes, ShownLoggerWindow &window, StatusLine &status,
                 AuditLine &audit, ProgressLine &progress, ConfigTab &tab, QAction *programLogger,
                 QObject *parent);

    // Writes the configuration the act took into its logger with its own PDF; false, with
    // "Configuration failed: " and the step on the progress bar, at the first failing step or
    // when the logger has gone. The prepared logger PDF is kept as referencePdf when one is named
    // (the production chain checks the logger's PDF against it later). Before anything is written
    // it asks the Configure right, refuses a timer already past and a configuration whose alarm
    // levels are out of order (Refusal), and, while another run lets events through, refuses and
    // tells it: one run at a time (the hub's configuringLogger). The record it runs for becomes
    // ConfiguredRecord at the start. Its outcome is the audit line "Configure: " or "Configure
    // failed: " with the logger's name.
    bool Run(const LoggerAct &act, const QString &referencePdf = QString());
    // The logger the last run was for, as "Ready" names it, and its record.
    const QString &ConfiguredName() const { return configuredName; }
    const RecordKey &ConfiguredRecord() const { return configured; }
    // The run's record renamed, while it runs or after: the run follows it. A name typed during
    // the run is like any other edit typed then: the run writes what it took, the record keeps the
    // new name for the next run.
    void Rekeyed(const RecordKey &before, const RecordKey &after);
    // The image the last run that succeeded wrote into its logger.
    const QByteArray &WrittenImage() const { return writtenImage; }
    // Why the last run failed, as it told it: refused (one run at a time, a timer past, the alarm
    // levels out of order, AlarmOrder), its logger gone, or the step that failed and why; empty
    // when it wrote its configuration.
    const ToldText &Failure() const { return failure; }

private:
    void ConfigureClicked();
    void ProgramLoggerTriggered();
    // Warns and focuses the tab's start (or stop) time edit when the time is set (valid) and
    // past; false otherwise.
    bool TimerIsPast(const QDateTime &at, bool start, const ToldText &message);
    // The steps of the record's model, run until the first failure; what the logger PDF could
    // not print of the user's texts goes to unprinted.
    struct Step;
    template <typename Model>
    QList<Step> Steps(const LoggerAct &act, LoggerRecord *record, Model *model, const QString &path,
                      const std::shared_ptr<QString> &unprinted);
    static ToldText RunSteps(const QList<Step> &steps);
    // The run's logger, found again by its record (ConfiguredRecord), while its data file, read
    // now as its family reads it, holds a logger of its model under the serial its volume holds
    // (LoggerRecord::volumeSerial); null otherwise: a file put in its place since it was read is
    // not it.
    LoggerRecord *ItsLogger(const QString &dataFile);
    // What the run has seen of the listed record's image while it waits: the image at its last
    // look, and whether anything but its calibration changed since the run took it (typed into
    // the tab).
    struct ListedNews
    {
        QByteArray seen;
        bool typed = false;

        // The listed record's image looked at again: what changed in its calibration since the
        // last look goes into image.
        void Look(LoggerRecord &listed, const QVector<ImageField> &calibration, QByteArray &image);
    };
    // The run failed: the progress bar and the status line say why, and Failure keeps it.
    void ShowFailure(const ToldText &why);

    CMainApp *const mainApp;
    TabWindow &tabWindow;
    ShownLoggerWindow &window;
    StatusLine &statusLine;
    AuditLine &auditLine;
    ProgressLine &progress;
    ConfigTab &configTab;
    QString configuredName;
    RecordKey configured;
    QByteArray writtenImage;
    ToldText failure;
    // The logger of the run going on, as messages name it.
    QString runningName;
};
