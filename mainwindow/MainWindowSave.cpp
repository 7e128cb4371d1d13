#include "mainwindow/MainWindow.h"

#include "mainwindow/StatusMessages.h"
#include "ui_MainWindow.h"
#include "useradmin/AuditTrail.h"

// Save, Save As and the exports serve the File menu's actions and the device list's.
void MainWindow::MakeSaveActs()
{
    SaveActions actions;
    actions.save = ui->m_actionSave;
    actions.saveAs = ui->m_actionSave_As;
    actions.saveText = ui->m_actionSaveTextFile;
    actions.saveExcel = ui->m_actionSaveExcelFile;
    actions.savePdf = ui->m_actionSavePdfFile;
    actions.batchText = ui->m_actionExportBatchText;
    actions.batchExcel = ui->m_actionExportBatchExcel;
    actions.batchPdf = ui->m_actionExportBatchPdf;
    saveActs = new SaveActs(mainApp, *this, *this, *statusMessages, *auditTrail, actions,
                            *configTab, *dataTab, *table, this);
}
