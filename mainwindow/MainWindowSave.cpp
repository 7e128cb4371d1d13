#include "mainwindow/MainWindow.h"

#include "ui_MainWindow.h"
#include "views/GraphTab.h"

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
    saveActs = new SaveActs(mainApp, *this, *this, actions, *configTab, *dataTab, *table, this);
}

bool MainWindow::RefusesOutput(const QString &path)
{
    return saveActs->RefusesOutput(path);
}

bool MainWindow::SavePdfReport(const QString &folder)
{
    return saveActs->SavePdfReport(folder);
}

bool MainWindow::SaveGraphNote(const QString &text)
{
    return saveActs->SaveGraphNote(text);
}

bool MainWindow::SaveGraphJpg(const QString &fileName)
{
    return graphTab->SaveGraphJpg(fileName);
}

QString MainWindow::SaveCurrentVxl()
{
    return saveActs->SaveCurrentVxl();
}

void MainWindow::MoveRecordTo(LoggerRecord &record, const QString &path)
{
    saveActs->MoveRecordTo(record, path);
}

void MainWindow::ReportSaved(const QString &path, bool written, const QString &reason,
                             const QString &note)
{
    saveActs->ReportSaved(path, written, reason, note);
}
