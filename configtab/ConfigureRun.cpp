// The configuration run: the checks before it, its steps per model and what it shows of them.
#include "configtab/ConfigureRun.h"

#include "app/AccessRights.h"
#include "app/SavedRecording.h"
#include "app/StatusSeconds.h"
#include "configtab/ConfigTab.h"
#include "dialogs/DialogTitle.h"
#include "hub/CMainApp.h"
#include "loggers/LoggerCommand.h"
#include "loggers/LoggerVolume.h"
#include "loggers/ModelDispatch.h"
#include "loggers/VxlFile.h"
#include "pdf/CPdf.h"
#include "platform/WholeFile.h"
#include "report/AlarmOrder.h"
#include "tabs/TabBase.h"

#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>

namespace {

constexpr int pastMargin = 10;
// How long the status line tells what the logger PDF could not print.
constexpr int kUnprintedSeconds = 20;

// A text of the run told on the screen and kept in the audit trail.
ToldText Told(const char *source)
{
    return ToldText("ConfigureRun", source);
}

// The prepared logger PDF kept as the reference that path names.
bool KeepReference(const QString &prepared, const QString &reference)
{
    QByteArray bytes;
    return WholeFile::ReadBounded(prepared, LoggerVolume::kMostPdfBytes, bytes) &&
           WholeFile::Write(reference, bytes, WholeFile::Access::OwnerOnly);
}

} // namespace

ConfigureRun::ConfigureRun(CMainApp *hub, TabWindow &routes, ShownLoggerWindow &window,
                           StatusLine &status, AuditLine &audit, ProgressLine &progress,
                           ConfigTab &tab, QAction *programLogger, QObject *parent)
    : QObject(parent), mainApp(hub), tabWindow(routes), window(window), statusLine(status),
      auditLine(audit), progress(progress), configTab(tab)
{
    connect(&tab, &ConfigTab::ConfigureAsked, this, &ConfigureRun::ConfigureClicked);
    connect(&tab, &ConfigTab::RecordRekeyed, this, &ConfigureRun::Rekeyed);
    connect(programLogger, &QAction::triggered, this, &ConfigureRun::ProgramLoggerTriggered);
}

// One step of a configuration run: what it is called when it fails, the step, and why it
// failed when the step can tell.
struct ConfigureRun::Step
{
    ToldText name;
    std::function<bool()> run;
    std::function<ToldText()> reason = nullptr;
};

void ConfigureRun::ConfigureClicked()
{
    if (!tabWindow.Permits(Right::Configure))
        return;
    const std::optional<LoggerAct> act = window.TakeShownLogger();
    if (!act)
        return;
    if (!act->startAt.isValid() && act->stopAt.isValid()) {
        QMessageBox question(QMessageBox::Question, DialogTitle(),
                             tr("Be aware that you have chosen Start option(s) that may occur "
                                "after the Auto Stop Time is reached, which ends the recording."),
                             QMessageBox::Ok | QMessageBox::Cancel, window.DialogParent());
        question.setDefaultButton(QMessageBox::Cancel);
        if (question.exec() != QMessageBox::Ok)
            return;
    }
    Run(*act);
}

void ConfigureRun::ProgramLoggerTriggered()
{
    if (const std::optional<LoggerAct> act = window.TakeShownLogger())
        Run(*act);
}

bool ConfigureRun::TimerIsPast(const QDateTime &at, bool start, const ToldText &message)
{
    if (!at.isValid() || at > QDateTime::currentDateTime().addSecs(-pastMargin))
        return false;
    failure = message;
    QMessageBox::warning(window.DialogParent(), DialogTitle(), message.Shown(), QMessageBox::Ok);
    configTab.FocusTime(start);
    return true;
}

