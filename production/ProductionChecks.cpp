// The production chain up to the template: the logger's serial, the stop command, the saved
// files, the sensor, clock and firmware checks.
#include "production/CProduction.h"

#include "app/CFile.h"
#include "configtab/ConfigTab.h"
#include "files/SaveActs.h"
#include "hub/CMainApp.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerCommand.h"
#include "loggers/LoggerPdfFile.h"
#include "loggers/ModelDispatch.h"
#include "production/ExpectedVersion.h"
#include "production/ProductionOptions.h"
#include "production/ProductionStates.h"
#include "production/ProductionWindow.h"
#include "tabs/AuditLine.h"
#include "views/DataTab.h"
#include "views/GraphTab.h"

#include <cmath>
#include <limits>

using namespace ProductionOption;

namespace {

// Loaded into delay after a successful stop command, just before the state moves to WaitForStop.
constexpr int kStopTicks = 40;
// WaitForBarcode moves on only when prodSerial holds exactly this many characters.
constexpr int kBarcodeLength = 8;
// Seconds. CheckClock passes a difference strictly below this in absolute value: 599 either way
// passes, 600 fails.
constexpr qint64 kClockTolerance = 600;
// Marks a reading not taken: Number prints it as n/a and OutOfLimits fails it.
constexpr double kNotRead = std::numeric_limits<double>::quiet_NaN();

// Six significant digits: 23.456789 prints as 23.4568.
QString Number(double value)
{
    return std::isnan(value) ? QString("n/a") : QString::number(value, 'g', 6);
}

// A reading fails when it is missing or outside the limits; equal values pass.
bool OutOfLimits(double value, const QString &minimum, const QString &maximum)
{
    // NaN compares false against both bounds, so it needs the explicit isnan test to fail. With
    // limits "0" and "50", 50 passes and 50.1 fails.
    return std::isnan(value) || minimum.toDouble() > value || value > maximum.toDouble();
}

// A logger's clock keeps no daylight saving: times are compared as plain wall-clock times.
QDateTime WallClock(const QDateTime &time)
{
    // The date and time fields are relabelled as UTC, so secsTo counts only the difference between
    // the shown fields: 10:00:00 against 10:05:00 gives 300 whatever zones the two values carried.
    return QDateTime(time.date(), time.time(), Qt::UTC);
}

} // namespace

void CProduction::StartLogger(LoggerRecord *record)
{
    if (record == nullptr) {
        loggerInHand = false;
        state = ProductionState::Idle;
        return;
    }
    // A logger whose row could not be written is left as it is, and told until it leaves.
    if (const ChainText refusal = LogRefusal(); !refusal.IsEmpty()) {
        loggerInHand = false;
        // Finished rather than Idle while a template button is selected.
        state =
            owner->currentTemplateButton != -1 ? ProductionState::Finished : ProductionState::Idle;
        Show(ChainText(QT_TR_NOOP("Production log: ERROR, %1 was not configured. %2"))
                 .Arg(ChainText::Plain(BenchName(*record)), refusal));
        clearStatusPending = true;
        return;
    }
    // inHand is the copy the chain works from; Complete compares its generation with the record it
    // is given to tell a unit read afresh since its restart.
    inHand = *record;
    const QByteArray *image = ModelImage(*record);
    enteredImage = image != nullptr ? *image : QByteArray();
    parts.audit->AddWhileLoggedIn("Production: " + record->serial);
    if (Option(BarcodeReader)) {
        Show(QT_TR_NOOP("Wait for Barcode Serial #"));
        // The old serial is cleared so WaitForBarcode waits for a fresh scan instead of reusing
        // the last logger's.
        settings->prodSerial.clear();
    }
    // Per-logger results are reset so nothing from the previous logger reaches this one's result;
    // the sensor values start as not read, which a skipped sensor step leaves in place.
    productionError = false;
    versionError = false;
    doubleCheckOk = false;
    serialWritten = false;
    configuredImage.clear();
    failure = ChainText();
    lastTemperature = kNotRead;
    lastHumidity = kNotRead;
    state = ProductionState::WaitForBarcode;
}

void CProduction::WaitForBarcode()
{
    // Without the barcode option this passes on the first call; with it the state is polled until
    // the scanned serial has exactly eight characters, and any other length keeps it waiting.
    if (!Option(BarcodeReader) || settings->prodSerial.size() == kBarcodeLength)
        state = ProductionState::TakeLoggerSerial;
}

