#pragma once

#include "loggers/VxlData.h"
#include "loggers/VxlFile.h"

#include <QObject>

class CMainApp;
struct LoggerRecord;

// Model class of the TakLcd family (model code 17): 512-byte image, samples from offset 512.
class CTakLcd : public QObject, public VxlData
{
    Q_OBJECT

public:
    static constexpr quint16 modelCode = 17;
    static constexpr int imageSize = 512;
    static constexpr int sampleStart = 512;

    explicit CTakLcd(CMainApp *owner);

    void NewFile();
    void ResetConfig(LoggerRecord *record);
    void ToRecording(LoggerRecord *record);
    void Statistics(LoggerRecord *record, bool wholeRecording);
    void Reassess(LoggerRecord *record);
    void ReassessTemperature(LoggerRecord *record);
    void ClearCalibration();

    bool ReadFile(const QString &path, bool noWindow);
    bool WriteFile(const QString &path);
    void LoadTemplate(const QString &path);
    bool LoadConfigFile(const QString &path, const QString &serial);
    void ApplyReassessmentWindow();

    static const VxlLayout layout;

    CMainApp *owner;
};
