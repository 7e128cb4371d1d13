// The production chain from the template on: loading and configuring, calibration from the
// server, the double check after the logger's restart, and the result.
#include "production/CProduction.h"

#include "app/CFile.h"
#include "app/ServerAnswer.h"
#include "configtab/ConfigTab.h"
#include "configtab/ConfigureRun.h"
#include "hub/CMainApp.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerVolume.h"
#include "loggers/ModelDispatch.h"
#include "production/CalibrationActs.h"
#include "production/ProductionOptions.h"
#include "production/ProductionStates.h"
#include "production/ProductionWindow.h"
#include "tabs/AuditLine.h"
#include "tabs/FollowUps.h"

#include <QTemporaryFile>
#include <cmath>

using namespace ProductionOption;

namespace {

constexpr int kSerialLength = 8;
constexpr quint8 kConfiguredState = 2;

// The serial's first eight bytes and a zero byte; the rest of the field is left as it is.
void PutSerial(QByteArray &image, int offset, const QString &serial)
{
    QByteArray bytes = serial.toLocal8Bit().left(kSerialLength);
    bytes.append('\0');
    if (offset + bytes.size() <= image.size())
        image.replace(offset, bytes.size(), bytes);
}

// The configuration state byte of the image as the logger held it when it was read.
int ConfigStateAtRead(LoggerRecord &record)
{
    int configState = -1;
    VisitTakModel(record, [&configState](auto &model) { configState = model.ConfigStateAtRead(); });
    return configState;
}

QString Number(double value)
{
    return std::isnan(value) ? QString("n/a") : QString::number(value, 'g', 6);
}

} // namespace

// A template of another model than the logger's is told, and its chain fails; true then.
bool CProduction::RefusesTemplate(const LoggerRecord &record)
{
    int model = 0;
    if (CFile::TemplateFits(settings->prodTemplate, record.modelCode, &model))
        return false;
    const ChainText text = ChainText(QT_TR_NOOP("Logger Type Error. Template=%1 Logger=%2"))
                               .Arg(ModelName(model), BenchName(record));
    Show(text);
    Warn(text);
    AddFailure(text);
    state = ProductionState::Failed;
    return true;
}

void CProduction::LoadTemplate(LoggerRecord *record)
{
    if (!Option(Configure)) {
        state = ProductionState::Configured;
        return;
    }
    if (record == nullptr || RefusesTemplate(*record))
        return;
    Show(ChainText(QT_TR_NOOP("Load Template: %1")).Arg(settings->prodTemplate));
    if (!FamilyMatches(ProductionStep::Configure, record)) {
        if (WaitTimedOut())
            Fail(ProductionState::LoadTemplate, QT_TR_NOOP("time-out"));
        return;
    }
    const bool withSerial = Option(SerialNumber) || Option(BarcodeReader);
    if (withSerial && settings->prodSerial.isEmpty())
        return Fail(ProductionState::LoadTemplate, QT_TR_NOOP("no serial number"));
    const RecordKey before = RecordKey::Of(*record);
    if (!LoadTemplateInto(*record, settings->prodTemplate))
        return Fail(ProductionState::LoadTemplate);
    // A factory serial took the template's: the logger in hand is known by it from now on, as
    // everywhere in the window.
    inHandKey = RecordKey::Of(*record);
    window->ShowTemplateLoaded(before, *record);
    if (withSerial)
        PutSerial(*ModelImage(*record), FamilyOf(record)->serial.offset, settings->prodSerial);
    parts.config->SetTypedPassword(record->password);
    if (withSerial)
        parts.config->SetSerialText(settings->prodSerial);
    window->LoggerFollowUps().Ask(*record, FollowUps::Refresh);
    state = ProductionState::GetCalibration;
}

void CProduction::GetCalibration(LoggerRecord *record)
{
    state = ProductionState::Configure;
    if (!Option(ProductionOption::GetCalibration) || Option(StatementOfAccuracy))
        return;
    Show(QT_TR_NOOP("Get Calibration adjustent settings from Server"));
    awaited = owner->RequestCalibrationFile(*record, ServerRequests::Awaited);
    state = ProductionState::WaitForCalibrationFile;
}

