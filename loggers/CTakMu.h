#pragma once

#include "app/ToldText.h"
#include "loggers/FamilyVolume.h"
#include "loggers/ReportGraph.h"
#include "loggers/TakMuImage.h"
#include "loggers/VxlFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

class AppState;
struct LoggerRecord;

// Model class of the TakMu family (model code 16): the temperature logger "TakMu", its
// humidity variant "TakMuH" and the single-use "Tak". Its image is laid out as TakMuImage.
class CTakMu : public QObject, public TakVolume<TakMuImage::modelCode>, public ReportGraph
{
    Q_OBJECT

public:
    static constexpr quint16 modelCode = TakMuImage::modelCode;
    static constexpr int imageSize = TakMuImage::imageSize;
    static constexpr int sampleStart = 1024;

    explicit CTakMu(AppState *owner);
    // Another model object holding the same data: what is done to either afterwards does not
    // reach the other.
    CTakMu(const CTakMu &other);

    // The family's own steps on its volume and its PDF there (CTakMuVolume.cpp); the rest is
    // TakVolume's.
    bool ReadRaw(const QString &path);
    // Prepares the template at path for the logger and records its placeholders in the image;
    // empty on success, else the reason (the image is then unchanged).
    ToldText PatchPdf(const QString &path);
    static QDateTime PdfCreatedAt(const QString &dataFilePath);
    // When the logger's PDF was made, into record, read as the TakLcdMu's
    // (CTakLcdMu::PdfCreatedAt).
    void Plugged(LoggerRecord &record) override;

    // Data files
    // Reads the .vxl file at path, a short one as well (the bytes it lacks keep their values);
    // false, nothing changed, when it is no regular file of a data file's size or cannot be read.
    bool ReadFile(const QString &path, bool wholeFile);
    bool WriteFile(const QString &path);
    void NewFile(const QString &modelId);
    void ResetConfig(LoggerRecord *record);
    void ClearCalibration();
    // False when the template cannot be read or holds less than a whole image.
    bool LoadTemplate(const QString &path);
    bool LoadConfigFile(const QString &path, const QString &serial);
    void ComputeStopTime();
    void ApplyReassessmentWindow();
    int CountSamples() const;

    // The fields every configuration written to a logger sets, whatever the tab shows: the
    // program's time zone and the family's fixed layout words.
    void PrepareConfiguration();
    // The bits of the image that follow the preferences as the logger is configured.
    void SetOptionBits(const SettingsRecord &settings);

    // Recording
    void ToRecording(LoggerRecord *record);
    void Statistics(LoggerRecord *record, bool wholeFile);
    void Reassess(LoggerRecord *record);
    void ReassessTemperature(LoggerRecord *record);
    void ReassessHumidity(LoggerRecord *record);

    // Sample words that make one sample: 0 when the layout byte names none.
    int WordsPerSample() const;

    // Report graph of channel 0 (temperature) or 1 (humidity): y scale, time ticks, column
    // and threshold heights, reading histogram (CTakMuGraph.cpp). The scale holds the record's
    // drawn readings when given it, else it is the image's own.
    void GraphScale(int channel, const LoggerRecord *record = nullptr);
    // The scale of graph 1 or 2 (channel 0 or 1).
    const ReportGraph *ReportScale(const LoggerRecord &record, int graph) override;
    QDateTime TripTimeAt(int k) const;
    int GraphPixel(const LoggerRecord *record, int k, int channel, int *low, int *high) const;
    int BarScale(int value) const;
    int BarScaleHumidity(int value) const;
    void AlarmLabels(const LoggerRecord *record, int channel);

    static const VxlLayout layout;

    quint32 pdfKindCopy = 0;
    // The configuration state byte as the logger held it when it was read.
    int ConfigStateAtRead() const { return int(pdfKindCopy); }
    quint8 reassessPending = 0;
};
