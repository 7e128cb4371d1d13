/*
 * Runs the configuration of the logger shown in the window. It builds an ordered list of steps for
 * the logger's model, runs them until one fails, and reports the outcome on the progress bar and
 * status line. Each step is a failure name, an action returning true on success, and optionally a
 * reason. Between steps, events are let through, so the logger is looked up again by key at each
 * progress step. `configuringLogger` is set for the whole run so that a second run cannot start
 * inside it.
 */
#include "mainwindow/MainWindow.h"

#include "app/AccessRights.h"
#include "dialogs/DialogTitle.h"
#include "hub/CMainApp.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerCommand.h"
#include "loggers/LoggerVolume.h"
#include "loggers/ModelDispatch.h"
#include "loggers/VxlFile.h"
#include "loggers/form/ConfigTab.h"
#include "mainwindow/StatusProgress.h"
#include "pdf/CPdf.h"
#include "platform/WholeFile.h"
#include "report/LoggerName.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <memory>

namespace {

// Grace in seconds before a timer counts as past: a start 5 seconds ago still passes, one 15
// seconds ago is refused.
constexpr int pastMargin = 10;
// Seconds the status line keeps a message saying the calibration follow-up configured nothing.
constexpr int kNotConfiguredSeconds = 10;
// How long the status line tells what the logger PDF could not print.
constexpr int kUnprintedSeconds = 20;

// The prepared logger PDF kept as the reference that path names.
bool KeepReference(const QString &prepared, const QString &reference)
{
    // Copies the whole prepared file; false if either the read or the owner-only write fails, so
    // an empty `prepared` path fails here.
    QByteArray bytes;
    return WholeFile::Read(prepared, bytes) &&
           WholeFile::Write(reference, bytes, WholeFile::Access::OwnerOnly);
}

} // namespace

// One step of a configuration run: what it is called when it fails, the step, and why it
// failed when the step can tell.
struct MainWindow::ConfigureStep
{
    // The text reported on failure; an empty name is used only by steps whose action returns true.
    QString name;
    std::function<bool()> run;
    // Left null when the step cannot explain its failure; `RunConfigureSteps` then reports the
    // name alone.
    std::function<QString()> reason = nullptr;
};

void MainWindow::on_m_pushButtonConfigureLogger_clicked()
{
    if (!Permits(Right::Configure))
        return;
    const std::optional<LoggerAct> act = TakeShownLogger();
    if (!act)
        return;
    // Asks only when no start timer is set but a stop time is, and Cancel is the default so that
    // Enter does not go ahead.
    if (!act->startAt.isValid() && act->stopAt.isValid()) {
        QMessageBox question(QMessageBox::Question, DialogTitle(),
                             tr("Be aware that you have chosen Start option(s) that may occur "
                                "after the Auto Stop Time is reached, which ends the recording."),
                             QMessageBox::Ok | QMessageBox::Cancel, this);
        question.setDefaultButton(QMessageBox::Cancel);
        if (question.exec() != QMessageBox::Ok)
            return;
    }
    ConfigureLogger(*act);
}

void MainWindow::on_m_actionProgramLogger_triggered()
{
    if (const std::optional<LoggerAct> act = TakeShownLogger())
        ConfigureLogger(*act);
}

bool MainWindow::TimerIsPast(const QDateTime &at, QDateTimeEdit *edit, const QString &message)
{
    // An invalid time means no timer and is never past; a valid one is past once it is older than
    // now minus `pastMargin`.
    if (!at.isValid() || at > QDateTime::currentDateTime().addSecs(-pastMargin))
        return false;
    QMessageBox::warning(this, DialogTitle(), message, QMessageBox::Ok);
    // Puts the cursor on the offending time so the user can correct it straight away.
    edit->setFocus();
    return true;
}

