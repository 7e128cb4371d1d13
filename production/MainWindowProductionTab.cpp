// The production tab: the sequencer's options, folders, limits and serial, and the routines
// the sequencer calls on the window.
#include "mainwindow/MainWindow.h"

#include "app/AccessRights.h"
#include "app/CFile.h"
#include "dialogs/CFirmware.h"
#include "hub/CMainApp.h"
#include "production/CProduction.h"
#include "production/ProductionOptions.h"
#include "production/ProductionSerial.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QFileDialog>

using namespace ProductionOption;

namespace {

// Used as the title prefix of every file dialog on this tab and as the label of each file-type
// filter.
const char *const kApplicationName = "Talverin Manager";
// How long the status line tells what production says while neither of its tabs is shown.
constexpr int kProdStatusSeconds = 10;

} // namespace

// Stores one option bit and keeps the calibration choices exclusive: checking CleanCalibration or
// StatementOfAccuracy clears GetCalibration, and checking GetCalibration clears both; unchecking
// never sets another bit. The handlers for these three options pass refresh true, so a box cleared
// here is redrawn.
void MainWindow::ProdOptionClicked(Bit option, bool checked, bool refresh)
{
    if (flagUpdating != 0)
        return;
    SettingsRecord &settings = mainApp->settings;
    Set(settings.prodStatus, option, checked);
    if (checked && (option == CleanCalibration || option == StatementOfAccuracy))
        Set(settings.prodStatus, GetCalibration, false);
    if (checked && option == GetCalibration) {
        Set(settings.prodStatus, CleanCalibration, false);
        Set(settings.prodStatus, StatementOfAccuracy, false);
    }
    // Settings are written to disk on every click, before any redraw.
    CFile::SaveSettings(&settings);
    if (refresh)
        RefreshUi();
}

// The run switch; a serial is generated for the first logger when none is entered.
void MainWindow::on_m_checkBoxProdStressTestEnable_clicked(bool checked)
{
    if (flagUpdating != 0)
        return;
    // Only turning the run on needs the Configure right; without it the box is unchecked again and
    // the stored bit stays as it was. Turning it off is always allowed.
    if (checked && !Permits(Right::Configure)) {
        ui->m_checkBoxProdStressTestEnable->setChecked(false);
        return;
    }
    Set(mainApp->settings.prodStatus, StressTestEnable, checked);
    // The empty-field test runs on both transitions, so unchecking with no serial entered also
    // generates one.
    if (ui->m_lineEditProdSerial->text().isEmpty())
        GenerateProdSerial();
    // The refusal is fetched on every click but shown as an error only when the run was just
    // turned on.
    if (const QString refusal = production->ArmingRefusal(); checked && !refusal.isEmpty())
        ShowProdStatus(refusal, ProdStatusTone::Error);
}

// Replaces the stored serial with whatever CProduction::GenerateSerial gives for these settings;
// an empty result is kept as the serial and reported as none left for the month.
void MainWindow::GenerateProdSerial()
{
    SettingsRecord &settings = mainApp->settings;
    settings.prodSerial = CProduction::GenerateSerial(&settings);
    // Redrawn before the test, so the field already shows the new value, empty included.
    RefreshUi();
    if (settings.prodSerial.isEmpty())
        ShowProdStatus(tr("Serial Number ERROR: no serial number is left for this month."),
                       ProdStatusTone::Error);
}

void MainWindow::on_m_checkBoxProdStopLogger_clicked(bool checked)
{
    // Options passing refresh false are stored without a redraw; the box already shows the clicked
    // state.
    ProdOptionClicked(StopLogger, checked, false);
}

void MainWindow::on_m_checkBoxProdSaveVxl_clicked(bool checked)
{
    ProdOptionClicked(SaveVxl, checked, false);
}

void MainWindow::on_m_checkBoxProdSaveTxt_clicked(bool checked)
{
    ProdOptionClicked(SaveTxt, checked, false);
}

void MainWindow::on_m_checkBoxProdSaveCsv_clicked(bool checked)
{
    ProdOptionClicked(SaveCsv, checked, false);
}

void MainWindow::on_m_checkBoxProdSavePdf_clicked(bool checked)
{
    ProdOptionClicked(SavePdf, checked, false);
}

void MainWindow::on_m_checkBoxProdSaveLoggerPdf_clicked(bool checked)
{
    ProdOptionClicked(SaveLoggerPdf, checked, false);
}

void MainWindow::on_m_checkBoxProdSaveJpg_clicked(bool checked)
{
    ProdOptionClicked(SaveJpg, checked, false);
}

void MainWindow::on_m_checkBoxProdConfigure_clicked(bool checked)
{
    // refresh true redraws the tab from settings after storing, so every control shows the options
    // as now stored.
    ProdOptionClicked(Configure, checked, true);
}

