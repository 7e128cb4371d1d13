#pragma once

struct CalibrationRecord;
struct LoggerRecord;

// A calibration written into a logger's image behind the access gate (CalibrationActs
// implements it for the calibration tab).
class CalibrationWriter
{
public:
    // False when it is refused or has more points than a logger holds.
    virtual bool SetCalibrationToLogger(LoggerRecord &record,
                                        const CalibrationRecord &calibration) = 0;

protected:
    ~CalibrationWriter() = default;
};