bool MainWindow::ConfigureLogger(const LoggerAct &act, const QString &referencePdf)
{
    // The `configuringLogger` test refuses a nested run, which `processEvents` and the progress
    // steps could otherwise start. The timers are checked before anything is changed.
    if (mainApp->configuringLogger || !Permits(Right::Configure) ||
        TimerIsPast(act.startAt, configUi->m_dateTimeEditConfStartTime,
                    tr("The autostart timer is past.")) ||
        TimerIsPast(act.stopAt, configUi->m_dateTimeEditConfStopTime,
                    tr("The autostop timer is past.")))
        return false;
    LoggerRecord *found = FindAgain(act);
    if (found == nullptr) {
        ShowConfigureFailure(GoneText(act));
        return false;
    }
    // The run lets events through: the poll keeps the record meanwhile, and the copy shares its
    // model object, whose image takes the tab's content the act took; what reached the logger
    // since the click stays.
    LoggerRecord record = *found;
    QByteArray *image = ModelImage(record);
    // Refuses without a message when the record has `tor` set or its model has no image.
    if (record.tor || image == nullptr)
        return false;
    *image = ApplyTabEdits(act, *image);
    mainApp->configuringLogger = true;
    // The progress names the logger as its record does, the name the tab gave it.
    configuredName = record.name.isEmpty() ? record.serial : record.name;
    ShowStatus(tr("Configure Logger: ") + configuredName, 4);
    SetProgressText(tr("Configure Logger: ") + configuredName);
    progressBar->setStyleSheet(QString());
    progressBar->setValue(0);
    progressCountdown = 0;
    // Repaints the reset bar and status before the slow steps begin.
    QCoreApplication::processEvents();
    AuditUserAction("Configure: " + record.name);

    const QString privateFolder = LoggerVolume::TemporaryFolder();
    QTemporaryDir folder(privateFolder + "/configure-XXXXXX");
    // An empty path makes the "writing the logger PDF" step fail. The temporary folder is removed
    // when `folder` goes out of scope, so the PDF is only usable inside this function.
    const QString path =
        !privateFolder.isEmpty() && folder.isValid() ? folder.path() + "/temp.pdf" : QString();
    QString failure;
    // Shared so that the step lambdas, which are copied into the list, can hand back the note
    // after the run.
    const auto unprinted = std::make_shared<QString>();
    VisitVxlModel(record, [&](auto &model) {
        failure = RunConfigureSteps(ConfigureSteps(act, &record, &model, path, unprinted));
    });
    // The reference copy is taken only after every step has passed and while the temporary folder
    // still exists.
    if (failure.isEmpty() && !referencePdf.isEmpty() && !KeepReference(path, referencePdf))
        failure = tr("keeping the logger PDF");
    // Cleared before the failure is shown, so a failed run does not block the next one.
    mainApp->configuringLogger = false;
    if (!failure.isEmpty()) {
        ShowConfigureFailure(failure);
        return false;
    }
    SetProgress(75, 4);
    if (!unprinted->isEmpty())
        ShowStatus(*unprinted, kUnprintedSeconds);
    return true;
}

void MainWindow::ShowConfigureFailure(const QString &failure)
{
    // Keeps the bar partly filled on failure: 0 becomes 1 and 100 becomes 99, so it reads as
    // neither untouched nor done.
    SetProgress(qBound(1, progressBar->value(), 99), 0);
    SetProgressText(tr("Configuration failed: ") + failure);
    ShowStatus(tr("Configuration failed: ") + failure, 10);
}

QString MainWindow::RunConfigureSteps(const QList<ConfigureStep> &steps)
{
    for (const ConfigureStep &step : steps) {
        // Steps run strictly in list order, and the first failure stops the rest.
        if (step.run())
            continue;
        const QString reason = step.reason ? step.reason() : QString();
        // For example, a clock step that fails on a volume without a command folder reads "setting
        // the clock: the logger's volume has no folder X"; an empty result means every step
        // passed.
        return reason.isEmpty() ? step.name : step.name + ": " + reason;
    }
    return QString();
}

