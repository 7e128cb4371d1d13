/*
 * Shows the production settings on the tab's widgets and writes each user edit straight back into
 * the hub's settings. ShowRecord fills the page through ShowSettings, which shows the options and
 * then the fields, with the showing flag set, so slots that check that flag ignore the signals the
 * fill raises. Options live as bits of settings.prodStatus. Each check box slot passes its bit to
 * OptionClicked, text fields go through StoreText and file or folder pickers through StoreChoice;
 * these save the settings and, where asked, tell the hub's news. Turning on the run switch needs
 * the configure right from the tab window.
 */
#include "production/ProductionTab.h"

#include "app/CFile.h"
#include "configtab/ConfigTab.h"
#include "dialogs/DialogTitle.h"
#include "dialogs/QtDialogs.h"
#include "hub/CMainApp.h"
#include "production/CProduction.h"
#include "production/ProductionSerial.h"
#include "ui_ProductionTab.h"

#include <QSignalBlocker>

using namespace ProductionOption;

namespace {

// The combo box's entries in index order. ShowFields finds a name's index here, and the first
// entry is the default for settings with no device name; a name not in this list, such as "Tor",
// leaves the box where it was.
const QStringList kDeviceTypes{"Tak", "TakMu", "TakLcdSu", "TakLcdMu", "uJar"};

// Only "Tak" and "TakMu" match whole, while TakLcd and Qv7 names match by prefix; for "uJar" this
// is false, and ShowOptions then clears and disables the turn-off option.
bool TurnOffAllowed(const QString &deviceName)
{
    return deviceName == "Tak" || deviceName == "TakMu" || deviceName.startsWith("TakLcd") ||
           deviceName.startsWith("Qv7");
}

} // namespace

ProductionTab::ProductionTab(CMainApp *hub, CProduction *chain, TabWindow &routes,
                             ProductionWindow &chainWindow, ConfigTab &configTab, QWidget *parent)
    : TabBase(routes, parent), mainApp(hub), production(chain), chainWindow(chainWindow),
      configTab(configTab), ui(new Ui_ProductionTab)
{
    // Builds the form's widgets; every later use of ui needs it done first.
    ui->setupUi(this);
    // Not offered: the statement is made by the server, no rename list is kept, and the label
    // has nothing to name.
    for (QWidget *widget :
         std::initializer_list<QWidget *>{ui->m_checkBoxProdCreateStatementOfAccuracy,
                                          ui->m_checkBoxProdRenameVxl, ui->m_labelDebugNameID1})
        widget->hide();
    // Only the label's plain black style is applied here, because shown is false and the text
    // stays as the form sets it.
    ShowStatus(QString(), ProdStatusTone::Plain, false);
    // Filling the list selects its first entry: that is no choice of the user's, but settings that
    // name no device type yet take the entry shown, so that the chain makes what the box says;
    // the settings' next save keeps it.
    {
        // Without the blocker, adding the items would fire currentIndexChanged while showing is
        // still false, and StoreText would write the first entry over a device name already saved.
        const QSignalBlocker blocker(ui->m_comboBoxProdDeviceType);
        ui->m_comboBoxProdDeviceType->addItems(kDeviceTypes);
    }
    if (mainApp->settings.prodDeviceName.isEmpty())
        mainApp->settings.prodDeviceName = kDeviceTypes.first();
}

ProductionTab::~ProductionTab()
{
    // The tab owns the form object created in the constructor.
    delete ui;
}

void ProductionTab::ShowRecord(LoggerRecord *record)
{
    // The barcode or forget step runs before ShowSettings, which then refills every field from the
    // settings.
    if (record != nullptr)
        AwaitBarcode();
    else
        ForgetLogger();
    ShowSettings();
}

void ProductionTab::ShowSettings()
{
    // Kept set across both steps so that any slot reached while widgets are filled returns without
    // touching the settings.
    showing = true;
    ShowOptions();
    ShowFields();
    showing = false;
}

