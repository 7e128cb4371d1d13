#include "files/OpenActs.h"

#include "app/AccessRights.h"
#include "app/CFile.h"
#include "app/ReadingText.h"
#include "dialogs/DialogTitle.h"
#include "dialogs/QtDialogs.h"
#include "files/OpenActsWindow.h"
#include "hub/CMainApp.h"
#include "loggers/CoTub.h"
#include "loggers/Families.h"
#include "loggers/ModelDispatch.h"
#include "loggers/ShortDataFile.h"
#include "tabs/FollowUps.h"
#include "tabs/RightsGate.h"
#include "tabs/TabBase.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>

namespace {

const char *const dataFileSuffix = ".vxl";
constexpr int statusSeconds = 10;

template <typename Model> void NewImage(Model &model, const QString &modelId)
{
    model.NewFile(modelId);
}

void NewImage(CTakLcd &model, const QString &)
{
    model.NewFile();
}

void NewImage(CoTub &model, const QString &)
{
    model.NewFile();
}

bool IsDataFile(const QString &path)
{
    return path.mid(path.lastIndexOf('/') + 1).right(4).toLower() == dataFileSuffix;
}

} // namespace

OpenActs::OpenActs(CMainApp *hub, RightsGate &gate, OpenActsWindow &window, StatusLine &status,
                   const OpenActions &actions, QWidget *parent)
    : QObject(parent), mainApp(hub), rightsGate(gate), openWindow(window), statusLine(status),
      actions(actions), dialogParent(parent)
{
    connect(actions.open, &QAction::triggered, this, &OpenActs::Open);
    connect(actions.loadTemplate, &QAction::triggered, this, &OpenActs::LoadTemplate);
    connect(actions.closeFile, &QAction::triggered, this, &OpenActs::CloseCurrentFile);
    connect(actions.closeAll, &QAction::triggered, this, [this] {
        if (rightsGate.Permits(Right::Open))
            CloseAllFiles();
    });
    ConnectNewActions(actions.news);
}

// File > New makes no Tor file: its entry is not connected.
void OpenActs::ConnectNewActions(const NewActions &news)
{
    const struct
    {
        QAction *action;
        quint16 modelCode;
        const char *modelId;
    } models[] = {
        {news.oTub, CoTub::modelCode, ""},
        {news.takLcdMuEL, CTakLcdMu::modelCode, "TakLcdMuEL"},
        {news.takLcdMuE, CTakLcdMu::modelCode, "TakLcdMuE"},
        {news.takLcdMuH, CTakLcdMu::modelCode, "TakLcdMuH"},
        {news.takLcdMu, CTakLcdMu::modelCode, "TakLcdMu"},
        {news.takLcd, CTakLcd::modelCode, ""},
        {news.takMuH, CTakMu::modelCode, "TakMuH"},
        {news.takMu, CTakMu::modelCode, "TakMu"},
        {news.tak, CTakMu::modelCode, "Tak"},
    };
    for (const auto &model : models) {
        const quint16 modelCode = model.modelCode;
        const QString modelId = model.modelId;
        connect(model.action, &QAction::triggered, this,
                [this, modelCode, modelId] { AddNewRecord(modelCode, modelId); });
    }
}

// What the files tell (one refused, one cut short) is said once they are all opened, so that no
// file's word is lost under the next one's.
void OpenActs::OpenLoggerFiles(const QStringList &paths)
{
    const bool reassessment = actions.reassessment->isChecked();
    QStringList told;
    for (const QString &path : paths) {
        if (path.isEmpty() || !IsDataFile(path))
            continue;
        // Only a regular file of a data file's size is read, never through a link at its name.
        WholeFile::Reading found = WholeFile::Reading::Read;
        const quint16 code = static_cast<quint16>(CFile::ReadVxlModel(path, &found));
        if (found != WholeFile::Reading::Read) {
            told
                << tr("Not opened: %1").arg(ReadingText::Of(found, QDir::toNativeSeparators(path)));
            continue;
        }
        LoggerRecord record;
        if (!CreateModel(record, code, mainApp))
            continue;
        if (CTor *tor = record.ModelAs<CTor>()) {
            if (!tor->ReadFile(path, record.internal))
                continue;
            told << ShortDataFile::Word(record, path);
            record.fileName = path;
            record.filePath = path;
            record.fromFile = 1;
            int shown = -1;
            for (int i = 0; i < mainApp->loggers.size(); ++i)
                if (mainApp->loggers.at(i).ModelAs<CTor>() &&
                    mainApp->loggers.at(i).fileName == path)
                    shown = i;
            if (shown < 0) {
                mainApp->loggers.append(record);
                shown = mainApp->loggers.size() - 1;
                mainApp->news.TellListChanged();
            }
            mainApp->MakeCurrent(shown);
            // The device tree and the selection follow it, as they follow any file opened.
            openWindow.FollowListedRecord(mainApp->loggers.at(shown), FollowUps::Refresh);
            continue;
        }
        bool read = false;
        VisitVxlModel(record, [&](auto &model) { read = model.ReadFile(path, reassessment); });
        if (!read)
            continue;
        told << ShortDataFile::Word(record, path);
        record.filePath = path;
        record.dataValid = 0;
        record.fromFile = 1;
        MakeRecordWhole(record, reassessment);
        TakeImageSerial(record);
        record.passwordPending = !record.password.isEmpty();
        mainApp->loggers.append(record);
        LoggerRecord &added = mainApp->loggers.last();
        added.model->FetchCalCoef(added);
        mainApp->news.TellListChanged();
        if (!record.passwordPending)
            mainApp->MakeCurrent(mainApp->loggers.size() - 1);
        openWindow.FollowListedRecord(mainApp->loggers.last(), FollowUps::Refresh);
        openWindow.SwitchTabForNewLogger();
    }
    told.removeAll(QString());
    if (!told.isEmpty())
        statusLine.ShowForAction(told.join(' '), statusSeconds);
}