// Without a serial of its own the logger keeps the serial it has.
void CProduction::TakeLoggerSerial(LoggerRecord *record)
{
    // The next state is set first, so each early return below still moves the chain on.
    state = ProductionState::StopLogger;
    // Nothing is read when the serial comes from the serial-number or barcode option, or when
    // FamilyMatches fails for the Files step.
    if (Option(SerialNumber) || Option(BarcodeReader) ||
        !FamilyMatches(ProductionStep::Files, record))
        return;
    const LoggerFamily *family = FamilyOf(record->modelCode);
    // An unknown family reads from offset 0; the text runs from the offset to the image's end.
    const int offset = family == nullptr ? 0 : family->serial.offset;
    VisitTakModel(*record, [this, offset](auto &model) {
        settings->prodSerial =
            QString::fromUtf8(ImageBytes::TextBytes(model.image, offset, model.image.size()));
    });
}

void CProduction::StopLogger(LoggerRecord *record)
{
    if (!Option(ProductionOption::StopLogger)) {
        state = ProductionState::SaveVxl;
        return;
    }
    // A family mismatch keeps the chain in this state, retried on each call until WaitTimedOut
    // reports a time-out.
    if (!FamilyMatches(ProductionStep::Files, record)) {
        if (WaitTimedOut())
            Fail(ProductionState::StopLogger, QT_TR_NOOP("time-out"));
        return;
    }
    Show(ChainText(QT_TR_NOOP("Stop %1..."))
             .Arg(QLatin1String(FamilyOf(record->modelCode)->productionTitle)));
    bool stopped = false;
    VisitTakModel(*record, [&](auto &model) { stopped = model.StopLogger(record); });
    // stopped starts false, so the step fails unless the model's StopLogger reports success.
    if (!stopped)
        return Fail(ProductionState::StopLogger);
    delay = kStopTicks;
    state = ProductionState::WaitForStop;
}

// False skips the step without a failure when its option is off, the output folder is missing or
// the family does not match; only a FolderRefusal fails it. Every caller sets the next state
// before calling, so false simply moves on.
bool CProduction::FileStepRuns(LoggerRecord *record, ProductionState::State step,
                               ProductionOption::Bit option)
{
    if (!Option(option) || !FolderExists() || !FamilyMatches(ProductionStep::Files, record))
        return false;
    const ChainText refusal = FolderRefusal();
    if (!refusal.IsEmpty())
        Fail(step, refusal);
    return refusal.IsEmpty();
}

void CProduction::SaveVxl(LoggerRecord *record)
{
    state = ProductionState::SaveTxt;
    if (!FileStepRuns(record, ProductionState::SaveVxl, ProductionOption::SaveVxl))
        return;
    Show(QT_TR_NOOP("Save VXL"));
    const QString path = FilePath(QString(), ".vxl");
    parts.config->Store();
    bool written = false;
    // An empty path counts as a failed write, and WriteFile is not called then.
    VisitTakModel(*record,
                  [&](auto &model) { written = !path.isEmpty() && model.WriteFile(path); });
    if (!written)
        Fail(ProductionState::SaveVxl);
}

void CProduction::SaveText(LoggerRecord *record, ProductionState::State step)
{
    // One routine serves TXT and CSV: SaveTxt continues to SaveCsv, any other step to
    // SaveLoggerPdf; ".txt" is shown as "Save TXT".
    const bool text = step == ProductionState::SaveTxt;
    state = text ? ProductionState::SaveCsv : ProductionState::SaveLoggerPdf;
    if (!FileStepRuns(record, step, text ? ProductionOption::SaveTxt : ProductionOption::SaveCsv))
        return;
    const QString extension = text ? ".txt" : ".csv";
    Show(ChainText(QT_TR_NOOP("Save %1")).Arg(extension.mid(1).toUpper()));
    const QString path = FilePath(QString(), extension);
    // Both formats use the CSV separator and decimal settings and export the selected indexes over
    // the data tab's filled rows.
    if (path.isEmpty() ||
        !CFile::ExportText(path, owner->SelectedIndexes(), parts.data->FilledRows(),
                           settings->csvSepIndex, settings->csvDecIndex))
        Fail(step);
}

