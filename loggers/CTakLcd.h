#pragma once

#include "app/ToldText.h"
#include "loggers/FamilyVolume.h"
#include "loggers/FixedLayoutFile.h"
#include "loggers/ReportGraph.h"
#include "loggers/TakLcdImage.h"
#include "loggers/VxlFile.h"

#include <QDateTime>
#include <QObject>

class AppState;
struct LoggerRecord;

// Model class of the TakLcd family (model code 17): 512-byte image, samples from offset 512.
class CTakLcd : public QObject,
                public TakVolume<TakLcdImage::modelCode>,
                public FixedLayoutFile<CTakLcd>,
                public ReportGraph
{
    Q_OBJECT

public:
    static constexpr quint16 modelCode = TakLcdImage::modelCode;
    static constexpr int imageSize = TakLcdImage::imageSize;
    static constexpr int sampleStart = 512;

    explicit CTakLcd(AppState *owner);
    // Another model object holding the same data: what is done to either afterwards does not
    // reach the other.
    CTakLcd(const CTakLcd &other);

    void NewFile();
    void ResetConfig(LoggerRecord *record);
    void ToRecording(LoggerRecord *record);
    void Statistics(LoggerRecord *record, bool wholeRecording);
    void Reassess(LoggerRecord *record);
    void ReassessTemperature(LoggerRecord *record);
    void ClearCalibration();

    // False when the template cannot be read or holds less than a whole image.
    bool LoadTemplate(const QString &path);
    bool LoadConfigFile(const QString &path, const QString &serial);

    // The fields every configuration written to a logger sets, whatever the tab shows: the
    // program's time zone and the family's fixed layout words.
    void PrepareConfiguration();

    static const VxlLayout layout;

    // Report graph: y scale, column and threshold heights, reading histogram (ReportGraph). The
    // scale holds the record's drawn readings when given it, else it is the image's own.
    void GraphScale(const LoggerRecord *record = nullptr);
    // Graph 1's scale; no graph 2.
    const ReportGraph *ReportScale(const LoggerRecord &record, int graph) override;
    QDateTime TripTimeAt(int k) const;
    int GraphPixel(const LoggerRecord *record, int k) const;
    int BarScale(int value) const;
    void AlarmLabels(const LoggerRecord *record);

    // The family's own steps on its volume (CTakLcdVolume.cpp); the rest is TakVolume's.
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
};
