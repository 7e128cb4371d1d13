#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace TestSupport {

// The body of an INI value "@Variant(...)" whose serialized list size QSettings
// takes as it stands, allocating without bound (found by fuzzing the settings store).
inline const QByteArray kDamagedVariant =
    "\\0\\0\\0\\814?\\xe9\\x99\\x99\\x99\\x99\\x99\\x9a\\0\\0\\0\\0\\0\\0\\0\\0?"
    "\\xf3\\x33\\x33\\x33\\x33\\x33\\x33?\\xd9\\x99\\x99\\x99\\x99\\x99\\x9a)";

// The keys of group "Settings" whose values are whole numbers, numbers or flags.
inline const QStringList kNumberKeys = {"language",
                                        "modeCelsius",
                                        "GMT",
                                        "subFolder",
                                        "automtion",
                                        "autoSetTab",
                                        "curveWidth",
                                        "curveWidth2",
                                        "curveColor",
                                        "curveColor2",
                                        "alarmHHColor",
                                        "alarmHColor",
                                        "alarmLColor",
                                        "alarmLLColor",
                                        "alarmWidthHH",
                                        "alarmWidthH",
                                        "alarmWidthL",
                                        "alarmWidthLL",
                                        "alarmStyle",
                                        "backgroundColor",
                                        "zoomFitToScreen",
                                        "showStatistics",
                                        "showLegends",
                                        "showStatisticsTable",
                                        "showLegendSerial",
                                        "showLegendDescription",
                                        "textColor",
                                        "textSize",
                                        "gridColor",
                                        "gridWidth",
                                        "currentGraphTheme",
                                        "curveLogPdfColor",
                                        "curveLog2PdfColor",
                                        "curveLogPdfWidth",
                                        "curveLog2PdfWidth",
                                        "logPdfAlarmColorHH",
                                        "logPdfAlarmColorH",
                                        "logPdfAlarmColorL",
                                        "logPdfAlarmColorLL",
                                        "logPdfAlarmWidthHH",
                                        "logPdfAlarmWidthH",
                                        "logPdfAlarmWidthL",
                                        "logPdfAlarmWidthLL",
                                        "prodStatus",
                                        "pdfstatus",
                                        "dataStatus",
                                        "csvSepIndex",
                                        "csvDecIndex",
                                        "mktActivationEvergy",
                                        "startButtonDelay",
                                        "calRepStability",
                                        "calRepNbPoints",
                                        "calRepAccuracy",
                                        "calRepStabilityHum",
                                        "calRepNbPointsHum",
                                        "calRepAccuracyHum",
                                        "calRepAutoSync",
                                        "flagSoundEnable",
                                        "flagAutoUpgradeDisable",
                                        "modeTemplateEnable",
                                        "modeCalUpdateEnable",
                                        "modeCalDateUpdateEnable",
                                        "modeUAEnable",
                                        "UserAdminLogoutTime",
                                        "cipherKey"};

// Points the settings store and the home folder at a fresh temporary folder
// for the whole run, so no test touches the user's own files.
void IsolateUserFolders();
// The settings store's file opened on group "Settings", for the tests to read and write as they
// please: what stands at its name that is no store is set aside first and its damaged
// serialised values removed, as the program's writer does (SettingsStore::Write); nothing when
// that cannot be done.
std::unique_ptr<QSettings> OpenStore();
// Empties group "Settings" of the settings store.
void ClearSettingsStore();
// Writes one key of group "Settings".
void StoreSetting(const QString &key, const QVariant &value);
// The server is unreachable and the update check off.
void StoreOfflineSettings();
QVariant StoredSetting(const QString &key);
bool HasStoredSetting(const QString &key);

} // namespace TestSupport