void CProduction::SaveLoggerPdf(LoggerRecord *record)
{
    state = ProductionState::SavePdf;
    if (!FileStepRuns(record, ProductionState::SaveLoggerPdf, ProductionOption::SaveLoggerPdf))
        return;
    Show(QT_TR_NOOP("Save Logger's PDF"));
    // The logger's own PDF, at its data file path, is copied under the name FilePath gives for the
    // _logger suffix.
    const QString path = FilePath("_logger", ".pdf");
    bool copied = false;
    VisitTakModel(*record, [&](auto &model) {
        copied = !path.isEmpty() && LoggerPdfFile::SaveCopy(model.dataFilePath, path);
    });
    if (!copied)
        Fail(ProductionState::SaveLoggerPdf);
}

void CProduction::SavePdf(LoggerRecord *record)
{
    state = ProductionState::SaveJpg;
    if (!FileStepRuns(record, ProductionState::SavePdf, ProductionOption::SavePdf))
        return;
    Show(QT_TR_NOOP("Save PDF"));
    // The report routine is given the production folder, not a FilePath result.
    if (!parts.save->SavePdfReport(settings->prodPath))
        Fail(ProductionState::SavePdf);
}

void CProduction::SaveJpg(LoggerRecord *record)
{
    state = ProductionState::ReadSensor;
    if (!FileStepRuns(record, ProductionState::SaveJpg, ProductionOption::SaveJpg))
        return;
    Show(QT_TR_NOOP("Save JPG"));
    const QString path = FilePath(QString(), ".jpg");
    if (path.isEmpty() || !parts.graph->SaveGraphJpg(path))
        Fail(ProductionState::SaveJpg);
}

void CProduction::ReadSensor(LoggerRecord *record)
{
    // When the step is skipped the readings keep the not-read values StartLogger gave them.
    state = ProductionState::CheckClock;
    if (!Option(ProductionOption::ReadSensor) || !FamilyMatches(ProductionStep::Checks, record))
        return;
    Show(QT_TR_NOOP("Read Sensor"));
    bool humidityRecorded = false;
    VisitTakModel(*record, [&](auto &model) {
        // Reset before reading, so a read that sets nothing leaves NaN and fails the limits.
        model.sensorTemperature = kNotRead;
        // Chosen at compile time per model type: models described without humidity never touch the
        // humidity fields, and lastHumidity stays not read for them.
        if constexpr (std::decay_t<decltype(model)>::Description().humidity) {
            model.sensorHumidity = kNotRead;
            model.ReadSensor(model.dataFilePath);
            lastHumidity = model.sensorHumidity;
            // Humidity is tested only when the image's layout byte has the humidity bit set.
            humidityRecorded = ImageBytes::U8(model.image, Vxl::layoutOffset) & Vxl::layoutHumidity;
        } else {
            model.ReadSensor(model.dataFilePath);
        }
        lastTemperature = model.sensorTemperature;
    });
    const ChainText unconfigured =
        FamilyHas(record->modelCode, &LoggerFamily::warnsUnconfigured)
            ? ChainText(QT_TR_NOOP("\nThis logger is not configured !!!"))
            : ChainText();
    // The box names the reading that failed; the result shows the readings beside the step.
    ChainText failed;
    // Temperature is tested first and humidity only when temperature passes, so at most one
    // reading is named.
    if (OutOfLimits(lastTemperature, settings->prodTempMin, settings->prodTempMax))
        failed = ChainText(QT_TR_NOOP("Temperature ERROR = %1°C")).Arg(Number(lastTemperature));
    else if (humidityRecorded &&
             OutOfLimits(lastHumidity, settings->prodHumMin, settings->prodHumMax))
        failed = ChainText(QT_TR_NOOP("Humidity ERROR = %1%")).Arg(Number(lastHumidity));
    if (failed.IsEmpty())
        return;
    NoteFailure(ProductionState::ReadSensor);
    Warn(failed + unconfigured);
    state = ProductionState::Failed;
}