// The chain goes on with the calibration its own request brought, and with nothing else. A
// failure names what the server answered, or why its reply was not taken.
void CProduction::WaitForCalibrationFile(LoggerRecord *record)
{
    CalibrationRecord calibration;
    ServerAnswer answer;
    const ServerRequests::Outcome outcome =
        owner->requests->TakeOutcome(awaited, &calibration, &answer);
    if (outcome == ServerRequests::Outcome::Open) {
        if (WaitTimedOut()) {
            owner->requests->Forget(awaited);
            Fail(ProductionState::GetCalibration, QT_TR_NOOP("time-out"));
        }
        return;
    }
    if (outcome != ServerRequests::Outcome::Found) {
        Fail(ProductionState::GetCalibration, RequestFailure(outcome, answer));
        // The line tells a file the server does not hold in its own words.
        if (outcome == ServerRequests::Outcome::NotFound)
            Show(ChainText(QT_TR_NOOP("ERROR: Calibration file not found...")) +
                 ChainText::Plain(" (") + ChainText::Answer(answer) + ChainText::Plain(")"));
        return;
    }
    Show(QT_TR_NOOP("Get Calibration Dates"));
    if (!parts.calibration->SetCalibrationToLogger(*record, calibration))
        return Fail(ProductionState::GetCalibration, QT_TR_NOOP("not set into the logger"));
    awaited =
        owner->RequestCalCertificate(*record, ServerRequests::Awaited | ServerRequests::ShowDates);
    state = ProductionState::WaitForCalibrationDates;
}

// Dates that did not come fail the certificate, not the chain: the logger is configured with the
// calibration, and its result and row name the failure, as a failed double check's do.
void CProduction::WaitForCalibrationDates()
{
    ServerAnswer answer;
    const ServerRequests::Outcome outcome = owner->requests->TakeOutcome(awaited, nullptr, &answer);
    if (outcome == ServerRequests::Outcome::Open) {
        if (WaitTimedOut()) {
            owner->requests->Forget(awaited);
            Fail(ProductionState::WaitForCalibrationDates, QT_TR_NOOP("time-out"));
        }
        return;
    }
    state = ProductionState::Configure;
    if (outcome != ServerRequests::Outcome::Found)
        NoteFailure(ProductionState::WaitForCalibrationDates, RequestFailure(outcome, answer));
}

ChainText CProduction::DoubleCheckNotRun() const
{
    return ChainText(QT_TR_NOOP("not run for the device name %1")).Arg(settings->prodDeviceName);
}

// What the server answered; for a request given up since it was sent, the rename of its logger
// that gave it up, whose reply is then dropped whatever the server answers.
ChainText CProduction::RequestFailure(ServerRequests::Outcome outcome,
                                      const ServerAnswer &answer) const
{
    if (outcome == ServerRequests::Outcome::NotFound)
        return ChainText(QT_TR_NOOP("not found: %1")).Arg(ChainText::Answer(answer));
    if (outcome != ServerRequests::Outcome::GivenUp)
        return ChainText::Answer(answer);
    RecordKey gone;
    RecordKey renamedTo;
    if (owner->requests->RemovedWith(awaited, &gone, &renamedTo) && !renamedTo.IsEmpty())
        return ChainText(QT_TR_NOOP("the logger was renamed %1 since it was asked for; its "
                                    "reply is dropped"))
            .Arg(renamedTo.logger.serial);
    return QT_TR_NOOP("request given up");
}