bool ConfigureRun::Run(const LoggerAct &act, const QString &referencePdf)
{
    failure = ToldText();
    // Asked while a run lets events through: one run at a time, the one asked is told.
    if (mainApp->configuringLogger) {
        failure = Told(QT_TR_NOOP("%1 was not configured: the configuration of %2 is still "
                                  "running. Configure it again once that has ended."))
                      .Arg(act.name, runningName);
        statusLine.ShowForAction(failure.Shown(), kStatusSeconds);
        return false;
    }
    if (!tabWindow.Permits(Right::Configure)) {
        failure = AccessRights::Of(*mainApp->userStore).ToldRefusal(Right::Configure);
        return false;
    }
    if (TimerIsPast(act.startAt, true, Told(QT_TR_NOOP("The autostart timer is past."))) ||
        TimerIsPast(act.stopAt, false, Told(QT_TR_NOOP("The autostop timer is past."))))
        return false;
    LoggerRecord *found = window.FindAgain(act.record);
    if (found == nullptr) {
        ShowFailure(window.GoneText(act.name));
        return false;
    }
    // An opened file or a new record has no volume to take the configuration.
    if (!found->dataValid) {
        ShowFailure(
            Told(QT_TR_NOOP("%1 is not a connected logger; nothing was written")).Arg(act.name));
        return false;
    }
    // The run lets events through: the poll keeps the record meanwhile. The listed record's image
    // takes the tab's content the act took; what reached the logger since the click stays. The
    // run then works on a model object of its own: what is typed into the tab while it runs goes
    // to the listed record alone, neither into this run's image nor into its logger PDF.
    LoggerRecord record = *found;
    if (ModelImage(record) == nullptr)
        return false;
    *ModelImage(record) = window.ApplyTabEdits(act, *ModelImage(record));
    // Nothing out of order reaches the logger: the levels typed stay in the tab, to be put in
    // order there.
    const ToldText refusal = AlarmOrder::Refusal(record.modelCode, *ModelImage(record),
                                                 mainApp->settings.modeCelsius, QByteArray());
    if (!refusal.IsEmpty()) {
        ShowFailure(refusal);
        return false;
    }
    SeparateModel(record);
    mainApp->configuringLogger = true;
    runningName = act.name;
    // The progress names the logger as its record does, the name the tab gave it.
    configuredName = record.name.isEmpty() ? record.serial : record.name;
    configured = act.record;
    progress.TellOf(configured);
    statusLine.ShowForAction(tr("Configure Logger: ") + configuredName, 4);
    progress.SetProgressText(tr("Configure Logger: ") + configuredName);
    progress.ResetProgress();

    const QString privateFolder = LoggerVolume::TemporaryFolder();
    QTemporaryDir folder(privateFolder + "/configure-XXXXXX");
    const QString path =
        !privateFolder.isEmpty() && folder.isValid() ? folder.path() + "/temp.pdf" : QString();
    ToldText failed;
    const auto unprinted = std::make_shared<QString>();
    VisitVxlModel(record, [&](auto &model) {
        failed = RunSteps(Steps(act, &record, &model, path, unprinted));
    });
    if (failed.IsEmpty() && !referencePdf.isEmpty() && !KeepReference(path, referencePdf))
        failed = Told(QT_TR_NOOP("keeping the logger PDF"));
    mainApp->configuringLogger = false;
    // The audit trail names the configuration once it is written, or says that it failed and why.
    auditLine.AddWhileLoggedIn(failed.IsEmpty() ? "Configure: " + record.name
                                                : "Configure failed: " + record.name + " (" +
                                                      failed.English() + ")");
    if (!failed.IsEmpty()) {
        ShowFailure(failed);
        return false;
    }
    writtenImage = *ModelImage(record);
    // The listed record took the image written, unless something was typed into it meanwhile:
    // it is made whole from it, its readings those its logger keeps now, and told.
    if (LoggerRecord *listed = mainApp->FindRecord(configured))
        RecordWritten(*mainApp, *listed, RecordNews::Written::Recording);
    progress.SetProgress(75, 4);
    if (!unprinted->isEmpty())
        statusLine.ShowForAction(*unprinted, kUnprintedSeconds);
    return true;
}

void ConfigureRun::Rekeyed(const RecordKey &before, const RecordKey &after)
{
    if (configured == before)
        configured = after;
}

LoggerRecord *ConfigureRun::ItsLogger(const QString &dataFile)
{
    LoggerRecord *listed = window.FindAgain(configured);
    SavedRecording onVolume;
    if (listed == nullptr || !ReadSavedRecording(dataFile, mainApp, onVolume) ||
        !listed->VolumeHolds(onVolume))
        return nullptr;
    return listed;
}

void ConfigureRun::ListedNews::Look(LoggerRecord &listed, const QVector<ImageField> &calibration,
                                    QByteArray &image)
{
    const QByteArray *now = ModelImage(listed);
    if (now == nullptr)
        return;
    QByteArray rest = *now;
    for (const ImageField &field : calibration) {
        const QByteArray value = now->mid(field.offset, field.size);
        if (value != seen.mid(field.offset, field.size))
            image.replace(field.offset, value.size(), value);
        rest.replace(field.offset, field.size, seen.mid(field.offset, field.size));
    }
    typed = typed || rest != seen;
    seen = *now;
}

void ConfigureRun::ShowFailure(const ToldText &why)
{
    failure = why;
    progress.ShowFailure(tr("Configuration failed: ") + why.Shown());
    statusLine.ShowForAction(tr("Configuration failed: ") + why.Shown(), 10);
}

ToldText ConfigureRun::RunSteps(const QList<Step> &steps)
{
    for (const Step &step : steps) {
        if (step.run())
            continue;
        const ToldText reason = step.reason ? step.reason() : ToldText();
        return reason.IsEmpty() ? step.name : step.name + ToldText::Plain(": ") + reason;
    }
    return ToldText();
}

