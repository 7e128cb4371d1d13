#pragma once

#include "app/SettingsBits.h"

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

// The mask of one option in prodStatus.
constexpr int Mask(Bit bit)
{
    return 1 << bit;
}

// The masks of the options first to last.
constexpr int Masks(Bit first, Bit last)
{
    return first > last ? 0 : Mask(first) | Masks(Bit(first + 1), last);
}

constexpr bool IsSet(int prodStatus, Bit bit)
{
    return SettingsBits::IsSet(prodStatus, Mask(bit));
}

inline void Set(int &prodStatus, Bit bit, bool on)
{
    SettingsBits::Set(prodStatus, Mask(bit), on);
}

// Options whose lookups give fixed answers (every history refused, no rename name), so they
// are offered disabled and never run.
constexpr int kUnavailable = Mask(CheckHistory) | Mask(RenameVxl);

} // namespace ProductionOption
