#pragma once

#include "loggers/VxlData.h"
#include "loggers/VxlFile.h"

#include <QObject>

class CMainApp;
struct LoggerRecord;

// Model class of the oTub family (model code 33): 796-byte image, records of two little-endian
// temperature words from offset 1024.
class CoTub : public QObject, public VxlData
{
    Q_OBJECT

public:
    static constexpr quint16 modelCode = 33;
    static constexpr int imageSize = 796;
    static constexpr int sampleStart = 1024;
    static constexpr int secondTemperatureBlock = 244;

    explicit CoTub(CMainApp *owner);

    void NewFile();
    void ResetConfig(LoggerRecord *record);
    void ToRecording(LoggerRecord *record);
    void Statistics(LoggerRecord *record, bool wholeRecording);
    void Reassess(LoggerRecord *record);
    void ReassessTemperature(LoggerRecord *record);

    bool ReadFile(const QString &path, bool noWindow);
    bool WriteFile(const QString &path);
    void LoadTemplate(const QString &path);
    void ApplyReassessmentWindow();

    static const VxlLayout layout;

    CMainApp *owner;
};