void CProduction::WriteConfiguration(LoggerRecord *record)
{
    state = ProductionState::Configured;
    Show(QT_TR_NOOP("Configure Logger"));
    if (!FamilyMatches(ProductionStep::Configure, record))
        return;
    // The window shows the logger in hand.
    const std::optional<LoggerAct> shown = window->TakeShownLogger();
    if (!shown || shown->record != inHandKey)
        return Fail(ProductionState::Configure);
    VisitTakModel(*record, [this](auto &model) {
        if (model.Description().cleanedInProduction && Option(CleanCalibration))
            model.ClearCalibration();
        if (Option(StatementOfAccuracy)) {
            constexpr int enable = Vxl::temperatureBlock + ChannelBlock::enable;
            ImageBytes::SetU8(model.image, enable,
                              ImageBytes::U8(model.image, enable) |
                                  ChannelBlock::noCalibrationEntry);
        }
    });
    // The act takes the tab's content onto the image with the production's marks, as the tab
    // holds it now: no event came through since.
    const std::optional<LoggerAct> act = window->TakeShownLogger();
    reference =
        std::make_unique<QTemporaryDir>(LoggerVolume::TemporaryFolder() + "/production-XXXXXX");
    // The run lets events through: the copy keeps the model code whatever the poll does, and the
    // run tells the image it wrote.
    const LoggerRecord held = *record;
    if (!act || !reference->isValid())
        return Fail(ProductionState::Configure);
    if (!parts.configure->Run(*act, ReferencePdf()))
        return Fail(ProductionState::Configure, ConfigureFailure());
    configuredImage = parts.configure->WrittenImage();
    serialWritten = Option(SerialNumber) || Option(BarcodeReader);
    // The restarted logger is known by the serial written as its family reads it back.
    const LoggerFamily *family = FamilyOf(held.modelCode);
    const int serial = family == nullptr ? 0 : family->serial.offset;
    const QString written = ImageBytes::Text(configuredImage, serial, Vxl::serialWidth);
    restarted = {family == nullptr ? written : family->SerialAsRead(written),
                 inHandKey.logger.filePath};
}

// A configuration run that failed names why as the step's cause, as it told it.
ChainText CProduction::ConfigureFailure() const
{
    return parts.configure->Failure();
}

QString CProduction::ReferencePdf() const
{
    return reference != nullptr ? reference->filePath("logger.pdf") : QString();
}

void CProduction::ResetLogger(LoggerRecord *record)
{
    state = ProductionState::TurnOffLogger;
    if (!Option(DoubleCheck))
        return;
    Show(QT_TR_NOOP("Reset the Logger"));
    // Without a reset there is no restart to wait for: the double check is not run.
    if (!FamilyMatches(ProductionStep::Checks, record))
        return NoteFailure(ProductionState::DoubleCheck, DoubleCheckNotRun());
    Show(QT_TR_NOOP("Reset Logger..."));
    bool reset = false;
    VisitTakModel(*record, [&](auto &model) { reset = model.ResetLogger(record); });
    if (!reset)
        return Fail(ProductionState::ResetLogger);
    // Without a configuration written it restarts as it was.
    if (restarted.IsEmpty())
        restarted = inHandKey.logger;
    awaitingRestart = true;
    state = ProductionState::WaitForLoggerToLeave;
}

// The logger leaves on its reset; it is found again by its volume and the serial written to it.
void CProduction::WaitForLoggerToLeave(LoggerRecord *record)
{
    if (record != nullptr && record->dataValid != 0) {
        if (WaitTimedOut())
            Fail(ProductionState::WaitForLoggerToLeave, QT_TR_NOOP("time-out"));
        return;
    }
    Show(QT_TR_NOOP("Wait for Logger to reboot..."));
    state = ProductionState::DoubleCheck;
}

