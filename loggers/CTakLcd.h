#pragma once

#include "loggers/FirmwareFile.h"
#include "loggers/ReportGraph.h"
#include "loggers/ShownValues.h"
#include "loggers/TakLcdImage.h"
#include "loggers/VxlData.h"
#include "loggers/VxlFile.h"

#include <QDateTime>
#include <QObject>

class AppState;
class Ui_MainWindow;
struct LoggerRecord;

// Model class of the TakLcd family (model code 17): 512-byte image, samples from offset 512.
class CTakLcd : public QObject, public VxlData, public ReportGraph
{
    Q_OBJECT

public:
    static constexpr quint16 modelCode = TakLcdImage::modelCode;
    static constexpr int imageSize = 512;
    static constexpr int sampleStart = 512;

    explicit CTakLcd(AppState *owner);

    void NewFile();
    void ResetConfig(LoggerRecord *record);
    void ToRecording(LoggerRecord *record);
    void Statistics(LoggerRecord *record, bool wholeRecording);
    void Reassess(LoggerRecord *record);
    void ReassessTemperature(LoggerRecord *record);
    void ClearCalibration();

    bool ReadFile(const QString &path, bool noWindow);
    bool WriteFile(const QString &path);
    // False when the template cannot be read or holds less than a whole image.
    bool LoadTemplate(const QString &path);
    bool LoadConfigFile(const QString &path, const QString &serial);
    void ApplyReassessmentWindow();

    // Configuration tab: widgets to image and back, and the longest recording at an interval.
    void UiToConfig(Ui_MainWindow *ui);
    void ConfigToUi(Ui_MainWindow *ui, LoggerRecord *record);
    // The fields every configuration written to a logger sets, whatever the tab shows: the
    // program's time zone and the family's fixed layout words.
    void PrepareConfiguration();
    QString MaxDurationText(int interval, int wordsPerSample);

    static const VxlLayout layout;

    // Report graph: y scale, column and threshold heights, reading histogram (ReportGraph).
    void GraphScale();
    QDateTime TripTimeAt(int k) const;
    int GraphPixel(const LoggerRecord *record, int k) const;
    int BarScale(int value) const;
    void AlarmLabels(const LoggerRecord *record);

    // Logger volume, commands, firmware and the logger's PDF (CTakLcdVolume.cpp).
    bool FindLogger();
    bool ReadRaw(const QString &path);
    bool WriteConfig(const QString &path);
    static bool SendCommand(const QString &path, const QString &text);
    bool ResetLogger(LoggerRecord *record);
    bool StopLogger(LoggerRecord *record);
    bool TurnOffLogger(LoggerRecord *record);
    bool SetClock(LoggerRecord *record);
    bool ReadSensor(const QString &path);
    bool ParseFirmware(const QString &path);
    bool LoadFirmwareFile(const QString &path, FirmwareVersion *version);
    bool UpgradeFirmware(const QString &path);
    int SetPdfFile(const QString &path);
    static bool CopyPdfToLogger(const QString &source, const QString &dataFilePath);
    static bool CheckPdf(const QString &dataFilePath, const QString &referencePath);
    // Copies the logger's PDF to destination; false when it could not be copied.
    static bool SaveLoggerPdf(const QString &dataFilePath, const QString &destination);
    // Prepares the template at path for the logger and records its placeholders in the image;
    // empty on success, else the reason (the image is then unchanged).
    QString PatchPdf(const QString &path);
    static QDateTime PdfCreatedAt(const QString &dataFilePath);

    AppState *owner;
    // The tab's values as ConfigToUi last left them.
    ConfigPage::ShownValues shownValues;
    double sensorTemperature = 0;
    quint8 byte290AtDownload = 0;
    QByteArray firmware;
};
