#pragma once

#include <QtGlobal>

// The steps of the production chain (CProduction::state), each named by what it does.
namespace ProductionState {

enum State : int
{
    Idle = 0,
    Start = 1, // a newly found logger
    WaitForBarcode = 2,
    TakeLoggerSerial = 10,
    StopLogger = 100,
    WaitForStop = 110,
    SaveVxl = 200,
    SaveTxt = 300,
    SaveCsv = 400,
    SaveLoggerPdf = 500,
    SavePdf = 550,
    SaveJpg = 600,
    ReadSensor = 700,
    CheckClock = 710,
    CheckVersion = 720,
    UpgradeFirmware = 750,
    RecheckVersion = 755, // after an upgrade
    RenameVxl = 760,
    LoadTemplate = 800,
    GetCalibration = 810,
    WaitForCalibrationFile = 812,
    WaitForCalibrationDates = 814,
    Configure = 850,
    Configured = 860,
    ResetLogger = 900,
    WaitForLoggerToLeave = 910,
    DoubleCheck = 920,
    TurnOffLogger = 930,
    CheckHistory = 940,
    Failed = 999,
    Complete = 1000,
    Finished = 1010, // the logger is done while a template button is selected
};

// Whether the step reads or writes the window's configuration tab: it then waits until the
// window has shown the logger in hand. Every state is listed, so a new one must be placed.
constexpr bool UsesWindow(State state)
{
    switch (state) {
    case SaveVxl:
    case SaveTxt:
    case SaveCsv:
    case SavePdf:
    case SaveJpg:
    case CheckVersion:
    case RecheckVersion:
    case LoadTemplate:
    case Configure:
    case DoubleCheck:
        return true;
    case Idle:
    case Start:
    case WaitForBarcode:
    case TakeLoggerSerial:
    case StopLogger:
    case WaitForStop:
    case SaveLoggerPdf:
    case ReadSensor:
    case CheckClock:
    case UpgradeFirmware:
    case RenameVxl:
    case GetCalibration:
    case WaitForCalibrationFile:
    case WaitForCalibrationDates:
    case Configured:
    case ResetLogger:
    case WaitForLoggerToLeave:
    case TurnOffLogger:
    case CheckHistory:
    case Failed:
    case Complete:
    case Finished:
        return false;
    }
    return false;
}

// Whether the step goes on while its logger is not connected: it leaves when it is reset, and
// the double check waits for its restart; the history check and the result need no logger.
// Every other step acts on the logger, and its chain ends when the logger has gone.
constexpr bool GoesOnWithoutLogger(State state)
{
    switch (state) {
    case WaitForLoggerToLeave:
    case DoubleCheck:
    case CheckHistory:
    case Failed:
    case Complete:
        return true;
    case Idle:
    case Start:
    case WaitForBarcode:
    case TakeLoggerSerial:
    case StopLogger:
    case WaitForStop:
    case SaveVxl:
    case SaveTxt:
    case SaveCsv:
    case SaveLoggerPdf:
    case SavePdf:
    case SaveJpg:
    case ReadSensor:
    case CheckClock:
    case CheckVersion:
    case UpgradeFirmware:
    case RecheckVersion:
    case RenameVxl:
    case LoadTemplate:
    case GetCalibration:
    case WaitForCalibrationFile:
    case WaitForCalibrationDates:
    case Configure:
    case Configured:
    case ResetLogger:
    case TurnOffLogger:
    case Finished:
        return false;
    }
    return false;
}

// The step as the result line names it (a source text of CProduction, translated where shown).
constexpr const char *StepName(State state)
{
    switch (state) {
    case Idle:
    case Finished:
        return QT_TRANSLATE_NOOP("CProduction", "Idle");
    case Start:
    case WaitForBarcode:
        return QT_TRANSLATE_NOOP("CProduction", "Wait for Barcode Serial");
    case TakeLoggerSerial:
        return QT_TRANSLATE_NOOP("CProduction", "Logger Serial");
    case StopLogger:
    case WaitForStop:
        return QT_TRANSLATE_NOOP("CProduction", "Stop Logger");
    case SaveVxl:
        return QT_TRANSLATE_NOOP("CProduction", "Save VXL");
    case SaveTxt:
        return QT_TRANSLATE_NOOP("CProduction", "Save TXT");
    case SaveCsv:
        return QT_TRANSLATE_NOOP("CProduction", "Save CSV");
    case SaveLoggerPdf:
        return QT_TRANSLATE_NOOP("CProduction", "Save Logger's PDF");
    case SavePdf:
        return QT_TRANSLATE_NOOP("CProduction", "Save PDF");
    case SaveJpg:
        return QT_TRANSLATE_NOOP("CProduction", "Save JPG");
    case ReadSensor:
        return QT_TRANSLATE_NOOP("CProduction", "Read Sensor");
    case CheckClock:
        return QT_TRANSLATE_NOOP("CProduction", "Check Time");
    case CheckVersion:
    case RecheckVersion:
        return QT_TRANSLATE_NOOP("CProduction", "Check Version");
    case UpgradeFirmware:
        return QT_TRANSLATE_NOOP("CProduction", "Upgrade Firmware");
    case RenameVxl:
        return QT_TRANSLATE_NOOP("CProduction", "Rename VXL");
    case LoadTemplate:
        return QT_TRANSLATE_NOOP("CProduction", "Load Template");
    case GetCalibration:
    case WaitForCalibrationFile:
        return QT_TRANSLATE_NOOP("CProduction", "Get Calibration");
    case WaitForCalibrationDates:
        return QT_TRANSLATE_NOOP("CProduction", "Get Calibration Dates");
    case Configure:
    case Configured:
        return QT_TRANSLATE_NOOP("CProduction", "Configure Logger");
    case ResetLogger:
    case WaitForLoggerToLeave:
        return QT_TRANSLATE_NOOP("CProduction", "Reset Logger");
    case DoubleCheck:
        return QT_TRANSLATE_NOOP("CProduction", "Double Check");
    case TurnOffLogger:
        return QT_TRANSLATE_NOOP("CProduction", "Turn OFF Logger");
    case CheckHistory:
        return QT_TRANSLATE_NOOP("CProduction", "Check History");
    case Failed:
    case Complete:
        return QT_TRANSLATE_NOOP("CProduction", "Result");
    }
    return "";
}

} // namespace ProductionState