// The logger's clock when it was read, against the clock of the configured time zone. A logger
// of another model than the template is told as such first: its clock is not its fault. The
// row names the check and what it found, a clock its PDF does not give included.
void CProduction::CheckClock(LoggerRecord *record)
{
    state = ProductionState::CheckVersion;
    // RefusesTemplate shows and records a mismatch and sets Failed itself, so with Configure on a
    // wrong template leaves the chain in Failed rather than CheckVersion.
    if (!Option(CheckTime) || record == nullptr ||
        (Option(ProductionOption::Configure) && RefusesTemplate(*record)))
        return;
    const QDateTime loggerTime = record->pdfCreatedTime;
    const QDateTime now =
        LoggerCommand::ZoneTime(settings->timeZone.toLatin1(), QDateTime::currentDateTime());
    const bool known = loggerTime.isValid();
    // Positive when the logger's time is behind now: created at 10:00:00 and read against 10:12:00
    // gives 720, which fails.
    const qint64 difference = known ? WallClock(loggerTime).secsTo(WallClock(now)) : 0;
    const QString time = known ? loggerTime.toString("dd/MM/yy hh:mm:ss") : QString("n/a");
    const QString seconds = known ? QString::number(difference) : QString("n/a");
    const QString text = QString("%1, %2s").arg(time, seconds);
    // Emitted whether or not the check passes, in the form "dd/MM/yy hh:mm:ss, 720s", or "n/a,
    // n/a" when the PDF gives no time.
    emit CheckTimeMeasured(text);
    if (known && qAbs(difference) < kClockTolerance)
        return;
    // The status line names this logger's fault while the box is open.
    NoteFailure(ProductionState::CheckClock,
                known ? ChainText::Plain(text)
                      : ChainText(QT_TR_NOOP("the logger's PDF gives no creation time")));
    Warn(known ? ChainText(QT_TR_NOOP("Logger's Date and Time=%1\nis wrong: %2sec."))
                     .Arg(time, seconds)
               : ChainText(QT_TR_NOOP("Logger's Date and Time cannot be read: its PDF gives no "
                                      "creation time.")));
    state = ProductionState::Failed;
}

void CProduction::CheckVersionWith(const ExpectedVersion &expected)
{
    // Only the pointer is kept: the expected version must outlive this object and be set before
    // any version check, which dereferences it.
    expectedVersion = &expected;
}

bool CProduction::CheckProdVersion() const
{
    // Asks the expected version about the configuration tab's firmware text, unlike the plain
    // field comparison the window's CheckProdVersion makes.
    return expectedVersion->ExpectsVersion(parts.config->FirmwareText());
}

void CProduction::CheckVersion(LoggerRecord *record)
{
    state = ProductionState::RenameVxl;
    if (!Option(ProductionOption::CheckVersion) || !FamilyMatches(ProductionStep::Files, record))
        return;
    Show(QT_TR_NOOP("Check Version"));
    if (CheckProdVersion())
        return;
    // The failed step is shown in either case; with UpgradeFirmware on, versionError stays unset
    // and the upgrade gets its chance.
    Show(FailedStep(ProductionState::CheckVersion, ChainText(), false));
    if (Option(ProductionOption::UpgradeFirmware)) {
        state = ProductionState::UpgradeFirmware;
        return;
    }
    versionError = true;
    state = ProductionState::Failed;
}

// After an upgrade the logger has restarted: its version is read again from the window.
void CProduction::RecheckVersion()
{
    // A mismatch here fails the logger; this state never leads back to UpgradeFirmware.
    if (CheckProdVersion()) {
        state = ProductionState::RenameVxl;
        return;
    }
    Show(FailedStep(ProductionState::CheckVersion, ChainText(), false));
    versionError = true;
    state = ProductionState::Failed;
}

// The dialog runs the upgrade while the logger restarts; the chain is parked meanwhile and takes
// the restarted logger, read under the same identity, as the one in hand.
void CProduction::UpgradeFirmware(LoggerRecord *record)
{
    if (!Option(ProductionOption::UpgradeFirmware) || record == nullptr) {
        // Without the option or a record the upgrade is skipped and the version is not checked
        // again.
        state = ProductionState::RenameVxl;
        return;
    }
    Show(QT_TR_NOOP("Upgrade Firmware"));
    // Idle while the modal dialog runs; restarted and awaitingRestart mark the in-hand logger as
    // the one to expect back, and both are cleared once the dialog has closed.
    state = ProductionState::Idle;
    restarted = inHandKey.logger;
    awaitingRestart = true;
    window->RunFirmwareUpgrade(record, settings->prodFirmwarePath);
    restarted = LoggerIdentity();
    awaitingRestart = false;
    state = ProductionState::RecheckVersion;
}