void ProductionTab::ShowOptions()
{
    // The bits are corrected in the settings in memory before any box is set, so the boxes show
    // the corrected state; no save is made here.
    SettingsRecord &settings = mainApp->settings;
    // The upgrade follows a failed version check only: it goes with the check's bit (the box
    // shows that bit only below).
    if (!IsSet(settings.prodStatus, CheckVersion))
        Set(settings.prodStatus, UpgradeFirmware, false);
    const int status = settings.prodStatus;
    // One box per option, in the order of the bits.
    QCheckBox *const boxes[] = {ui->m_checkBoxProdStressTestEnable,
                                ui->m_checkBoxProdStopLogger,
                                ui->m_checkBoxProdSaveVxl,
                                ui->m_checkBoxProdSaveTxt,
                                ui->m_checkBoxProdSaveCsv,
                                ui->m_checkBoxProdSavePdf,
                                ui->m_checkBoxProdSaveLoggerPdf,
                                ui->m_checkBoxProdSaveJpg,
                                ui->m_checkBoxProdConfigure,
                                ui->m_checkBoxProdUpgradeFirmware,
                                ui->m_checkBoxProdSerialNumber,
                                ui->m_checkBoxProdReadSensor,
                                ui->m_checkBoxProdTurnOffLogger,
                                ui->m_checkBoxProdCheckVersion,
                                ui->m_checkBoxProdBarcodeReader,
                                ui->m_checkBoxProdCleanCalibration,
                                ui->m_checkBoxProdStatementOfAccuracy,
                                ui->m_checkBoxProdDoubleCheck,
                                ui->m_checkBoxProdGetCalibration,
                                ui->m_checkBoxProdCreateStatementOfAccuracy,
                                ui->m_checkBoxProdCheckTime,
                                ui->m_checkBoxProdCheckHistory,
                                ui->m_checkBoxProdRenameVxl};
    // Box i shows Bit(i), so a box placed out of order in the array would show and hide another
    // option's bit.
    for (int bit = 0; bit < int(std::size(boxes)); ++bit)
        boxes[bit]->setChecked(IsSet(status, Bit(bit)));
    // Each listed widget is enabled exactly while its option bit is set in the status read above.
    const auto enableWith = [&](Bit bit, std::initializer_list<QWidget *> widgets) {
        for (QWidget *widget : widgets)
            widget->setEnabled(IsSet(status, bit));
    };
    enableWith(Configure, {ui->m_lineEditProdTemplate, ui->m_pushButtonProdTemplatePath});
    enableWith(UpgradeFirmware, {ui->m_lineEditProdFirmwareFile, ui->m_pushButtonFirmwareFilePath});
    enableWith(SerialNumber, {ui->m_lineEditProdSerial, ui->m_pushButtonProdGenerateSerial});
    enableWith(ReadSensor, {ui->m_lineEditProdTempMin, ui->m_lineEditProdTempMax,
                            ui->m_lineEditProdHumMin, ui->m_lineEditProdHumMax});
    enableWith(CheckVersion, {ui->m_lineEditProdVersion, ui->m_pushButtonProdGetVersion});
    enableWith(BarcodeReader, {ui->m_lineEditProdBarcodeSerial});
    // Reads the check-version box set just above, so the upgrade box follows the CheckVersion bit.
    ui->m_checkBoxProdUpgradeFirmware->setEnabled(ui->m_checkBoxProdCheckVersion->isChecked());
    const bool turnOff = TurnOffAllowed(settings.prodDeviceName);
    ui->m_checkBoxProdTurnOffLogger->setEnabled(turnOff);
    // A device type that may not be turned off also loses the bit, so the chain cannot run that
    // step for it.
    if (!turnOff) {
        Set(settings.prodStatus, TurnOffLogger, false);
        ui->m_checkBoxProdTurnOffLogger->setChecked(false);
    }
    // Both boxes are shown unchecked and disabled whatever their bits hold; the bits in prodStatus
    // are left as they are.
    for (QCheckBox *box : {ui->m_checkBoxProdCheckHistory, ui->m_checkBoxProdRenameVxl}) {
        box->setChecked(false);
        box->setEnabled(false);
        box->setToolTip(tr("Not available: no production history or rename list is kept."));
    }
}

void ProductionTab::ShowFields()
{
    const SettingsRecord &settings = mainApp->settings;
    // The blocker stops the index change from reaching StoreText, which would otherwise store the
    // name being shown.
    if (const int type = kDeviceTypes.indexOf(settings.prodDeviceName); type >= 0) {
        const QSignalBlocker blocker(ui->m_comboBoxProdDeviceType);
        ui->m_comboBoxProdDeviceType->setCurrentIndex(type);
    }
    // setText raises no editingFinished, so filling these fields writes nothing back.
    ui->m_lineEditProdPath->setText(settings.prodPath);
    ui->m_lineEditProdSerial->setText(settings.prodSerial);
    ui->m_lineEditProdVersion->setText(settings.prodVersion);
    ui->m_lineEditProdTemplate->setText(settings.prodTemplate);
    ui->m_lineEditProdFirmwareFile->setText(settings.prodFirmwarePath);
    ui->m_lineEditProdTempMin->setText(settings.prodTempMin);
    ui->m_lineEditProdTempMax->setText(settings.prodTempMax);
    ui->m_lineEditProdHumMin->setText(settings.prodHumMin);
    ui->m_lineEditProdHumMax->setText(settings.prodHumMax);
}