template <typename Model>
QList<ConfigureRun::Step> ConfigureRun::Steps(const LoggerAct &act, LoggerRecord *record,
                                              Model *model, const QString &path,
                                              const std::shared_ptr<QString> &unprinted)
{
    constexpr bool tak = Model::Description().tak;
    const QString dataFile = model->dataFilePath;
    // Events go through at every step of progress: the logger must still be there after each,
    // its data file still holding it. What reached its record's calibration meanwhile joins the
    // image written; what was typed into the tab waits in the record for the next run.
    const QVector<ImageField> calibration = CalibrationFieldsOf(*model);
    const auto news = std::make_shared<ListedNews>(ListedNews{model->image});
    const Step stillThere{window.GoneText(act.name), [this, dataFile, calibration, news, model] {
                              LoggerRecord *listed = ItsLogger(dataFile);
                              if (listed != nullptr)
                                  news->Look(*listed, calibration, model->image);
                              return listed != nullptr;
                          }};
    auto progressTo = [this, stillThere](int value) {
        return Step{stillThere.name, [this, value, stillThere] {
                        progress.SetProgress(value, 0);
                        return stillThere.run();
                    }};
    };
    const auto prepared = std::make_shared<ToldText>();
    QList<Step> steps{
        stillThere,
        {ToldText(),
         [model] {
             model->PrepareConfiguration();
             return true;
         }},
        progressTo(25),
        {Told(QT_TR_NOOP("writing the logger PDF")),
         [this, record, path, unprinted] {
             CPdf pdf(mainApp);
             const bool written = !path.isEmpty() && pdf.CreateLoggerPdf(record, path).isEmpty();
             *unprinted = written ? pdf.UnprintedNote() : QString();
             return written;
         }},
        {Told(QT_TR_NOOP("reading the logger PDF")),
         [model, path] { return model->SetPdfFile(path) > 0; }},
        {Told(QT_TR_NOOP("preparing the logger PDF")),
         [model, path, prepared] {
             *prepared = model->PatchPdf(path);
             return prepared->IsEmpty();
         },
         [prepared] { return *prepared; }},
        {Told(QT_TR_NOOP("reading the logger PDF")),
         [model, path] { return model->SetPdfFile(path) > 0; }},
        {ToldText(),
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
        return tak || QDir(folder).exists()
                   ? ToldText()
                   : Told(QT_TR_NOOP("the logger's volume has no folder %1"))
                         .Arg(QDir::toNativeSeparators(folder));
    };
    const Step setClock{Told(QT_TR_NOOP("setting the clock")),
                        [model, record] { return model->SetClock(record); }, missingCommandFolder};
    const Step writeImage{Told(QT_TR_NOOP("writing the configuration")),
                          [model, dataFile] { return model->WriteConfig(dataFile); }};
    const Step copyPdf{Told(QT_TR_NOOP("copying the logger PDF")),
                       [dataFile, path] { return Model::CopyPdfToLogger(path, dataFile); }};
    // The image and the PDF wait beside the logger's files until the clock is set, then replace
    // them together: a failure leaves the logger's files as they were.
    const auto held = std::make_shared<HeldVolumeWrites>(dataFile);
    steps << Step{ToldText(), [held] {
                      held->Hold();
                      return true;
                  }};
    if (Model::Description().imageBeforePdf)
        steps << writeImage << progressTo(50) << copyPdf;
    else
        steps << progressTo(50) << copyPdf << writeImage;
    steps << Step{ToldText(),
                  [held] {
                      held->Release();
                      return true;
                  }}
          << setClock
          << Step{Told(QT_TR_NOOP("writing the configuration")), [held] { return held->Commit(); }};
    // The volume holds the serial written from now on, whatever the record is called.
    steps << Step{ToldText(), [this, model] {
                      if (LoggerRecord *listed = window.FindAgain(configured))
                          listed->volumeSerial = Model::Description().FileSerial(model->image);
                      return true;
                  }};
    if constexpr (!tak) {
        steps << Step{Told(QT_TR_NOOP("sending the logger commands")),
                      [model, record] {
                          return model->SendSystemCommand(record, LoggerCommand::oTubConfigured) &&
                                 model->SendSystemCommand(record, LoggerCommand::oTubUpgradeOff);
                      },
                      missingCommandFolder};
    } else if (act.turnOff) {
        steps << Step{Told(QT_TR_NOOP("turning the logger off")),
                      [model, record] { return model->TurnOffLogger(record); }};
    }
    // The listed record takes the run's model object, with the image written, unless something
    // was typed into it meanwhile: that stays in it, to be written by the next run.
    steps << Step{ToldText(), [this, record, calibration, news, model] {
                      LoggerRecord *listed = window.FindAgain(configured);
                      if (listed == nullptr)
                          return true;
                      news->Look(*listed, calibration, model->image);
                      if (!news->typed) {
                          TakeModelOf(*listed, *record);
                      }
                      return true;
                  }};
    return steps;
}
