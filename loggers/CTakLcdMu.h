#pragma once

#include "app/ToldText.h"
#include "loggers/FamilyVolume.h"
#include "loggers/ReportGraph.h"
#include "loggers/TakLcdMuImage.h"
#include "loggers/VxlFile.h"

#include <QDateTime>
#include <QObject>

class AppState;
struct LoggerRecord;

// Model class of the TakLcdMu family (model code 18): 876-byte image, temperature or temperature
// and humidity samples from offset 1024 (512 before firmware 1.20).
class CTakLcdMu : public QObject, public TakVolume<TakLcdMuImage::modelCode>, public ReportGraph
{
    Q_OBJECT

public:
    static constexpr quint16 modelCode = TakLcdMuImage::modelCode;
    static constexpr int imageSize = TakLcdMuImage::imageSize;
    static constexpr int humidityBlock = TakLcdMuImage::humidityBlock;
    static constexpr int lcdMenuWordOffset = TakLcdMuImage::lcdMenuWord;

    explicit CTakLcdMu(AppState *owner);
    // Another model object holding the same data: what is done to either afterwards does not
    // reach the other.
    CTakLcdMu(const CTakLcdMu &other);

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
    // False when the template cannot be read or holds less than a whole image.
    bool LoadTemplate(const QString &path);
    bool LoadConfigFile(const QString &path, const QString &serial);
    void ComputeStopTime();
    void ApplyReassessmentWindow();

    // The fields every configuration written to a logger sets, whatever the tab shows: the
    // program's time zone and the family's fixed layout words.
    void PrepareConfiguration();

    // File layout for the image's firmware word.
    VxlLayout Layout() const;
    static VxlLayout LayoutOf(const QByteArray &image);
    // Whether the image's device name ends with "EL": a unit that keeps its own calibration
    // table (TakLcdMuImage::elUnitFields).
    static bool KeepsCalibrationTable(const QByteArray &image);
    // Units of the count per sample from the record layout (byte 11); 0 when it names none.
    static quint32 WordsPerSample(quint8 recordLayout);

    // Report graph of channel 0 (temperature) or 1 (humidity): y scale, time ticks, column
    // and threshold heights, reading histogram (CTakLcdMuGraph.cpp). The scale holds the record's
    // drawn readings when given it, else it is the image's own.
    void GraphScale(int channel, const LoggerRecord *record = nullptr);
    // The scale of graph 1 or 2 (channel 0 or 1).
    const ReportGraph *ReportScale(const LoggerRecord &record, int graph) override;
    QDateTime TripTimeAt(int k, int channel = 0) const;
    void GraphPixel(const LoggerRecord *record, int k, int channel, int *minPixel,
                    int *maxPixel) const;
    int BarScale(int value) const;
    int BarScaleHumidity(int value) const;
    void AlarmLabels(const LoggerRecord *record, int channel);

    // The family's own steps on its volume (CTakLcdMuVolume.cpp); the rest is TakVolume's.
    bool ReadRaw(const QString &path);
    // Prepares the template at path for the logger and records its placeholders in the image;
    // empty on success, else the reason (the image is then unchanged).
    ToldText PatchPdf(const QString &path);
    static QDateTime PdfCreatedAt(const QString &dataFilePath);
    // When the logger's PDF was made, into record.
    void Plugged(LoggerRecord &record) override;

    quint8 byte290AtDownload = 0;
    // The configuration state byte as the logger held it when it was read.
    int ConfigStateAtRead() const { return int(byte290AtDownload); }

private:
    struct SampleWindow
    {
        int first;
        int count;
    };
    // The samples of a channel's graph: its time window when set, else the whole recording.
    SampleWindow WindowOf(const LoggerRecord *record, int channel) const;
};
