#pragma once

#include "production/ExpectedVersion.h"
#include "production/ProductionOptions.h"
#include "production/ProductionWindow.h"
#include "tabs/TabBase.h"

class CMainApp;
class CProduction;
class ConfigTab;
class Ui_ProductionTab;

// The production tab: the chain's options, its folders and files, the sensor limits, the version
// a logger must have and the next serial. Every change goes into the settings at once; arming the
// chain asks the window's access gate.
class ProductionTab : public TabBase, public ExpectedVersion
{
    Q_OBJECT

public:
    // configTab: the configuration tab, whose firmware version Get Version takes.
    ProductionTab(CMainApp *hub, CProduction *chain, TabWindow &routes,
                  ProductionWindow &chainWindow, ConfigTab &configTab, QWidget *parent);
    ~ProductionTab() override;

    // The form; include "ui_ProductionTab.h" only in .cpp files.
    Ui_ProductionTab *Form() const { return ui; }

    // The page as the settings hold it; with a record, the barcode field awaits the next scan,
    // and with none what the page kept of the logger shown before is forgotten.
    void ShowRecord(LoggerRecord *record) override;
    // The status line of the page, coloured by its tone; its text changes only while shown.
    void ShowStatus(const QString &text, ProdStatusTone tone, bool shown);
    void ShowCheckTime(const QString &text);
    // Whether a logger's firmware version is the one the chain asks for.
    bool ExpectsVersion(const QString &version) const override;
    // Whether the run switch is on.
    bool Armed() const;
    // The switch that arms the chain, which the right to configure gates.
    QList<GatedWidget> GatedWidgets() override;

private:
    // The hub whose settings and records the tab shows.
    CMainApp *const mainApp;
    // The page as the settings hold it.
    void ShowSettings();
    // The barcode field takes the next scan while the chain reads serials from it.
    void AwaitBarcode();

private slots:
    void on_m_checkBoxProdStressTestEnable_clicked(bool checked);
    void on_m_checkBoxProdStopLogger_clicked(bool checked);
    void on_m_checkBoxProdSaveVxl_clicked(bool checked);
    void on_m_checkBoxProdSaveTxt_clicked(bool checked);
    void on_m_checkBoxProdSaveCsv_clicked(bool checked);
    void on_m_checkBoxProdSavePdf_clicked(bool checked);
    void on_m_checkBoxProdSaveLoggerPdf_clicked(bool checked);
    void on_m_checkBoxProdSaveJpg_clicked(bool checked);
    void on_m_checkBoxProdConfigure_clicked(bool checked);
    void on_m_checkBoxProdUpgradeFirmware_clicked(bool checked);
    void on_m_checkBoxProdSerialNumber_clicked(bool checked);
    void on_m_checkBoxProdReadSensor_clicked(bool checked);
    void on_m_checkBoxProdTurnOffLogger_clicked(bool checked);
    void on_m_checkBoxProdCheckVersion_clicked(bool checked);
    void on_m_checkBoxProdBarcodeReader_clicked(bool checked);
    void on_m_checkBoxProdCleanCalibration_clicked(bool checked);
    void on_m_checkBoxProdStatementOfAccuracy_clicked(bool checked);
    void on_m_checkBoxProdDoubleCheck_clicked(bool checked);
    void on_m_checkBoxProdGetCalibration_clicked(bool checked);
    void on_m_checkBoxProdCreateStatementOfAccuracy_clicked(bool checked);
    void on_m_checkBoxProdCheckTime_clicked(bool checked);
    void on_m_lineEditProdPath_editingFinished();
    void on_m_lineEditProdTemplate_editingFinished();
    void on_m_lineEditProdFirmwareFile_editingFinished();
    void on_m_lineEditProdVersion_editingFinished();
    void on_m_lineEditProdTempMin_editingFinished();
    void on_m_lineEditProdTempMax_editingFinished();
    void on_m_lineEditProdHumMin_editingFinished();
    void on_m_lineEditProdHumMax_editingFinished();
    void on_m_lineEditProdSerial_editingFinished();
    void on_m_comboBoxProdDeviceType_currentIndexChanged(int index);
    void on_m_pushButtonProdGenerateSerial_clicked();
    void on_m_pushButtonProdGetVersion_clicked();
    void on_m_pushButtonFirmwareFilePath_clicked();
    void on_m_pushButtonProdPath_clicked();
    void on_m_pushButtonProdTemplatePath_clicked();

private:
    // What the page kept of the logger that was shown.
    void ForgetLogger();
    void OptionClicked(ProductionOption::Bit option, bool checked, bool refresh);
    void GenerateSerial();
    void StoreText(QString &field, const QString &text, bool refresh);
    void StoreChoice(QString &field, const QString &choice);
    void ShowOptions();
    void ShowFields();

    CProduction *const production;
    ProductionWindow &chainWindow;
    ConfigTab &configTab;
    Ui_ProductionTab *ui;
    // Set while the page fills its own widgets: what they signal then is no user's change.
    bool showing = false;
};