void ProductionTab::ForgetLogger()
{
    // With the run switch on and the serial-number option off, the serial line is emptied; the
    // barcode line is always emptied.
    if (ui->m_checkBoxProdStressTestEnable->isChecked() &&
        !ui->m_checkBoxProdSerialNumber->isChecked())
        ui->m_lineEditProdSerial->clear();
    ui->m_lineEditProdBarcodeSerial->clear();
}

void ProductionTab::AwaitBarcode()
{
    // Without the barcode-reader option the focus is left where it is.
    if (!IsSet(mainApp->settings.prodStatus, BarcodeReader))
        return;
    // Moving the focus can make the field that loses it signal editingFinished; the flag makes its
    // slot ignore that.
    showing = true;
    ui->m_lineEditProdBarcodeSerial->setFocus();
    // Selecting all lets the next scan replace the previous serial instead of being appended to
    // it.
    ui->m_lineEditProdBarcodeSerial->selectAll();
    showing = false;
}

void ProductionTab::ShowStatus(const QString &text, ProdStatusTone tone, bool shown)
{
    // Plain and any other tone stay black, Error is red and Done is green; the style is applied
    // even when the text is left unchanged.
    const char *style = "color: rgb(0, 0, 0);";
    if (tone == ProdStatusTone::Error)
        style = "color: rgb(200, 0, 0);";
    else if (tone == ProdStatusTone::Done)
        style = "color: rgb(0, 160, 0);";
    ui->m_labelProdInfo->setStyleSheet(style);
    if (shown)
        ui->m_labelProdInfo->setText(text);
}

void ProductionTab::ShowCheckTime(const QString &text)
{
    ui->m_lineEditProdCheckTime->setText(text);
}

bool ProductionTab::ExpectsVersion(const QString &version) const
{
    // Exact text match: "1.2" and "1.20" differ, and an empty field matches only an empty version.
    return version == ui->m_lineEditProdVersion->text();
}

bool ProductionTab::Armed() const
{
    return ui->m_checkBoxProdStressTestEnable->isChecked();
}

QList<GatedWidget> ProductionTab::GatedWidgets()
{
    // Only the run switch is gated; the option boxes stay usable without the right.
    return {
        {Right::Configure, ui->m_checkBoxProdStressTestEnable, GatedWidget::Gating::OwnedByRight}};
}

void ProductionTab::OptionClicked(Bit option, bool checked, bool refresh)
{
    // Ignores the signals raised while the page fills its own widgets.
    if (showing)
        return;
    SettingsRecord &settings = mainApp->settings;
    Set(settings.prodStatus, option, checked);
    // Cleaning calibration or a statement of accuracy excludes getting calibration, and getting
    // calibration excludes both of them. For example, checking GetCalibration with both others set
    // leaves only GetCalibration. Unchecking any of the three changes nothing else.
    if (checked && (option == CleanCalibration || option == StatementOfAccuracy))
        Set(settings.prodStatus, GetCalibration, false);
    if (checked && option == GetCalibration) {
        Set(settings.prodStatus, CleanCalibration, false);
        Set(settings.prodStatus, StatementOfAccuracy, false);
    }
    CFile::SaveSettings(&settings);
    // refresh is false only for the stop, save and turn-off boxes; every other option also tells
    // the hub's news.
    if (refresh)
        mainApp->news.TellSettingsEdited();
}

// The run switch; a serial is generated for the first logger when none is entered.
void ProductionTab::on_m_checkBoxProdStressTestEnable_clicked(bool checked)
{
    if (showing)
        return;
    // Without the configure right the box springs back and prodStatus keeps its old bit.
    if (checked && !tabWindow.Permits(Right::Configure)) {
        ui->m_checkBoxProdStressTestEnable->setChecked(false);
        return;
    }
    Set(mainApp->settings.prodStatus, StressTestEnable, checked);
    // Runs whether the switch went on or off, whenever the serial line is empty.
    if (ui->m_lineEditProdSerial->text().isEmpty())
        GenerateSerial();
    // The refusal is shown only when arming, and the switch stays on even when a refusal is shown.
    if (const QString refusal = production->ArmingRefusal(); checked && !refusal.isEmpty())
        chainWindow.ShowProdStatus(refusal, ProdStatusTone::Error);
}

