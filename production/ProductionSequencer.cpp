// The production chain: one step per timer tick, a restart for every newly found logger.
#include "production/CProduction.h"

#include "app/CMainApp.h"
#include "app/SafeFileName.h"
#include "dialogs/DialogTitle.h"
#include "loggers/ModelDispatch.h"
#include "mainwindow/MainWindow.h"
#include "production/ProductionOptions.h"
#include "useradmin/CUserAdmin.h"

#include <QDir>
#include <QMessageBox>
#include <QScopedValueRollback>

using namespace ProductionOption;

namespace {

// States that read or write the window's configuration tab: they wait until the window has
// shown the logger in hand.
bool UsesWindow(int state)
{
    switch (state) {
    case 200:
    case 300:
    case 400:
    case 550:
    case 600:
    case 720:
    case 755:
    case 800:
    case 850:
    case 920:
        return true;
    default:
        return false;
    }
}

} // namespace

void CProduction::Timer()
{
    if (delay > 0)
        --delay;
    Step(0);
}

void CProduction::Step(int newState)
{
    if (stepping || owner->mainWindow == nullptr)
        return;
    const QScopedValueRollback<bool> running(stepping, true);
    if (!Option(StressTestEnable)) {
        if (loggerInHand)
            Abandon("Production stopped");
        else if (state != 0)
            Show(QString());
        state = 0;
        return;
    }
    if (!owner->userAdmin->HasConfigureAccess())
        return StopWithoutConfigureRight();
    // A logger found again while the double check waits for its restart is the same logger.
    if (newState != 0 && state != 920) {
        if (loggerInHand)
            Abandon("Another logger was connected");
        state = newState;
    }
    if (owner->loggers.isEmpty()) {
        if (state == 1010)
            owner->mainWindow->UpdateTemplateButtons(owner->currentTemplateButton);
        if (clearStatusPending) {
            clearStatusPending = false;
            Show(QString());
        }
        // The logger is gone after its reset: the double check and the result go on.
        if (state != 0 && (state < 900 || state > 1000)) {
            if (loggerInHand)
                Abandon("Logger removed");
            else
                Show(QString());
            state = 0;
            return;
        }
    }
    const int before = state;
    if (UsesWindow(state) && owner->mainWindow->flagRefresh != 0) {
        if (WaitTimedOut())
            Fail("Refresh: ERROR (time-out)");
    } else {
        RunState(CurrentRecord());
    }
    if (state != before)
        waitedTicks = 0;
}

void CProduction::RunState(LoggerRecord *record)
{
    switch (state) {
    case 1:
        return StartLogger(record);
    case 2:
        return WaitForBarcode();
    case 10:
        return TakeLoggerSerial(record);
    case 100:
        return StopLogger(record);
    case 110:
        if (delay == 0)
            state = 200;
        return;
    case 200:
        return SaveVxl(record);
    case 300:
        return SaveText(record, SaveTxt, ".txt", 400);
    case 400:
        return SaveText(record, SaveCsv, ".csv", 500);
    case 500:
        return SaveLoggerPdf(record);
    case 550:
        return SavePdf(record);
    case 600:
        return SaveJpg(record);
    case 700:
        return ReadSensor(record);
    case 710:
        return CheckClock(record);
    case 720:
        return CheckVersion(record);
    case 750:
        return UpgradeFirmware(record);
    case 755:
        return RecheckVersion();
    case 760:
        // No rename list is kept, so the rename option never runs.
        state = 800;
        return;
    case 800:
        return LoadTemplate(record);
    case 810:
        return GetCalibration();
    case 812:
        return WaitForCalibrationFile();
    case 814:
        return WaitForCalibrationDates();
    case 850:
        return WriteConfiguration(record);
    case 860:
        state = 900;
        return;
    case 900:
        return ResetLogger(record);
    case 910:
        return WaitForLoggerToLeave(record);
    case 920:
        return CheckRestartedLogger(record);
    case 930:
        return TurnOff(record);
    case 940:
        // No production history is kept, so the history check never runs.
        state = 1000;
        return;
    case 999:
        productionError = true;
        state = 1000;
        return;
    case 1000:
        return Complete(record);
    default:
        return;
    }
}

bool CProduction::Option(int bit) const
{
    return IsSet(settings->prodStatus & ~kUnavailable, Bit(bit));
}

LoggerRecord *CProduction::CurrentRecord() const
{
    const int current = owner->currentLogger;
    if (current < 0 || current >= owner->loggers.size())
        return nullptr;
    return &owner->loggers[current];
}

// The names each step accepts, by the logger's model; the setting is compared with the twin
// line's words replaced, and never rewritten.
bool CProduction::FamilyMatches(Names names, const LoggerRecord *record) const
{
    if (record == nullptr)
        return false;
    const QString name = NormalisedDeviceName(settings->prodDeviceName);
    switch (record->modelCode) {
    case CTakLcd::modelCode:
        return names == Names::Result || name == "TakLcdSu" || name == "Pendra" ||
               (names == Names::Configure && name == "TakLcd");
    case CTakLcdMu::modelCode:
        return name == "TakLcdMu" || (names != Names::Files && name == "Qv7-ML");
    case CTakMu::modelCode:
        return name.startsWith("Tak") || name == "PendraMu" ||
               (names != Names::Files && name == "Qv7-M") ||
               (names == Names::Configure && name.startsWith("Qv7-M"));
    default:
        return false;
    }
}

void CProduction::Show(const QString &text)
{
    owner->mainWindow->ShowProdStatus(text);
}

void CProduction::Warn(const QString &text)
{
    state = 0;
    QMessageBox::warning(owner->mainWindow, DialogTitle(), text, QMessageBox::Ok);
}

// Only a user who may configure loggers runs a production: for any other the template buttons
// are released and the run switch is cleared.
void CProduction::StopWithoutConfigureRight()
{
    const QString reason = "Production stopped: the user has no right to configure loggers.";
    if (loggerInHand)
        Abandon(reason);
    state = 0;
    owner->mainWindow->UpdateTemplateButtons(-1);
    ProductionOption::Set(settings->prodStatus, StressTestEnable, false);
    Show(reason);
    Warn(reason);
}

void CProduction::Fail(const QString &reason)
{
    failure = reason;
    Show(reason);
    state = 999;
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

QString CProduction::FilePath(const QString &infix, const QString &extension) const
{
    const QString serial = SafeFileNameComponent(settings->prodSerial);
    if (serial.isEmpty())
        return QString();
    return settings->prodPath + "/" + serial + infix +
           QDateTime::currentDateTime().toString("_yyyyMMdd_hhmmss") + extension;
}
