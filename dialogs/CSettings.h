#pragma once

#include "loggers/RecordKey.h"

#include <QDialog>
#include <QPair>
#include <QTimeZone>
#include <QVector>
#include <memory>

class AppState;
class PreferencesGraph;
class QCheckBox;
class QColor;
class QPushButton;
class QSpinBox;
class QTimer;
class RangeBox;
struct ReportGraphRange;
struct SettingsRecord;

namespace Ui {
class CSettings;
}

// The preferences. Every widget writes its field of the settings record the moment it changes;
// graph options redraw the graph and data options rebuild the report table at once. The caller
// saves the record. The PDF page also edits the report-graph ranges of the given logger, found
// again by its key at each edit: once it has gone, an edit changes nothing and a box says so.
class CSettings : public QDialog
{
    Q_OBJECT

public:
    // The current record and the logger's record are state's, whose views hear each change of
    // settings; plot shows what part of a logger's curves the graph shows.
    CSettings(AppState &state, PreferencesGraph *plot, SettingsRecord *settings,
              const RecordKey &logger);
    ~CSettings() override;

    void UpdateUi();
    void SetDefaults();
    void SetTheme(int theme);
    static QString ColorText(const QColor &color);

    // "+1:00", "-3:30", followed by " Daylight" when bit 3 is set.
    static QString GmtText(int gmt);

    AppState &state;
    PreferencesGraph *plot;
    QTimer *timer = nullptr;
    SettingsRecord *settings;
    RecordKey logger; // empty for none
    QString loggerName;
    bool goneTold = false;
    // The logger's configuration records humidity: graph 2's boxes stop at its sensor's range.
    bool humidityGraph = false;
    bool updating = true;
    QTimeZone zone;

public slots:
    void Timer1Sec();
    void on_m_pushButtonLogPdfDefault_clicked();

private slots:
    void on_m_checkBoxSetTab_clicked(bool checked);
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
    void on_m_comboBoxTheme_currentIndexChanged(int index);
    void on_m_radioButtonStyleLines_clicked();
    void on_m_pushButtonAlarmStyleLines_clicked();
    void on_m_radioButtonStyleFilled_clicked();
    void on_m_pushButtonAlarmStyleFilled_clicked();
    void on_m_radioButtonShowLegendSerial_clicked(bool checked);
    void on_m_radioButtonShowLegendDescription_clicked(bool checked);
    void on_m_checkBoxDataMultiLinkSyncFirstRec_clicked(bool checked);
    void on_m_checkBoxDataMultiLinkSyncTime_clicked(bool checked);
    void on_m_radioButtonDataBlack_clicked();
    void on_m_radioButtonDataTextColor_clicked();
    void on_m_radioButtonDataBackgroundColor_clicked();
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
    // Preferences a widget each shows and edits, kind by kind: the widget and its field of the
    // settings record, or its bit of a field. Each kind is shown and written by one rule.
    template <class Widget, class Field>
    using Bindings = QVector<QPair<Widget *, Field SettingsRecord::*>>;
    using BitBoxes = QVector<QPair<QCheckBox *, quint16>>;
    Bindings<QSpinBox, int> GraphWidths() const;
    Bindings<QSpinBox, int> PdfWidths() const;
    Bindings<QPushButton, QColor> GraphColours() const;
    Bindings<QPushButton, QColor> PdfColours() const;
    Bindings<QCheckBox, bool> GraphOptions() const;
    BitBoxes AutomationBoxes() const;  // bits of automtion
    BitBoxes DataSectionBoxes() const; // bits of dataStatus
    void ConnectBindings();

    void FillCombos();
    void PrepareRanges();
    void ShowGeneral();
    void ShowTimeZone();
    void ShowGraph();
    void ShowPdf();
    void ShowRanges();
    void ShowIndicators();
    void ShowZoneTime();
    // The logger's record while it is listed; null for none or once it has gone.
    LoggerRecord *Logger() const;
    // The report-graph ranges of the logger's model object; null without one.
    ReportGraphRange *Range() const;
    // The logger has gone while the dialog edits its ranges: the range widgets are disabled and a
    // box says so, once.
    void SayGone();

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
    // The whole values a report range box (graph 1 or 2, its top or bottom) takes: the form's
    // 1 to 99, the top up to the sensor's high, the bottom from its low.
    struct BoxLimits
    {
        int low;
        int high;
    };
    BoxLimits LimitsOf(const LoggerRecord &record, int graph, bool max, bool celsius) const;
    RangeBox *BoxOf(int graph, bool max) const;
    void SetRangeValue(int graph, bool max, int value);
    void TakeRangeFromGraph(int graph);
    // The dialog shows the settings edited, and every view of the records shows them.
    void TellEdited();

    std::unique_ptr<Ui::CSettings> ui;
};