void ProductionTab::GenerateSerial()
{
    SettingsRecord &settings = mainApp->settings;
    // An empty result means no serial is left this month. The news is told first, so the page
    // shows the emptied serial before the error appears.
    settings.prodSerial = CProduction::GenerateSerial(&settings);
    mainApp->news.TellSettingsEdited();
    if (settings.prodSerial.isEmpty())
        chainWindow.ShowProdStatus(
            tr("Serial Number ERROR: no serial number is left for this month."),
            ProdStatusTone::Error);
}

void ProductionTab::on_m_checkBoxProdStopLogger_clicked(bool checked)
{
    // refresh false: the news is not told of this option's change.
    OptionClicked(StopLogger, checked, false);
}

void ProductionTab::on_m_checkBoxProdSaveVxl_clicked(bool checked)
{
    OptionClicked(SaveVxl, checked, false);
}

void ProductionTab::on_m_checkBoxProdSaveTxt_clicked(bool checked)
{
    OptionClicked(SaveTxt, checked, false);
}

void ProductionTab::on_m_checkBoxProdSaveCsv_clicked(bool checked)
{
    OptionClicked(SaveCsv, checked, false);
}

void ProductionTab::on_m_checkBoxProdSavePdf_clicked(bool checked)
{
    OptionClicked(SavePdf, checked, false);
}

void ProductionTab::on_m_checkBoxProdSaveLoggerPdf_clicked(bool checked)
{
    OptionClicked(SaveLoggerPdf, checked, false);
}

void ProductionTab::on_m_checkBoxProdSaveJpg_clicked(bool checked)
{
    OptionClicked(SaveJpg, checked, false);
}

void ProductionTab::on_m_checkBoxProdConfigure_clicked(bool checked)
{
    OptionClicked(Configure, checked, true);
}

void ProductionTab::on_m_checkBoxProdUpgradeFirmware_clicked(bool checked)
{
    OptionClicked(UpgradeFirmware, checked, true);
}

void ProductionTab::on_m_checkBoxProdSerialNumber_clicked(bool checked)
{
    OptionClicked(SerialNumber, checked, true);
}

void ProductionTab::on_m_checkBoxProdReadSensor_clicked(bool checked)
{
    OptionClicked(ReadSensor, checked, true);
}

void ProductionTab::on_m_checkBoxProdTurnOffLogger_clicked(bool checked)
{
    OptionClicked(TurnOffLogger, checked, false);
}

void ProductionTab::on_m_checkBoxProdCheckVersion_clicked(bool checked)
{
    OptionClicked(CheckVersion, checked, true);
}

void ProductionTab::on_m_checkBoxProdBarcodeReader_clicked(bool checked)
{
    OptionClicked(BarcodeReader, checked, true);
}

void ProductionTab::on_m_checkBoxProdCleanCalibration_clicked(bool checked)
{
    OptionClicked(CleanCalibration, checked, true);
}

void ProductionTab::on_m_checkBoxProdStatementOfAccuracy_clicked(bool checked)
{
    OptionClicked(StatementOfAccuracy, checked, true);
}

void ProductionTab::on_m_checkBoxProdDoubleCheck_clicked(bool checked)
{
    OptionClicked(DoubleCheck, checked, true);
}

void ProductionTab::on_m_checkBoxProdGetCalibration_clicked(bool checked)
{
    OptionClicked(GetCalibration, checked, true);
}

void ProductionTab::on_m_checkBoxProdCreateStatementOfAccuracy_clicked(bool checked)
{
    OptionClicked(CreateStatementOfAccuracy, checked, true);
}

void ProductionTab::on_m_checkBoxProdCheckTime_clicked(bool checked)
{
    OptionClicked(CheckTime, checked, true);
}

void ProductionTab::StoreText(QString &field, const QString &text, bool refresh)
{
    if (showing)
        return;
    // The settings are saved before the news is told; StoreChoice does the two in the other order.
    field = text;
    CFile::SaveSettings(&mainApp->settings);
    if (refresh)
        mainApp->news.TellSettingsEdited();
}

