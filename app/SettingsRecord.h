#pragma once

#include "app/CalibrationRecord.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

// One template button of the template tab.
struct TemplateButtonRecord
{
    quint32 enable = 0;
    QString text;
    QString picture;
    QString file;
};

// All preferences and persistent working values; loaded once at start and
// written whole by CFile::SaveSettings after every change.
struct SettingsRecord
{
    QString appVersion;
    QString HomePath;
    bool modeCelsius = false;
    QString timeZone;
    qint32 GMT = 0;
    qint32 autoSetTab = 0;
    qint32 language = 0;
    double mktActivationEvergy = 0.0;
    qint32 startButtonDelay = 0;
    bool flagAutoUpgradeDisable = false;
    quint8 subFolder = 0;
    quint16 automtion = 0;
    qint32 curveWidth = 0;
    qint32 curveWidth2 = 0;
    qint32 gridWidth = 0;
    qint32 textSize = 0;
    QColor backgroundColor;
    QColor curveColor;
    QColor curveColor2;
    QColor textColor;
    QColor gridColor;
    QColor alarmHHColor;
    QColor alarmHColor;
    QColor alarmLColor;
    QColor alarmLLColor;
    qint32 alarmWidthHH = 0;
    qint32 alarmWidthH = 0;
    qint32 alarmWidthL = 0;
    qint32 alarmWidthLL = 0;
    qint32 alarmStyle = 0;
    bool zoomFitToScreen = false;
    bool showStatistics = false;
    bool showLegends = false;
    bool showStatisticsTable = false;
    bool showLegendSerial = false;
    bool showLegendDescription = false;
    qint32 currentGraphTheme = 0;
    QColor curveLogPdfColor;
    QColor curveLog2PdfColor;
    qint32 curveLogPdfWidth = 0;
    qint32 curveLog2PdfWidth = 0;
    QColor logPdfAlarmColorHH;
    QColor logPdfAlarmColorH;
    QColor logPdfAlarmColorL;
    QColor logPdfAlarmColorLL;
    qint32 logPdfAlarmWidthHH = 0;
    qint32 logPdfAlarmWidthH = 0;
    qint32 logPdfAlarmWidthL = 0;
    qint32 logPdfAlarmWidthLL = 0;
    quint16 pdfstatus = 0;
    qint32 csvSepIndex = 0;
    qint32 csvDecIndex = 0;
    QString prodPath;
    QString prodSerial; // not stored
    QString prodDeviceName;
    QString prodTemplate;
    QString prodFirmwarePath;
    QString prodVersion;
    QString prodTempMin;
    QString prodTempMax;
    QString prodHumMin;
    QString prodHumMax;
    qint32 prodStatus = 0;
    quint16 dataStatus = 0;
    QString calRepLoggerPath;
    QString calRepPdfPath;
    QString calRepRefFile;
    QString calRepRefFileHum;
    double calRepStability = 0.0;
    double calRepAccuracy = 0.0;
    double calRepStabilityHum = 0.0;
    double calRepAccuracyHum = 0.0;
    qint32 calRepNbPoints = 0;
    qint32 calRepNbPointsHum = 0;
    bool calRepAutoSync = false;
    bool rawData = false;    // not stored
    bool extBrute = false;   // not stored
    bool forceLcdOn = false; // not stored
    bool flagSoundEnable = false;
    QString CalHomePath;
    QString calFileName;   // not stored
    CalibrationRecord cal; // kept in calibration files
    QString calMergePathTemp;
    QString calMergePathHum;
    QString calMergePathFinal;
    QString calCertServerAddress;
    QString calCertFtpUser;
    QString calCertFtpPass; // plain text in memory, enciphered in the store
    QList<TemplateButtonRecord> templateButtons;
    qint32 modeTemplateEnable = 0;
    QString templateButtonPass; // salted password hash (PasswordHash)
    qint32 modeCalUpdateEnable = 0;
    qint32 modeCalDateUpdateEnable = 0;
    qint32 userMaintenance = 0; // not stored
    qint32 modeUAEnable = 0;
    QRectF plotLegendPosition;
    QRectF plotLegendCurrent;       // not stored
    bool plotLegendApplied = false; // not stored
    qint32 UserAdminLogoutTime = 0;
    QString latestProdSerial1S;
    QString latestProdSerial1M;
    QString latestProdSerialLS;
    QString latestProdSerialLM;
    QString latestProdSerial2L;
    QString latestProdSerialUJ;
    quint64 cipherKey = 0; // key of the string cipher
};

// The CSV separator of csvSepIndex: 0 tab, 1 ";", 2 ",", 3 space (anything else ";").
inline char CsvSeparator(int csvSepIndex)
{
    switch (csvSepIndex) {
    case 0:
        return '\t';
    case 2:
        return ',';
    case 3:
        return ' ';
    default:
        return ';';
    }
}

// The CSV decimal mark of csvDecIndex: 1 ",", anything else ".".
inline char CsvDecimalMark(int csvDecIndex)
{
    return csvDecIndex == 1 ? ',' : '.';
}
