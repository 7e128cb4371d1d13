// The production chain: one step per timer tick, a restart for every newly found logger.
#include "production/CProduction.h"

#include "app/AccessRights.h"
#include "app/SafeFileName.h"
#include "app/UserStore.h"
#include "dialogs/DialogTitle.h"
#include "hub/CMainApp.h"
#include "loggers/Families.h"
#include "loggers/ModelDispatch.h"
#include "production/ProductionOptions.h"
#include "production/ProductionStates.h"
#include "production/ProductionWindow.h"
#include "report/LoggerName.h"
#include "tabs/FollowUps.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

using namespace ProductionOption;
using ProductionState::State;

void CProduction::Timer()
{
    if (delay > 0)
        --delay;
    Step(ProductionState::Idle);
}

// The chain acts on the logger in hand only, found by its record's key: a logger found meanwhile
// waits for its turn, and the chain of a logger that leaves ends with its error row.
void CProduction::Step(int newState)
{
    if (newState == ProductionState::Start)
        NoteArrival();
    if (stepping || window == nullptr)
        return;
    const QScopedValueRollback<bool> running(stepping, true);
    // A stop that came while a step was under way ends its chain now, with its reason.
    if (const ChainText stopped = std::exchange(stopReason, ChainText());
        !stopped.IsEmpty() && loggerInHand)
        Abandon(stopped);
    if (!Option(StressTestEnable)) {
        arrivals.clear();
        if (loggerInHand)
            Abandon(QT_TR_NOOP("Production stopped"));
        else if (state != ProductionState::Idle)
            Show(ChainText());
        state = ProductionState::Idle;
        return;
    }
    if (!AccessRights::Of(*owner->userStore).Allows(Right::Configure)) {
        Stop(owner->userStore->IsLoggedIn() ? StopCause::NoConfigureRight : StopCause::Logout);
        return;
    }
    if (owner->loggers.isEmpty()) {
        if (state == ProductionState::Finished) {
            emit TemplateChosen(owner->currentTemplateButton);
            state = ProductionState::Idle;
            if (endedStaysShown)
                Show(ended);
        }
        if (clearStatusPending) {
            clearStatusPending = false;
            Show(ChainText());
        }
    }
    LoggerRecord *record = InHand();
    if (loggerInHand && record == nullptr && !ProductionState::GoesOnWithoutLogger(State(state)))
        return Abandon(ChainText(QT_TR_NOOP("Logger removed at %1"))
                           .Arg(ChainText(ProductionState::StepName(State(state)))));
    if (!loggerInHand) {
        if (!TakeArrival())
            return;
        record = InHand();
    }
    const int before = state;
    const bool usesWindow = ProductionState::UsesWindow(State(state));
    if (usesWindow && record != nullptr)
        ShowInHand();
    if (usesWindow && record != nullptr &&
        window->LoggerFollowUps().Waiting(*record, FollowUps::Refresh)) {
        if (WaitTimedOut())
            Fail(State(state), QT_TR_NOOP("window refresh time-out"));
    } else {
        const QScopedValueRollback<bool> inStep(midStep, true);
        RunState(record);
    }
    if (state != before)
        waitedTicks = 0;
}

// The logger just read: the restart of the one in hand, or a logger waiting for its turn.
void CProduction::NoteArrival()
{
    const LoggerRecord *record = owner->CurrentRecord();
    if (record == nullptr)
        return;
    const RecordKey key = RecordKey::Of(*record);
    if (loggerInHand && awaitingRestart && key.logger == restarted &&
        owner->IndexOfRecord(inHandKey) < 0) {
        inHandKey = key;
        return;
    }
    if (!IsInHand(key) && !arrivals.contains(key))
        arrivals.append(key);
}

bool CProduction::IsInHand(const RecordKey &key) const
{
    return loggerInHand && key == inHandKey;
}

void CProduction::Rekeyed(const RecordKey &before, const RecordKey &after)
{
    if (inHandKey == before)
        inHandKey = after;
    std::replace(arrivals.begin(), arrivals.end(), before, after);
}

bool CProduction::TakeArrival()
{
    while (!arrivals.isEmpty()) {
        inHandKey = arrivals.takeFirst();
        if (owner->FindRecord(inHandKey) == nullptr)
            continue;
        restarted = LoggerIdentity();
        awaitingRestart = false;
        loggerInHand = true;
        endedStaysShown = false;
        window->ChainStarted();
        state = ProductionState::Start;
        return true;
    }
    return false;
}

LoggerRecord *CProduction::InHand()
{
    const int index = IndexInHand();
    return index >= 0 ? &owner->loggers[index] : nullptr;
}

int CProduction::IndexInHand() const
{
    return loggerInHand ? owner->IndexOfRecord(inHandKey) : -1;
}

