#pragma once

#include "app/ToldText.h"
#include "loggers/FamilyVolume.h"
#include "loggers/FixedLayoutFile.h"
#include "loggers/OTubImage.h"
#include "loggers/ReportGraph.h"
#include "loggers/VxlFile.h"

#include <QDateTime>
#include <QObject>

class AppState;
struct LoggerRecord;

// Model class of the oTub family (model code 33): 796-byte image, records of two little-endian
// temperature words from offset 1024.
class CoTub : public QObject,
              public FamilyVolume<OTubImage::modelCode>,
              public FixedLayoutFile<CoTub>,
              public ReportGraph
{
    Q_OBJECT

public:
    static constexpr quint16 modelCode = OTubImage::modelCode;
    static constexpr int imageSize = OTubImage::imageSize;
    static constexpr int sampleStart = 1024;

    explicit CoTub(AppState *owner);
    // Another model object holding the same data: what is done to either afterwards does not
    // reach the other.
    CoTub(const CoTub &other);

    void NewFile();
    void ResetConfig(LoggerRecord *record);
    // No calibration points, coefficients, references, logger values or errors.
    void ClearCalibration();
    void ToRecording(LoggerRecord *record);
    void Statistics(LoggerRecord *record, bool wholeRecording);
    void Reassess(LoggerRecord *record);
    void ReassessTemperature(LoggerRecord *record);

    bool LoadTemplate(const QString &path);

    // The fields every configuration written to a logger sets, whatever the tab shows: the
    // program's time zone and the family's fixed layout words.
    void PrepareConfiguration();
    // The bits of the image that follow the preferences as the logger is configured.
    void SetOptionBits(const SettingsRecord &settings);

    static const VxlLayout layout;

    // Report graph: y scale, column and threshold heights, reading histogram (ReportGraph). The
    // scale holds the record's drawn readings when given it, else it is the image's own.
    void GraphScale(const LoggerRecord *record = nullptr);
    // Graph 1's scale, which holds both channels; no graph 2.
    const ReportGraph *ReportScale(const LoggerRecord &record, int graph) override;
    QDateTime TripTimeAt(int k) const;
    int GraphPixel(const LoggerRecord *record, int k, int channel) const;
    int BarScale(int value) const;
    void AlarmLabels(const LoggerRecord *record);

    // The family's own steps on its volume, its system commands and its calibration coefficients
    // (CoTubVolume.cpp); the rest is FamilyVolume's.
    bool ReadRaw(const QString &path);
    bool SendSystemCommand(LoggerRecord *record, const QString &text);
    bool SetClock(LoggerRecord *record);
    static QString SiblingPath(const QString &path, const QString &name);
    // The server path of this logger's calibration coefficient file when its
    // calibration is missing or past; empty otherwise.
    QString CalCoefPath() const;
    // Asks the maker's server for that file when it is needed, for the logger of record.
    void FetchCalCoef(const LoggerRecord &record) override;
    // Asks for the calibration coefficient file (FetchCalCoef).
    void Plugged(LoggerRecord &record) override;
    // Prepares the template at path for the logger and records its placeholders in the image;
    // empty on success, else the reason (the image is then unchanged).
    ToldText PatchPdf(const QString &path);
};