// The restarted logger must hold the template with its own fields and the production serial,
// and its own PDF must be the one written.
void CProduction::CheckRestartedLogger(LoggerRecord *record)
{
    if (record == nullptr || record->dataValid == 0) {
        if (WaitTimedOut())
            Fail(ProductionState::DoubleCheck, QT_TR_NOOP("no restart in time"));
        return;
    }
    awaitingRestart = false;
    state = ProductionState::TurnOffLogger;
    if (!FamilyMatches(ProductionStep::Checks, record))
        return NoteFailure(ProductionState::DoubleCheck, DoubleCheckNotRun());
    Show(QT_TR_NOOP("Start Double Check..."));
    const bool sameConfiguration = HoldsConfiguration(record);
    bool samePdf = false;
    VisitTakModel(*record, [&](auto &model) {
        using Model = std::decay_t<decltype(model)>;
        samePdf = sameConfiguration && Model::CheckPdf(record->filePath, ReferencePdf());
    });
    const bool configureAgain = record->modelCode == CTakLcdMu::modelCode;
    doubleCheckOk = sameConfiguration && samePdf;
    if (!doubleCheckOk) {
        // The line and the result name what differs, as the box does.
        NoteFailure(ProductionState::DoubleCheck,
                    ChainText::Plain(sameConfiguration ? "PDF" : "VXL"));
        Warn(sameConfiguration ? QT_TR_NOOP("Double Check (PDF) ERROR")
                               : QT_TR_NOOP("Double Check (VXL) ERROR"));
        state = ProductionState::TurnOffLogger;
        return;
    }
    state = ProductionState::Idle;
    ChainText notConfigured;
    if (configureAgain && !ConfigureAgain(&notConfigured))
        return Fail(ProductionState::Configure, notConfigured);
    state = ProductionState::TurnOffLogger;
}

// The restarted logger, which the window shows, is written once more with the tab's content;
// why not where its run failed.
bool CProduction::ConfigureAgain(ChainText *why)
{
    const std::optional<LoggerAct> act = window->TakeShownLogger();
    if (!act || !IsInHand(act->record))
        return false;
    if (parts.configure->Run(*act))
        return true;
    *why = ConfigureFailure();
    return false;
}

// The image written in the configuration step is the reference (the template with the
// production's serial, calibration and marks); the template itself when none was written.
bool CProduction::HoldsConfiguration(LoggerRecord *record)
{
    QString reference = settings->prodTemplate;
    QTemporaryFile written(LoggerVolume::TemporaryFolder() + "/reference-XXXXXX.vxl");
    if (!configuredImage.isEmpty()) {
        if (!written.open() || written.write(configuredImage) != configuredImage.size() ||
            !written.flush())
            return false;
        reference = written.fileName();
    }
    // The window edits the image it shows: the logger's file is read afresh, its serial as its
    // family reads it, and the production serial is compared read the same way.
    LoggerRecord loggerFile;
    bool same = false;
    CreateModel(loggerFile, record->modelCode, owner);
    VisitTakModel(loggerFile, [&](auto &model) {
        same =
            model.ReadRaw(record->filePath) &&
            model.LoadConfigFile(reference, model.Description().SerialAsRead(settings->prodSerial));
    });
    return same;
}

void CProduction::TurnOff(LoggerRecord *record)
{
    state = ProductionState::CheckHistory;
    if (!Option(TurnOffLogger) || !FamilyMatches(ProductionStep::Checks, record))
        return;
    Show(QT_TR_NOOP("Turn OFF Logger"));
    bool off = false;
    VisitTakModel(*record, [&](auto &model) { off = model.TurnOffLogger(record); });
    if (!off)
        Fail(ProductionState::TurnOffLogger);
}

bool CProduction::Failed() const
{
    return productionError || !failure.IsEmpty() || (Option(DoubleCheck) && !doubleCheckOk);
}

// The parts are joined as they stand: the sensor's values follow "Done..." without a blank. A
// logger any step failed for is never "Done...": its result says "ERROR" once, or its firmware
// version's, and names each step that failed and what happened (FailedStep). The double check
// says "OK" where it ran and found the logger as written; one that failed is a failed step, and
// one the chain did not come to is not named.
ChainText CProduction::ResultText(LoggerRecord *record)
{
    ChainText result = Failed() ? QT_TR_NOOP("ERROR...") : QT_TR_NOOP("Done...");
    if (versionError) {
        result = QT_TR_NOOP("Firmware version: ERROR ");
    } else if (Option(ProductionOption::ReadSensor)) {
        result += ChainText::Plain(
            record->modelCode == CTakLcd::modelCode
                ? QString("T=%1").arg(Number(lastTemperature))
                : QString("T=%1 H=%2").arg(Number(lastTemperature), Number(lastHumidity)));
    } else if (Option(TurnOffLogger)) {
        result += QT_TR_NOOP(" OFF ");
    }
    if (Option(DoubleCheck) && doubleCheckOk)
        result += QT_TR_NOOP(" Double Check: OK");
    if (!failure.IsEmpty())
        result += ChainText::Plain(" ") + failure;
    return result;
}