void ProductionTab::on_m_lineEditProdPath_editingFinished()
{
    // Only the home path and the device type tell the news; the other text fields just save.
    StoreText(mainApp->settings.prodPath, ui->m_lineEditProdPath->text(), true);
}

void ProductionTab::on_m_lineEditProdTemplate_editingFinished()
{
    StoreText(mainApp->settings.prodTemplate, ui->m_lineEditProdTemplate->text(), false);
}

void ProductionTab::on_m_lineEditProdFirmwareFile_editingFinished()
{
    StoreText(mainApp->settings.prodFirmwarePath, ui->m_lineEditProdFirmwareFile->text(), false);
}

void ProductionTab::on_m_lineEditProdVersion_editingFinished()
{
    StoreText(mainApp->settings.prodVersion, ui->m_lineEditProdVersion->text(), false);
}

void ProductionTab::on_m_lineEditProdTempMin_editingFinished()
{
    StoreText(mainApp->settings.prodTempMin, ui->m_lineEditProdTempMin->text(), false);
}

void ProductionTab::on_m_lineEditProdTempMax_editingFinished()
{
    StoreText(mainApp->settings.prodTempMax, ui->m_lineEditProdTempMax->text(), false);
}

void ProductionTab::on_m_lineEditProdHumMin_editingFinished()
{
    StoreText(mainApp->settings.prodHumMin, ui->m_lineEditProdHumMin->text(), false);
}

void ProductionTab::on_m_lineEditProdHumMax_editingFinished()
{
    StoreText(mainApp->settings.prodHumMax, ui->m_lineEditProdHumMax->text(), false);
}

// A serial typed for a family with a stored serial continues that family's count.
void ProductionTab::on_m_lineEditProdSerial_editingFinished()
{
    if (showing)
        return;
    SettingsRecord &settings = mainApp->settings;
    settings.prodSerial = ui->m_lineEditProdSerial->text();
    // The first two characters pick the family. For example, "1MEB0042" also becomes
    // latestProdSerial1M, while a prefix with no stored field changes only prodSerial. The news is
    // not told here.
    if (QString *stored = ProductionSerial::StoredSerial(&settings, settings.prodSerial.left(2)))
        *stored = settings.prodSerial;
    CFile::SaveSettings(&settings);
}

void ProductionTab::on_m_comboBoxProdDeviceType_currentIndexChanged(int)
{
    // The index is unused and the entry's text is stored; refresh lets the hub know the device
    // type changed.
    StoreText(mainApp->settings.prodDeviceName, ui->m_comboBoxProdDeviceType->currentText(), true);
}

void ProductionTab::on_m_pushButtonProdGenerateSerial_clicked()
{
    GenerateSerial();
}

void ProductionTab::on_m_pushButtonProdGetVersion_clicked()
{
    // Takes the configuration tab's firmware text and tells the news; the settings are not saved
    // here.
    mainApp->settings.prodVersion = configTab.FirmwareText();
    mainApp->news.TellSettingsEdited();
}

// A picker's choice goes into field; a cancelled dialog changes nothing.
void ProductionTab::StoreChoice(QString &field, const QString &choice)
{
    // An empty choice means the dialog was cancelled, so the field keeps its value.
    if (choice.isEmpty())
        return;
    field = choice;
    mainApp->news.TellSettingsEdited();
    CFile::SaveSettings(&mainApp->settings);
}

void ProductionTab::on_m_pushButtonFirmwareFilePath_clicked()
{
    QString &field = mainApp->settings.prodFirmwarePath;
    // The current firmware path is where the picker opens.
    StoreChoice(field,
                QtDialogs::OpenFile(
                    this, tr("%1 File Open").arg(kApplicationName), field,
                    QString("%1 (*.hex);;%2 (*.vxf)").arg(kApplicationName, kApplicationName)));
}

void ProductionTab::on_m_pushButtonProdPath_clicked()
{
    QString &field = mainApp->settings.prodPath;
    // The picker opens at the current home path.
    StoreChoice(field, QtDialogs::Folder(this, tr("%1 Home Path").arg(kApplicationName), field));
}

void ProductionTab::on_m_pushButtonProdTemplatePath_clicked()
{
    // The template picker opens in the output folder, not at the current template.
    StoreChoice(mainApp->settings.prodTemplate,
                QtDialogs::OpenFile(this, tr("%1 Template File Open").arg(kApplicationName),
                                    mainApp->OutputFolder(),
                                    QString("%1 (*%2);;").arg(kApplicationName, ".vxl")));
}
