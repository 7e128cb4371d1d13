#pragma once

// Option bits of SettingsRecord::prodStatus: which steps the production sequencer runs.
namespace ProductionOption {

enum Bit
{
    StressTestEnable = 0, // the run switch
    StopLogger = 1,
    SaveVxl = 2,
    SaveTxt = 3,
    SaveCsv = 4,
    SavePdf = 5,
    SaveLoggerPdf = 6,
    SaveJpg = 7,
    Configure = 8,
    UpgradeFirmware = 9,
    SerialNumber = 10,
    ReadSensor = 11,
    TurnOffLogger = 12,
    CheckVersion = 13,
    BarcodeReader = 14,
    CleanCalibration = 15,
    StatementOfAccuracy = 16,
    DoubleCheck = 17,
    GetCalibration = 18,
    CreateStatementOfAccuracy = 19,
    CheckTime = 20,
    CheckHistory = 21,
    RenameVxl = 22,
};

inline bool IsSet(int prodStatus, Bit bit)
{
    return (prodStatus >> bit) & 1;
}

inline void Set(int &prodStatus, Bit bit, bool on)
{
    prodStatus = on ? prodStatus | (1 << bit) : prodStatus & ~(1 << bit);
}

// Options whose lookups give fixed answers (every history refused, no rename name), so they
// are offered disabled and never run.
constexpr int kUnavailable = (1 << CheckHistory) | (1 << RenameVxl);

} // namespace ProductionOption
