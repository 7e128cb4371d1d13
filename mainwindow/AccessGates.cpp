#include "app/AccessRights.h"
#include "configtab/ConfigTab.h"
#include "loggers/LoggerRecord.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

// The menu actions of the routes that need one right.
struct Gate
{
    Right right;
    QList<QAction *> actions;
};

// Routes enabled by the rights alone.
QList<Gate> GatesOwnedByRights(Ui_MainWindow *ui)
{
    return {
        {Right::Open, {ui->m_actionCloseCurrentFile, ui->m_actionCloseAllFiles, ui->m_actionOpen}},
        {Right::Export,
         {ui->m_actionExportBatchText, ui->m_actionExportBatchExcel, ui->m_actionExportBatchPdf}},
        {Right::Configure,
         {ui->m_actionGetCalibrationFromCloud, ui->m_actionOpenCalibrationFile,
          ui->m_actionSetAllCalibrationAdjust, ui->m_actionResetAllCalibrationAdjust,
          ui->m_actionSetAllFirstCalibration, ui->m_actionResetAllFirstCalibration}},
        {Right::Administer,
         {ui->m_actionPreferences, ui->m_actionUserAdminBackup, ui->m_actionUserAdminRestore}},
    };
}

// Routes the window enables by the logger's state and password too: the rights only take them
// away.
QList<Gate> GatesNarrowedByRights(Ui_MainWindow *ui)
{
    return {
        {Right::Save, {ui->m_actionSave, ui->m_actionSave_As}},
        {Right::Export,
         {ui->m_actionSaveTextFile, ui->m_actionSaveExcelFile, ui->m_actionSavePdfFile}},
        {Right::Configure,
         {ui->m_actionProgramLogger, ui->m_actionLoadTemplate, ui->m_actionFirmware}},
    };
}

} // namespace

// Configure, Program Logger, the firmware upgrade and the dates update act on a connected logger:
// an opened file or a new record has no volume to take what they write, and no unit whose
// certificate the dates would belong to.
void MainWindow::GateRoutes()
{
    const LoggerRecord *shown = configTab->ShownRecord();
    if (shown == nullptr || !shown->dataValid) {
        ui->m_actionProgramLogger->setEnabled(false);
        ui->m_actionFirmware->setEnabled(false);
        configTab->DisableLoggerOnlyButtons();
    }
    ApplyAccessRights(ui, Tabs(), CurrentAccess());
}

void MainWindow::ApplyAccessRights(Ui_MainWindow *ui, const QList<TabBase *> &tabs,
                                   const AccessRights &rights)
{
    if (rights.state == AccessRights::State::Off)
        return;
    for (const Gate &gate : GatesOwnedByRights(ui))
        for (QAction *action : gate.actions)
            action->setEnabled(rights.Allows(gate.right));
    for (const Gate &gate : GatesNarrowedByRights(ui))
        for (QAction *action : gate.actions)
            if (!rights.Allows(gate.right))
                action->setEnabled(false);
    for (TabBase *tab : tabs)
        for (const GatedWidget &gated : tab->GatedWidgets())
            if (gated.gating == GatedWidget::Gating::OwnedByRight)
                gated.widget->setEnabled(rights.Allows(gated.right));
            else if (!rights.Allows(gated.right))
                gated.widget->setEnabled(false);
}