void MainWindow::on_m_checkBoxProdUpgradeFirmware_clicked(bool checked)
{
    ProdOptionClicked(UpgradeFirmware, checked, true);
}

void MainWindow::on_m_checkBoxProdSerialNumber_clicked(bool checked)
{
    ProdOptionClicked(SerialNumber, checked, true);
}

void MainWindow::on_m_checkBoxProdReadSensor_clicked(bool checked)
{
    ProdOptionClicked(ReadSensor, checked, true);
}

void MainWindow::on_m_checkBoxProdTurnOffLogger_clicked(bool checked)
{
    ProdOptionClicked(TurnOffLogger, checked, false);
}

void MainWindow::on_m_checkBoxProdCheckVersion_clicked(bool checked)
{
    ProdOptionClicked(CheckVersion, checked, true);
}

void MainWindow::on_m_checkBoxProdBarcodeReader_clicked(bool checked)
{
    ProdOptionClicked(BarcodeReader, checked, true);
}

void MainWindow::on_m_checkBoxProdCleanCalibration_clicked(bool checked)
{
    ProdOptionClicked(CleanCalibration, checked, true);
}

void MainWindow::on_m_checkBoxProdStatementOfAccuracy_clicked(bool checked)
{
    ProdOptionClicked(StatementOfAccuracy, checked, true);
}

void MainWindow::on_m_checkBoxProdDoubleCheck_clicked(bool checked)
{
    ProdOptionClicked(DoubleCheck, checked, true);
}

void MainWindow::on_m_checkBoxProdGetCalibration_clicked(bool checked)
{
    ProdOptionClicked(GetCalibration, checked, true);
}

void MainWindow::on_m_checkBoxProdCreateStatementOfAccuracy_clicked(bool checked)
{
    ProdOptionClicked(CreateStatementOfAccuracy, checked, true);
}

void MainWindow::on_m_checkBoxProdCheckTime_clicked(bool checked)
{
    ProdOptionClicked(CheckTime, checked, true);
}

void MainWindow::StoreProdText(QString &field, const QString &text, bool refresh)
{
    if (flagUpdating != 0)
        return;
    field = text;
    CFile::SaveSettings(&mainApp->settings);
    if (refresh)
        RefreshUi();
}

void MainWindow::on_m_lineEditProdPath_editingFinished()
{
    // Among the line edits only the path redraws the tab after storing.
    StoreProdText(mainApp->settings.prodPath, ui->m_lineEditProdPath->text(), true);
}

void MainWindow::on_m_lineEditProdTemplate_editingFinished()
{
    StoreProdText(mainApp->settings.prodTemplate, ui->m_lineEditProdTemplate->text(), false);
}

void MainWindow::on_m_lineEditProdFirmwareFile_editingFinished()
{
    StoreProdText(mainApp->settings.prodFirmwarePath, ui->m_lineEditProdFirmwareFile->text(),
                  false);
}

void MainWindow::on_m_lineEditProdVersion_editingFinished()
{
    StoreProdText(mainApp->settings.prodVersion, ui->m_lineEditProdVersion->text(), false);
}

void MainWindow::on_m_lineEditProdTempMin_editingFinished()
{
    StoreProdText(mainApp->settings.prodTempMin, ui->m_lineEditProdTempMin->text(), false);
}

void MainWindow::on_m_lineEditProdTempMax_editingFinished()
{
    StoreProdText(mainApp->settings.prodTempMax, ui->m_lineEditProdTempMax->text(), false);
}

void MainWindow::on_m_lineEditProdHumMin_editingFinished()
{
    StoreProdText(mainApp->settings.prodHumMin, ui->m_lineEditProdHumMin->text(), false);
}

void MainWindow::on_m_lineEditProdHumMax_editingFinished()
{
    StoreProdText(mainApp->settings.prodHumMax, ui->m_lineEditProdHumMax->text(), false);
}

// A serial typed for a family with a stored serial continues that family's count.
void MainWindow::on_m_lineEditProdSerial_editingFinished()
{
    if (flagUpdating != 0)
        return;
    SettingsRecord &settings = mainApp->settings;
    settings.prodSerial = ui->m_lineEditProdSerial->text();
    // StoredSerial is looked up by the first two characters of the typed serial; a null result
    // leaves only prodSerial changed. The tab is not redrawn here.
    if (QString *stored = ProductionSerial::StoredSerial(&settings, settings.prodSerial.left(2)))
        *stored = settings.prodSerial;
    CFile::SaveSettings(&settings);
}

void MainWindow::on_m_comboBoxProdDeviceType_currentIndexChanged(int)
{
    // The index argument is ignored: the combo's visible text is stored as the device name, which
    // DoubleCheckNotRun later quotes.
    StoreProdText(mainApp->settings.prodDeviceName, ui->m_comboBoxProdDeviceType->currentText(),
                  true);
}