QString CProduction::AwaitedDataFile(quint16 modelCode) const
{
    const QString &dataFile = restarted.filePath;
    if (!awaitingRestart || restarted.IsEmpty() || inHand.modelCode != modelCode ||
        IndexInHand() >= 0 || !QFileInfo::exists(dataFile))
        return QString();
    for (const LoggerRecord &record : owner->loggers) {
        if (record.filePath == dataFile)
            return QString();
    }
    return dataFile;
}

LoggerRecord CProduction::AsLastKnown() const
{
    LoggerRecord record = inHand;
    CreateModel(record, record.modelCode, owner);
    if (QByteArray *image = ModelImage(record))
        *image = configuredImage.isEmpty() ? enteredImage : configuredImage;
    return record;
}

void CProduction::ShowInHand()
{
    const int index = IndexInHand();
    if (index < 0 || owner->CurrentIndex() == index)
        return;
    // A logger whose password is pending is shown once it is typed.
    if (!owner->loggers.at(index).passwordPending)
        owner->MakeCurrent(index, RecordChoice::By::Program);
    window->LoggerFollowUps().Ask(owner->loggers.at(index), FollowUps::Refresh);
}

void CProduction::GiveUpRequests()
{
    owner->requests->Forget(awaited);
    awaited = 0;
}

void CProduction::RunState(LoggerRecord *record)
{
    switch (State(state)) {
    case ProductionState::Start:
        return StartLogger(record);
    case ProductionState::WaitForBarcode:
        return WaitForBarcode();
    case ProductionState::TakeLoggerSerial:
        return TakeLoggerSerial(record);
    case ProductionState::StopLogger:
        return StopLogger(record);
    case ProductionState::WaitForStop:
        if (delay == 0)
            state = ProductionState::SaveVxl;
        return;
    case ProductionState::SaveVxl:
        return SaveVxl(record);
    case ProductionState::SaveTxt:
        return SaveText(record, ProductionState::SaveTxt);
    case ProductionState::SaveCsv:
        return SaveText(record, ProductionState::SaveCsv);
    case ProductionState::SaveLoggerPdf:
        return SaveLoggerPdf(record);
    case ProductionState::SavePdf:
        return SavePdf(record);
    case ProductionState::SaveJpg:
        return SaveJpg(record);
    case ProductionState::ReadSensor:
        return ReadSensor(record);
    case ProductionState::CheckClock:
        return CheckClock(record);
    case ProductionState::CheckVersion:
        return CheckVersion(record);
    case ProductionState::UpgradeFirmware:
        return UpgradeFirmware(record);
    case ProductionState::RecheckVersion:
        return RecheckVersion();
    case ProductionState::RenameVxl:
        // No rename list is kept, so the rename option never runs.
        state = ProductionState::LoadTemplate;
        return;
    case ProductionState::LoadTemplate:
        return LoadTemplate(record);
    case ProductionState::GetCalibration:
        return GetCalibration(record);
    case ProductionState::WaitForCalibrationFile:
        return WaitForCalibrationFile(record);
    case ProductionState::WaitForCalibrationDates:
        return WaitForCalibrationDates();
    case ProductionState::Configure:
        return WriteConfiguration(record);
    case ProductionState::Configured:
        state = ProductionState::ResetLogger;
        return;
    case ProductionState::ResetLogger:
        return ResetLogger(record);
    case ProductionState::WaitForLoggerToLeave:
        return WaitForLoggerToLeave(record);
    case ProductionState::DoubleCheck:
        return CheckRestartedLogger(record);
    case ProductionState::TurnOffLogger:
        return TurnOff(record);
    case ProductionState::CheckHistory:
        // No production history is kept, so the history check never runs.
        state = ProductionState::Complete;
        return;
    case ProductionState::Failed:
        productionError = true;
        state = ProductionState::Complete;
        return;
    case ProductionState::Complete:
        return Complete(record);
    case ProductionState::Idle:
    case ProductionState::Finished:
        return;
    }
}

bool CProduction::Option(ProductionOption::Bit option) const
{
    return IsSet(settings->prodStatus & ~kUnavailable, option);
}

// The setting is compared with the twin line's words replaced, and never rewritten.
bool CProduction::FamilyMatches(ProductionStep::Kind step, const LoggerRecord *record) const
{
    const LoggerFamily *family = FamilyOf(record);
    return family != nullptr &&
           family->AcceptsProductionName(step, NormalisedDeviceName(settings->prodDeviceName));
}

QString CProduction::BenchName(const LoggerRecord &record)
{
    const QString model = ModelName(record.modelCode);
    return model.isEmpty() ? LoggerName(record) : model + ' ' + record.serial;
}

