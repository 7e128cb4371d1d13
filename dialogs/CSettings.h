#pragma once

#include <QDialog>
#include <QTimeZone>
#include <memory>

class PreferencesOwner;
class QColor;
class QTimer;
struct LoggerRecord;
struct ReportGraphRange;
struct SettingsRecord;

namespace Ui {
class CSettings;
}

// The preferences. Every widget writes its field of the settings record the moment it changes;
// graph options redraw the graph and data options rebuild the report table at once. The caller
// saves the record. The PDF page also edits the report-graph ranges of the given logger.
class CSettings : public QDialog
{
    Q_OBJECT

public:
    CSettings(PreferencesOwner *owner, SettingsRecord *settings, LoggerRecord *logger);
    ~CSettings() override;

    void UpdateUi();
    void SetDefaults();
    void SetTheme(int theme);
    static QString ColorText(const QColor &color);

    // The packed offset of zone at instant: bits 0-1 quarter hours, bit 2 west of UTC, bit 3
    // daylight-saving time in force, bits 4 and up whole hours of the standard offset.
    static int PackGmt(const QTimeZone &zone, const QDateTime &instant);
    // "+1:00", "-3:30", followed by " Daylight" when bit 3 is set.
    static QString GmtText(int gmt);

    PreferencesOwner *owner;
    QTimer *timer = nullptr;
    SettingsRecord *settings;
    LoggerRecord *logger;
    bool updating = true;
    QTimeZone zone;

public slots:
    void Timer1Sec();
    void on_m_pushButtonLogPdfDefault_clicked();

private slots:
    void on_m_checkBoxSetTab_clicked(bool checked);
    void on_m_checkBoxAutoVxl_clicked(bool checked);
    void on_m_checkBoxAutoTxt_clicked(bool checked);
    void on_m_checkBoxAutoCsv_clicked(bool checked);
    void on_m_checkBoxAutoPdf_clicked(bool checked);
    void on_m_checkBoxAutoJpg_clicked(bool checked);
    void on_m_checkBoxAutoOpenPdf_clicked(bool checked);
    void on_m_checkBoxAddDateTimeVxl_clicked(bool checked);
    void on_m_comboBoxTab_currentIndexChanged(int index);
    void on_m_checkBoxAutoUpgradeDisable_clicked(bool checked);
    void on_m_comboBoxStartButtonDelay_currentIndexChanged(int index);
    void on_m_comboBoxTemperatureUnit_currentIndexChanged(int index);
    void on_m_comboBoxLanguage_currentIndexChanged(int index);
    void on_m_comboBoxTimeZone_currentIndexChanged(int index);
    void on_m_comboBoxExcelCsvSeparator_currentIndexChanged(int index);
    void on_m_comboBoxExcelCsvDecimal_currentIndexChanged(int index);
    void on_m_lineEditSettingsHomePath_editingFinished();
    void on_m_pushButtonHomePath_clicked();
    void on_m_lineEditSettingsMktActivationEnergy_editingFinished();
    void on_m_radioButtonSubFolderNone_clicked();
    void on_m_radioButtonSubFolderDate_clicked();
    void on_m_radioButtonSubFolderDeviceName_clicked();
    void on_m_radioButtonSubFolderSerial_clicked();
    void on_m_radioButtonSubFolderDescription_clicked();
    void on_m_checkBoxSoundEnable_clicked(bool checked);
    void on_m_spinBoxCurveWidth_valueChanged(int value);
    void on_m_spinBoxCurveWidth2_valueChanged(int value);
    void on_m_spinBoxGridWidth_valueChanged(int value);
    void on_m_spinBoxTextSize_valueChanged(int value);
    void on_m_spinBoxAlarmWidthHH_valueChanged(int value);
    void on_m_spinBoxAlarmWidthH_valueChanged(int value);
    void on_m_spinBoxAlarmWidthL_valueChanged(int value);
    void on_m_spinBoxAlarmWidthLL_valueChanged(int value);
    void on_m_pushButtonBackgroundColor_clicked();
    void on_m_pushButtonCurveColor_clicked();
    void on_m_pushButtonCurveColor2_clicked();
    void on_m_pushButtonTextColor_clicked();
    void on_m_pushButtonGridColor_clicked();
    void on_m_pushButtonAlarmHHColor_clicked();
    void on_m_pushButtonAlarmHColor_clicked();
    void on_m_pushButtonAlarmLColor_clicked();
    void on_m_pushButtonAlarmLLColor_clicked();
    void on_m_comboBoxTheme_currentIndexChanged(int index);
    void on_m_radioButtonStyleLines_clicked();
    void on_m_pushButtonAlarmStyleLines_clicked();
    void on_m_radioButtonStyleFilled_clicked();
    void on_m_pushButtonAlarmStyleFilled_clicked();
    void on_m_checkBoxZoomFitToScreen_clicked(bool checked);
    void on_m_checkBoxShowStatistics_clicked(bool checked);
    void on_m_checkBoxShowStatisticsTable_clicked(bool checked);
    void on_m_checkBoxShowLegends_clicked(bool checked);
    void on_m_radioButtonShowLegendSerial_clicked(bool checked);
    void on_m_radioButtonShowLegendDescription_clicked(bool checked);
    void on_m_checkBoxDataAddSpec_clicked(bool checked);
    void on_m_checkBoxDataAddAlarms_clicked(bool checked);
    void on_m_checkBoxDataAddStat_clicked(bool checked);
    void on_m_checkBoxDataAddData_clicked(bool checked);
    void on_m_checkBoxDataMultiLinkSyncFirstRec_clicked(bool checked);
    void on_m_checkBoxDataMultiLinkSyncTime_clicked(bool checked);
    void on_m_radioButtonDataBlack_clicked();
    void on_m_radioButtonDataTextColor_clicked();
    void on_m_radioButtonDataBackgroundColor_clicked();
    void on_m_pushButtonPdfCurveColor_clicked();
    void on_m_pushButtonPdfCurve2Color_clicked();
    void on_m_pushButtonLogPdfAlarmColorHH_clicked();
    void on_m_pushButtonLogPdfAlarmColorH_clicked();
    void on_m_pushButtonLogPdfAlarmColorL_clicked();
    void on_m_pushButtonLogPdfAlarmColorLL_clicked();
    void on_m_spinBoxPdfCurveWidth_valueChanged(int value);
    void on_m_spinBoxPdfCurve2Width_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthHH_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthH_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthL_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthLL_valueChanged(int value);
    void on_m_checkBoxPdfAddData_clicked(bool checked);
    void on_m_checkBoxPdfOpen_clicked(bool checked);
    void on_m_checkBoxManualRange1_clicked(bool checked);
    void on_m_checkBoxManualRange2_clicked(bool checked);
    void on_m_dateTimeEditPdfRangeStartX1_dateTimeChanged(const QDateTime &value);
    void on_m_dateTimeEditPdfRangeEndX1_dateTimeChanged(const QDateTime &value);
    void on_m_dateTimeEditPdfRangeStartX2_dateTimeChanged(const QDateTime &value);
    void on_m_dateTimeEditPdfRangeEndX2_dateTimeChanged(const QDateTime &value);
    void on_m_spinBoxPdfRangeMaxY1_valueChanged(int value);
    void on_m_spinBoxPdfRangeMinY1_valueChanged(int value);
    void on_m_spinBoxPdfRangeMaxY2_valueChanged(int value);
    void on_m_spinBoxPdfRangeMinY2_valueChanged(int value);
    void on_m_pushButtonPdfRangeGetFromGraph1_clicked();
    void on_m_pushButtonPdfRangeGetFromGraph2_clicked();
    void on_m_lineEditSettingsCalHomePath_editingFinished();
    void on_m_pushButtonCalHomePath_clicked();
    void on_m_checkBoxRawData_clicked(bool checked);
    void on_m_checkBoxExtBrute_clicked(bool checked);
    void on_m_checkBoxForceLcdOn_clicked(bool checked);
    void on_m_lineEditSettingsAdminCalCertServerAddress_editingFinished();
    void on_m_lineEditSettingsAdminCalCertFtpUser_editingFinished();
    void on_m_lineEditSettingsAdminCalCertFtpPass_editingFinished();

private:
    void FillCombos();
    void PrepareRanges();
    void ShowGeneral();
    void ShowTimeZone();
    void ShowGraph();
    void ShowPdf();
    void ShowRanges();
    void ShowIndicators();
    void ShowZoneTime();
    // The report-graph ranges of the logger's model object; null without one.
    ReportGraphRange *Range() const;

    void SetAutomation(quint16 bit, bool on);
    void SetDataSection(quint16 bit, bool on);
    void SetDataColours(quint16 bit);
    void SetGraphWidth(int &field, int value);
    void PickGraphColor(QColor &field);
    void PickPdfColor(QColor &field);
    void SetPdfWidth(int &field, int value);
    void SetAlarmStyle(int style);
    void SetGraphOption(bool &field, bool on);
    void SetSubFolder(quint8 value);
    void PickFolder(QString &field, const QString &title);
    void SetRangeTime(int graph, bool start, const QDateTime &value);
    void SetRangeValue(int graph, bool max, int value);
    void TakeRangeFromGraph(int graph);
    void Redraw();
    void RebuildReportTable();

    std::unique_ptr<Ui::CSettings> ui;
};