// A logger that leaves the chain before its end still gets its result and its log row, marked
// as an error, naming why; the result stays shown, on the tab and the bar, until the next chain.
void CProduction::Abandon(const ChainText &reason)
{
    productionError = true;
    AddFailure(reason);
    Complete(InHand());
    clearStatusPending = false;
    endedStaysShown = true;
}

// The result line and the log row; the serial moves on only for a logger that got it. The row
// names the logger as it is: a record read since its restart as read, else as it was last known
// (as it entered, unless its configuration was written to it), whatever the chain loaded into its
// record without writing it.
void CProduction::Complete(LoggerRecord *record)
{
    GiveUpRequests();
    LoggerRecord kept = AsLastKnown();
    // A unit read afresh is a record of another generation than the one taken in hand.
    const bool readSinceRestart = record != nullptr && record->generation != inHand.generation;
    const int configState = ConfigStateAtRead(readSinceRestart ? *record : inHand);
    loggerInHand = false;
    inHand = LoggerRecord();
    if (!readSinceRestart)
        record = &kept;
    // The row and the trail name the logger the chain made, by the serial the row holds.
    const ChainText name = LeavingName(*record);
    state = owner->currentTemplateButton != -1 ? ProductionState::Finished : ProductionState::Idle;
    // The configuration's report is kept for the double check only.
    reference.reset();
    ChainText result;
    ChainText shown;
    if (FamilyMatches(ProductionStep::Result, record)) {
        const bool serialGiven = configState == kConfiguredState || serialWritten;
        const bool advance = !productionError && Option(SerialNumber) && serialGiven;
        result = ResultText(record);
        shown = result;
        if (advance && !NextSerial())
            shown += QT_TR_NOOP(" Serial Number ERROR: no serial number is left for this month.");
    } else if (productionError) {
        result = ChainText(QT_TR_NOOP("ERROR... ")) + failure;
        shown = result;
    }
    // A lost row comes first, whatever the result; its reason is told once: by the file step it
    // stopped, or here.
    if (const ChainText loss = WriteRow(record, result.English()); !loss.IsEmpty()) {
        ChainText lost =
            ChainText(QT_TR_NOOP("Production log: ERROR, the row of %1 was not written."))
                .Arg(name);
        if (!shown.English().contains(loss.English()))
            lost += ChainText::Plain(" ") + loss;
        shown = shown.IsEmpty() ? lost : lost + ChainText::Plain(" ") + shown;
    }
    if (shown.IsEmpty())
        shown = QT_TR_NOOP("Done...");
    Show(shown);
    ended = shown;
    // The bar says it too, in place of its request to disconnect the logger.
    if (ToneOf(shown) == ProdStatusTone::Error)
        window->ShowFailedChain(inHandKey, shown.Shown());
    // The result outlives the session that waited for it: the trail keeps it, and whoever waits
    // for the chain's end hears it.
    const ChainText outcome =
        ChainText(QT_TR_NOOP("Production of %1 ended: %2")).Arg(name).Arg(shown);
    parts.audit->AddWhileLoggedIn(outcome.English());
    emit ChainEnded(outcome);
    if (Option(BarcodeReader))
        settings->prodSerial.clear();
    // The window shows what is left: the logger read since the restart, or whatever is current.
    if (const LoggerRecord *shown = owner->CurrentRecord())
        window->LoggerFollowUps().Ask(*shown, FollowUps::Refresh);
    clearStatusPending = true;
}