ChainText CProduction::LeavingName(const LoggerRecord &record) const
{
    const LoggerFamily *family = FamilyOf(record.modelCode);
    const QByteArray *image = ModelImage(const_cast<LoggerRecord &>(record));
    if (family == nullptr || image == nullptr)
        return ChainText::Plain(BenchName(record));
    const QString serial = family->FileSerial(*image);
    const QString entered = family->FileSerial(enteredImage);
    const QString name = ModelName(record.modelCode) + ' ' + serial;
    if (entered.isEmpty() || entered == serial)
        return ChainText::Plain(name);
    return ChainText(QT_TR_NOOP("%1 (formerly %2)")).Arg(name, entered);
}

void CProduction::Show(const ChainText &text)
{
    window->ShowProdStatus(text.Shown(), ToneOf(text));
}

ProdStatusTone CProduction::ToneOf(const ChainText &text)
{
    const QString &english = text.English();
    return english.contains("ERROR")  ? ProdStatusTone::Error
           : english.contains("Done") ? ProdStatusTone::Done
                                      : ProdStatusTone::Plain;
}

// Nobody may wait for ever for the answer: the logout closes the box as any other dialog.
void CProduction::Warn(const ChainText &text)
{
    state = ProductionState::Idle;
    const QScopedValueRollback<bool> waiting(awaitingAnswer, true);
    QMessageBox::warning(window->DialogParent(), DialogTitle(), text.Shown(), QMessageBox::Ok);
}

// Only a user who may configure loggers runs a production: it stops when that user leaves or
// another takes over. The production log keeps its English, as for every step. A user still
// logged in is told in a box; after a logout nobody is there to answer one, and the reason goes
// to whoever comes to the login.
QString CProduction::Stop(StopCause cause)
{
    if (!Option(StressTestEnable) || window == nullptr)
        return QString();
    const char *reason = nullptr;
    switch (cause) {
    case StopCause::NoConfigureRight:
        reason = QT_TR_NOOP("Production stopped: the user has no right to configure loggers.");
        break;
    case StopCause::Logout:
        reason = QT_TR_NOOP("Production stopped: the user logged out.");
        break;
    case StopCause::AutomaticLogout:
        reason = QT_TR_NOOP("Production stopped: the user was logged out automatically.");
        break;
    case StopCause::TemplateTabLeft:
        reason = QT_TR_NOOP("Production stopped: the Template tab was left.");
        break;
    }
    arrivals.clear();
    // A step that writes to the logger while it lets events through (its configuration) ends
    // first; a box waiting for its answer writes nothing, and its chain ends now.
    const bool writing = midStep && !awaitingAnswer;
    if (writing)
        stopReason = reason;
    else if (loggerInHand)
        Abandon(reason);
    if (!writing)
        state = ProductionState::Idle;
    emit TemplateChosen(-1);
    ProductionOption::Set(settings->prodStatus, StressTestEnable, false);
    const ChainText told(reason);
    Show(told);
    if (cause == StopCause::NoConfigureRight)
        Warn(told);
    return told.Shown();
}

// One place says each word of a failed step: its name, its one "ERROR" on the line, and what
// happened.
ChainText CProduction::FailedStep(State step, const ChainText &cause, bool inResult)
{
    const ChainText name(ProductionState::StepName(step));
    ChainText told = inResult ? name : ChainText(ChainText(QT_TR_NOOP("%1: ERROR")).Arg(name));
    if (!cause.IsEmpty())
        told += ChainText::Plain(" (") + cause + ChainText::Plain(")");
    return told;
}

void CProduction::Fail(State step, const ChainText &cause)
{
    NoteFailure(step, cause);
    state = ProductionState::Failed;
}

void CProduction::NoteFailure(State step, const ChainText &cause)
{
    AddFailure(FailedStep(step, cause, true));
    Show(FailedStep(step, cause, false));
}

// A check that failed before stays named beside the reason.
void CProduction::AddFailure(const ChainText &reason)
{
    failure = failure.IsEmpty() ? reason : failure + ChainText::Plain(" ") + reason;
}

bool CProduction::WaitTimedOut()
{
    return ++waitedTicks > kWaitTicks;
}

// An empty production folder names no folder: nothing may be written beside the root.
bool CProduction::FolderExists() const
{
    return !settings->prodPath.isEmpty() && QDir(settings->prodPath).exists();
}

ChainText CProduction::FolderRefusal() const
{
    return FolderExists() ? owner->OutputRefusal(settings->prodPath) : ToldText();
}

QString CProduction::FilePath(const QString &infix, const QString &extension) const
{
    const QString serial = SafeFileNameComponent(settings->prodSerial);
    if (serial.isEmpty())
        return QString();
    return settings->prodPath + "/" + serial + infix +
           QDateTime::currentDateTime().toString("_yyyyMMdd_hhmmss") + extension;
}
