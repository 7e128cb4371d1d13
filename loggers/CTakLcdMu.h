#pragma once

#include "loggers/VxlData.h"
#include "loggers/VxlFile.h"

#include <QObject>

class CMainApp;
struct LoggerRecord;

// Model class of the TakLcdMu family (model code 18): 876-byte image, temperature or temperature
// and humidity samples from offset 1024 (512 before firmware 1.20).
class CTakLcdMu : public QObject, public VxlData
{
    Q_OBJECT

public:
    static constexpr quint16 modelCode = 18;
    static constexpr int imageSize = 876;
    static constexpr int humidityBlock = 508;

    explicit CTakLcdMu(CMainApp *owner);

    void NewFile(const QString &modelId);
    void ResetConfig(LoggerRecord *record);
    void ToRecording(LoggerRecord *record);
    void Statistics(LoggerRecord *record, bool wholeRecording);
    void Reassess(LoggerRecord *record);
    void ReassessTemperature(LoggerRecord *record);
    void ReassessHumidity(LoggerRecord *record);
    void UpdateMaximum(LoggerRecord *record);
    void ClearCalibration();

    bool ReadFile(const QString &path, bool noWindow);
    bool WriteFile(const QString &path);
    void LoadTemplate(const QString &path);
    bool LoadConfigFile(const QString &path, const QString &serial);
    void ComputeStopTime();
    void ApplyReassessmentWindow();

    // File layout for the image's firmware word.
    VxlLayout Layout() const;
    // Units of the count per sample from the record layout (byte 11); 0 when it names none.
    static quint32 WordsPerSample(quint8 recordLayout);

    CMainApp *owner;
};
