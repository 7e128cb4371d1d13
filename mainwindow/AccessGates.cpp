#include "mainwindow/AccessGates.h"

#include "app/AccessRights.h"
#include "loggers/LoggerRecord.h"
#include "loggers/form/ConfigTab.h"
#include "mainwindow/MainWindow.h"
#include "production/CalibrationTab.h"
#include "production/DebugTab.h"
#include "production/ProductionTab.h"
#include "production/TemplateTab.h"
#include "ui_CalibrationTab.h"
#include "ui_ConfigForm.h"
#include "ui_DebugTab.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"
#include "ui_TemplateTab.h"
#include "useradmin/UsersTab.h"
#include "views/GraphTab.h"

#include <QRegularExpression>

namespace {

// The widgets of the routes that need one right.
struct Gate
{
    Right right;
    QList<QAction *> actions;
    QList<QWidget *> widgets;
};

QList<QWidget *> TemplateButtons(const TemplateTab *templates)
{
    QList<QWidget *> buttons;
    for (QPushButton *button :
         templates->findChildren<QPushButton *>(QRegularExpression("^m_pushButtonTemplate_\\d+$")))
        buttons.append(button);
    return buttons;
}

// Routes enabled by the rights alone.
QList<Gate> GatesOwnedByRights(Ui_MainWindow *ui, const WindowTabs &tabs)
{
    return {
        {Right::Open,
         {ui->m_actionCloseCurrentFile, ui->m_actionCloseAllFiles, ui->m_actionOpen},
         {}},
        {Right::Save,
         {},
         {tabs.graph->Form()->m_pushButtonReassessmentUpdateData,
          tabs.graph->Form()->m_pushButtonAddEditText2Graph}},
        {Right::Export,
         {ui->m_actionExportBatchText, ui->m_actionExportBatchExcel, ui->m_actionExportBatchPdf},
         {}},
        // A template button starts a production that configures every logger plugged.
        {Right::Configure,
         {ui->m_actionGetCalibrationFromCloud, ui->m_actionOpenCalibrationFile,
          ui->m_actionSetAllCalibrationAdjust, ui->m_actionResetAllCalibrationAdjust,
          ui->m_actionSetAllFirstCalibration, ui->m_actionResetAllFirstCalibration},
         TemplateButtons(tabs.templates) +
             QList<QWidget *>{tabs.config->Form()->m_pushButtonConfLcdMenu,
                              tabs.production->RunSwitch(),
                              tabs.calibration->Form()->m_pushButtonCalMatch,
                              tabs.calibration->Form()->m_pushButtonCalSet,
                              tabs.calibration->Form()->m_pushButtonCalGetSetConf,
                              tabs.calibration->Form()->m_pushButtonCalClear,
                              tabs.debug->Form()->m_pushButtonDebugSyncTime,
                              tabs.debug->Form()->m_pushButtonDebugSavePDF}},
        {Right::Administer,
         {ui->m_actionPreferences, ui->m_actionUserAdminBackup, ui->m_actionUserAdminRestore},
         {tabs.users, tabs.templates->Form()->m_checkBoxTemplateButtonAdmin}},
    };
}

// Routes the window enables by the logger's state and password too: the rights only take them
// away.
QList<Gate> GatesNarrowedByRights(Ui_MainWindow *ui, const WindowTabs &tabs)
{
    Ui_ConfigForm *configUi = tabs.config->Form();
    return {
        {Right::Save, {ui->m_actionSave, ui->m_actionSave_As}, {}},
        {Right::Export,
         {ui->m_actionSaveTextFile, ui->m_actionSaveExcelFile, ui->m_actionSavePdfFile},
         {}},
        {Right::Configure,
         {ui->m_actionProgramLogger, ui->m_actionLoadTemplate, ui->m_actionFirmware},
         {configUi->m_pushButtonConfigureLogger, configUi->m_pushButtonCalDateUpdate,
          configUi->m_pushButtonConfPassword}},
        // Enabled by the template selected for editing.
        {Right::Administer,
         {},
         {tabs.templates->Form()->m_pushButtonTemplateButtonEnable,
          tabs.templates->Form()->m_pushButtonTemplateButtonDisable,
          tabs.templates->Form()->m_pushButtonTemplateButtonEdit}},
    };
}

void Enable(const Gate &gate, bool enabled)
{
    for (QAction *action : gate.actions)
        action->setEnabled(enabled);
    for (QWidget *widget : gate.widgets)
        widget->setEnabled(enabled);
}

} // namespace

// Configure and Program Logger write the tab into a connected logger: an opened file or a new
// record has no volume to take it.
void MainWindow::GateRoutes()
{
    const LoggerRecord *shown = configTab->ShownRecord();
    if (shown == nullptr || !shown->dataValid) {
        ui->m_actionProgramLogger->setEnabled(false);
        configUi->m_pushButtonConfigureLogger->setEnabled(false);
    }
    ApplyAccessRights(ui, Tabs(), CurrentAccess());
}

void MainWindow::ApplyAccessRights(Ui_MainWindow *ui, const WindowTabs &tabs,
                                   const AccessRights &rights)
{
    if (rights.state == AccessRights::State::Off)
        return;
    for (const Gate &gate : GatesOwnedByRights(ui, tabs))
        Enable(gate, rights.Allows(gate.right));
    for (const Gate &gate : GatesNarrowedByRights(ui, tabs))
        if (!rights.Allows(gate.right))
            Enable(gate, false);
}