void MainWindow::on_m_pushButtonProdGenerateSerial_clicked()
{
    GenerateProdSerial();
}

void MainWindow::on_m_pushButtonProdGetVersion_clicked()
{
    // Copies the configuration tab's firmware version into the production version, so
    // CheckProdVersion compares equal until either field changes; RefreshUi puts the value into
    // the field.
    mainApp->settings.prodVersion = configUi->m_lineEditConfFirmwareVersion->text();
    RefreshUi();
}

// A picker's choice goes into field; a cancelled dialog changes nothing.
void MainWindow::StoreProdChoice(QString &field, const QString &choice)
{
    // Unlike StoreProdText, flagUpdating is not consulted and the tab is redrawn before the
    // settings are saved.
    if (choice.isEmpty())
        return;
    field = choice;
    RefreshUi();
    CFile::SaveSettings(&mainApp->settings);
}

void MainWindow::on_m_pushButtonFirmwareFilePath_clicked()
{
    // The current firmware path is both the dialog's starting point and the field the choice
    // replaces; the filter has two entries, one for .hex and one for .vxf files.
    QString &field = mainApp->settings.prodFirmwarePath;
    StoreProdChoice(field,
                    QFileDialog::getOpenFileName(
                        this, tr("%1 File Open").arg(kApplicationName), field,
                        QString("%1 (*.hex);;%2 (*.vxf)").arg(kApplicationName, kApplicationName)));
}

void MainWindow::on_m_pushButtonProdPath_clicked()
{
    QString &field = mainApp->settings.prodPath;
    // With DontResolveSymlinks a folder reached through a symbolic link is stored as chosen, not
    // as its target.
    StoreProdChoice(field, QFileDialog::getExistingDirectory(
                               this, tr("%1 Home Path").arg(kApplicationName), field,
                               QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks));
}

void MainWindow::on_m_pushButtonProdTemplatePath_clicked()
{
    // This picker opens in the application's output folder rather than at the current template;
    // the filter has one .vxl entry.
    StoreProdChoice(
        mainApp->settings.prodTemplate,
        QFileDialog::getOpenFileName(this, tr("%1 Template File Open").arg(kApplicationName),
                                     mainApp->OutputFolder(),
                                     QString("%1 (*%2);;").arg(kApplicationName, ".vxl")));
}

// An exact string comparison: any difference in case or spacing fails.
bool MainWindow::CheckProdVersion() const
{
    return configUi->m_lineEditConfFirmwareVersion->text() == ui->m_lineEditProdVersion->text();
}

void MainWindow::SetConfPassword(const QString &text)
{
    configUi->m_lineEditConfPassword->setText(text);
}

void MainWindow::SetConfDeviceSerial(const QString &text)
{
    configUi->m_lineEditConfDeviceSerial->setText(text);
}

void MainWindow::ShowProdCheckTime(const QString &text)
{
    ui->m_lineEditProdCheckTime->setText(text);
}

// The dialog runs the upgrade while the logger restarts.
void MainWindow::RunFirmwareUpgrade(const LoggerRecord *record, const QString &firmwareFile)
{
    // exec runs the dialog modally, so this call returns only once the dialog is closed;
    // CProduction::UpgradeFirmware clears its restart state only after this returns.
    CFirmware dialog(mainApp, this, record);
    dialog.SetFirmwareFile(firmwareFile);
    dialog.RunUpgrade(true);
    dialog.exec();
}

void MainWindow::ShowProdStatus(const QString &text, ProdStatusTone tone)
{
    // Black is used for every tone other than Error (red) and Done (green).
    const char *style = "color: rgb(0, 0, 0);";
    if (tone == ProdStatusTone::Error)
        style = "color: rgb(200, 0, 0);";
    else if (tone == ProdStatusTone::Done)
        style = "color: rgb(0, 160, 0);";
    // The style goes onto the production label whichever tab is current.
    ui->m_labelProdInfo->setStyleSheet(style);
    // Routing by the visible tab: the production tab gets the text as is, empty included; the
    // template tab shows templatePrompt for empty text; on any other tab empty text shows nothing,
    // an error goes through ShowStatus and other tones through ShowRoutineStatus, each for
    // kProdStatusSeconds.
    if (ui->m_tabWidget->currentWidget() == ui->m_tabProduction)
        ui->m_labelProdInfo->setText(text);
    else if (ui->m_tabWidget->currentWidget() == ui->m_tabTemplate)
        ui->m_labelTemplateButtonInfo->setText(text.isEmpty() ? templatePrompt : text);
    else if (!text.isEmpty() && tone == ProdStatusTone::Error)
        ShowStatus(text, kProdStatusSeconds);
    else if (!text.isEmpty())
        ShowRoutineStatus(text, kProdStatusSeconds);
}
