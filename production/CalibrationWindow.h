#pragma once

#include "tabs/LoggerAct.h"

#include <QString>
#include <optional>

struct CalibrationRecord;
struct LoggerRecord;

// What the calibration tab and routes (CalibrationActs) ask of the window that routes their acts
// on a logger: the logger shown with the configuration tab's content, found again by its key with
// the volume check, the calibration written into a logger's image and the logger configured, and
// the refusal of an output folder.
class CalibrationWindow
{
public:
    virtual std::optional<LoggerAct> TakeShownLogger() = 0;
    // The record found again by its identity and generation; null when it has gone.
    virtual LoggerRecord *FindAgain(const RecordKey &key) = 0;
    virtual bool ConfigureLogger(const LoggerAct &act, const QString &referencePdf = QString()) = 0;
    virtual bool SetCalibrationToLogger(LoggerRecord &record,
                                        const CalibrationRecord &calibration) = 0;
    // The status line says that the logger so named has gone and nothing was written to it.
    virtual void TellGone(const QString &name) = 0;
    // Whether path is refused to every save and export; the refusal is told.
    virtual bool RefusesOutput(const QString &path) = 0;
    virtual void UpdateGraphs() = 0;

protected:
    ~CalibrationWindow() = default;
};