void OpenActs::Open()
{
    if (!rightsGate.Permits(Right::Open))
        return;
    const QStringList paths =
        QtDialogs::OpenFiles(dialogParent, tr("%1 File Open").arg(kApplicationName),
                             mainApp->OutputFolder(), QString("*") + dataFileSuffix);
    OpenLoggerFiles(paths);
}

// Called once the login gate has let somebody in: the file opens for a user with the Open right.
void OpenActs::OpenCommandLineFile(const QString &path)
{
    commandLineFile = path;
    if (rightsGate.Permits(Right::Open))
        OpenLoggerFiles({path});
}

void OpenActs::DragEntered(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void OpenActs::Dropped(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        paths.append(url.toLocalFile());
    if (!paths.isEmpty() && actions.open->isEnabled() && rightsGate.Permits(Right::Open))
        OpenLoggerFiles(paths);
}

// A logger takes a template of its own model only, as production does; the template changes the
// record's configuration, never what the record is (LoadTemplateInto). A configuration run lets
// events through while it writes the image it took: no template changes that image meanwhile.
void OpenActs::LoadTemplate()
{
    const std::optional<LoggerAct> act = openWindow.TakeShownLogger();
    LoggerRecord *asked = act ? openWindow.FindAgain(act->record) : nullptr;
    if (asked == nullptr || ModelImage(*asked) == nullptr || !rightsGate.Permits(Right::Configure))
        return;
    if (mainApp->configuringLogger) {
        statusLine.ShowForAction(
            tr("A logger is being configured: no template was loaded into %1.").arg(act->name),
            statusSeconds);
        return;
    }
    const QString path =
        QtDialogs::OpenFile(dialogParent, tr("%1 File Open").arg(kApplicationName),
                            mainApp->OutputFolder(), QString("*") + dataFileSuffix);
    if (path.isEmpty())
        return;
    LoggerRecord *record = openWindow.FindAgain(act->record);
    if (record == nullptr) {
        QMessageBox::warning(dialogParent, DialogTitle(), openWindow.GoneText(act->name).Shown());
        return;
    }
    WholeFile::Reading found = WholeFile::Reading::Read;
    const int model = CFile::ReadVxlModel(path, &found);
    if (found != WholeFile::Reading::Read) {
        QMessageBox::warning(dialogParent, DialogTitle(),
                             tr("Nothing was loaded: %1")
                                 .arg(ReadingText::Of(found, QDir::toNativeSeparators(path))));
        return;
    }
    if (model != record->modelCode) {
        const QString templateModel = ModelTypeName(model);
        QMessageBox::warning(
            dialogParent, DialogTitle(),
            tr("The template %1 is for model %2, but %3 is model %4: nothing was loaded.")
                .arg(QDir::toNativeSeparators(path),
                     templateModel.isEmpty() ? tr("unknown") : templateModel, act->name,
                     ModelTypeName(record->modelCode)));
        return;
    }
    FollowUps &followUps = openWindow.LoggerFollowUps();
    followUps.Drop(*record, FollowUps::AskPassword);
    const RecordKey before = RecordKey::Of(*record);
    // A template cut short is loaded as far as it goes, and said to be.
    LoadTemplateInto(*record, path);
    const QString shortWord = ShortDataFile::Word(*record, path);
    openWindow.ShowTemplateLoaded(before, *record);
    followUps.Ask(*record, FollowUps::Refresh);
    if (!shortWord.isEmpty())
        statusLine.ShowForAction(shortWord, statusSeconds);
}

void OpenActs::AddNewRecord(quint16 modelCode, const QString &modelId)
{
    LoggerRecord record;
    if (!CreateModel(record, modelCode, mainApp))
        return;
    VisitVxlModel(record, [&](auto &model) { NewImage(model, modelId); });
    record.filePath.clear();
    record.dataValid = 0;
    record.fromFile = 0;
    MakeRecordWhole(record);
    TakeImageSerial(record);
    mainApp->loggers.append(record);
    mainApp->news.TellListChanged();
    mainApp->MakeCurrent(mainApp->loggers.size() - 1);
    openWindow.LoggerFollowUps().Ask(mainApp->loggers.last(), FollowUps::Refresh);
    if (FamilyHas(modelCode, &LoggerFamily::autoMaxDuration))
        openWindow.FitStopToMemoryLater();
}

// A record closed leaves as an unplugged one does: its server requests and follow-ups end with
// it. A logger still plugged in is read again by the next poll tick, as another record.
void OpenActs::CloseCurrentFile()
{
    if (mainApp->CurrentRecord() == nullptr || !rightsGate.Permits(Right::Open))
        return;
    // The record closed leaves the selection to the one made current after it, alone.
    mainApp->choice.SelectCurrentAlone();
    mainApp->RemoveRecord(mainApp->CurrentIndex());
}

// Every record leaves at once: none is left to be shown in place of another.
void OpenActs::CloseAllFiles()
{
    QList<RecordKey> all;
    for (const LoggerRecord &record : qAsConst(mainApp->loggers))
        all << RecordKey::Of(record);
    mainApp->RemoveRecords(all);
}