template <typename Model>
QList<MainWindow::ConfigureStep>
MainWindow::ConfigureSteps(const LoggerAct &act, LoggerRecord *record, Model *model,
                           const QString &path, const std::shared_ptr<QString> &unprinted)
{
    // Tak models take no command files, so the command-folder check and the oTub commands are left
    // out for them at compile time.
    constexpr bool tak = Model::Description().tak;
    const QString dataFile = model->dataFilePath;
    // Events go through at every step of progress: the logger must still be there after each.
    const ConfigureStep stillThere{GoneText(act),
                                   [this, act] { return FindAgain(act) != nullptr; }};
    // Each progress step moves the bar and then fails under the logger's gone text if the logger
    // can no longer be found.
    auto progress = [this, stillThere](int value) {
        return ConfigureStep{stillThere.name, [this, value, stillThere] {
                                 SetProgress(value, 0);
                                 return stillThere.run();
                             }};
    };
    const auto prepared = std::make_shared<QString>();
    QList<ConfigureStep> steps{
        stillThere,
        {QString(),
         [model] {
             model->PrepareConfiguration();
             return true;
         }},
        progress(25),
        {tr("writing the logger PDF"),
         [this, record, path, unprinted] {
             CPdf pdf(mainApp);
             // An empty string from `CreateLoggerPdf` means success.
             const bool written = !path.isEmpty() && pdf.CreateLoggerPdf(record, path).isEmpty();
             *unprinted = written ? pdf.UnprintedNote() : QString();
             return written;
         }},
        {tr("reading the logger PDF"), [model, path] { return model->SetPdfFile(path) > 0; }},
        {tr("preparing the logger PDF"),
         [model, path, prepared] {
             *prepared = model->PatchPdf(path);
             // `PatchPdf` returns an empty text on success; otherwise that text becomes the step's
             // reason.
             return prepared->isEmpty();
         },
         [prepared] { return *prepared; }},
        {tr("reading the logger PDF"), [model, path] { return model->SetPdfFile(path) > 0; }},
        {QString(),
         [this, model, record] {
             model->ResetConfig(record);
             model->SetOptionBits(mainApp->settings);
             return true;
         }},
    };
    // The oTub takes its commands in the SYSTEM folder of its volume.
    const auto missingCommandFolder = [this, record] {
        const QString folder =
            QFileInfo(LoggerCommand::SystemCommandFilePath(record->filePath)).absolutePath();
        // Gives a reason only when a non-Tak logger's volume lacks the folder of its system
        // command file.
        return tak || QDir(folder).exists() ? QString()
                                            : tr("the logger's volume has no folder %1")
                                                  .arg(QDir::toNativeSeparators(folder));
    };
    const ConfigureStep setClock{tr("setting the clock"),
                                 [model, record] { return model->SetClock(record); },
                                 missingCommandFolder};
    const ConfigureStep writeImage{tr("writing the configuration"),
                                   [model, dataFile] { return model->WriteConfig(dataFile); }};
    const ConfigureStep copyPdf{tr("copying the logger PDF"), [dataFile, path] {
                                    return Model::CopyPdfToLogger(path, dataFile);
                                }};
    // The image and the PDF wait beside the logger's files until the clock is set, then replace
    // them together: a failure leaves the logger's files as they were.
    const auto held = std::make_shared<HeldVolumeWrites>(dataFile);
    // Writes made after `Hold` are held back by `held` until `Commit`. Release comes before the
    // clock is set, and Commit comes after it.
    steps << ConfigureStep{QString(), [held] {
                               held->Hold();
                               return true;
                           }};
    // Models differ in whether the image or the PDF is written first. With `imageBeforePdf` the
    // order is Hold, image, 50%, PDF, Release, clock, Commit.
    if (Model::Description().imageBeforePdf)
        steps << writeImage << progress(50) << copyPdf;
    else
        steps << progress(50) << copyPdf << writeImage;
    steps << ConfigureStep{QString(),
                           [held] {
                               held->Release();
                               return true;
                           }}
          << setClock
          << ConfigureStep{tr("writing the configuration"), [held] { return held->Commit(); }};
    // Non-Tak loggers get two system commands after the commit. A Tak logger is turned off only
    // when the act asks for it.
    if constexpr (!tak) {
        steps << ConfigureStep{
            tr("sending the logger commands"),
            [model, record] {
                return model->SendSystemCommand(record, LoggerCommand::oTubConfigured) &&
                       model->SendSystemCommand(record, LoggerCommand::oTubUpgradeOff);
            },
            missingCommandFolder};
    } else if (act.turnOff) {
        steps << ConfigureStep{tr("turning the logger off"),
                               [model, record] { return model->TurnOffLogger(record); }};
    }
    return steps;
}

void MainWindow::SetCalibrationDates(const RecordKey &key, const QDate &calibrated,
                                     const QDate &due, ServerRequests::FollowUps followUps)
{
    // A logger that cannot be configured is reported only when a configuration was requested after
    // the dates; otherwise the dates are dropped silently.
    const bool configure = followUps & ServerRequests::ConfigureAfterDates;
    LoggerRecord *record = mainApp->FindRecord(key);
    if (record == nullptr) {
        if (configure)
            ShowStatus(GoneText(key.logger.serial), kNotConfiguredSeconds);
        return;
    }
    // The dates go to the configuration tab only when it shows this very record, since the
    // configuration reads from that tab.
    if (record != FormRecord()) {
        if (configure)
            ShowNotConfigured(LoggerName(*record));
        return;
    }
    configTab->ShowCertificateDates(calibrated, due, followUps & ServerRequests::ShowDates);
    if (configure)
        if (const std::optional<LoggerAct> act = TakeShownLogger())
            ConfigureLogger(*act);
}

void MainWindow::ShowNotConfigured(const QString &name)
{
    ShowStatus(tr("%1 is not the logger shown: nothing was configured.").arg(name),
               kNotConfiguredSeconds);
}
