/*
 * Bench actions from the debug tab, wired in `ConnectDebugTab`. They set the shown logger's clock
 * from the computer's time and make the logger PDF in the output folder. Other actions copy that
 * PDF onto the logger together with a clock set, or save every open logger in turn. Each logger
 * action looks its record up again and reports failures on the status line; successful writes to a
 * logger go to the audit trail.
 */
#include "mainwindow/MainWindow.h"

#include "app/AccessRights.h"
#include "app/StatusSeconds.h"
#include "configtab/ConfigTab.h"
#include "dialogs/DialogTitle.h"
#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "loggers/LoggerCommand.h"
#include "loggers/ModelDispatch.h"
#include "mainwindow/StatusMessages.h"
#include "pdf/CPdf.h"
#include "production/DebugTab.h"
#include "ui_MainWindow.h"
#include "useradmin/AuditTrail.h"

#include <QMessageBox>
#include <QtDebug>

namespace {

// The logger PDF the bench makes and puts on the logger, in the output folder.
QString WorkbenchPdfPath(CMainApp *app)
{
    // A fixed name, so that creating and saving use the same file.
    return app->OutputFolder() + "/abcd.pdf";
}

} // namespace

void MainWindow::ConnectDebugTab()
{
    connect(debugTab, &DebugTab::batchFromConfigurationAsked, this,
            [this] { debugTab->FillBatch(configTab->DeviceNameText(), configTab->SerialText()); });
    connect(debugTab, &DebugTab::syncTimeAsked, this, &MainWindow::SyncShownLoggerClock);
    connect(debugTab, &DebugTab::createLoggerPdfAsked, this, &MainWindow::CreateWorkbenchPdf);
    connect(debugTab, &DebugTab::saveLoggerPdfAsked, this, &MainWindow::SaveWorkbenchPdf);
    connect(debugTab, &DebugTab::saveAllFilesAsked, this, &MainWindow::SaveAllFiles);
    // Opens the logger files with an empty list of paths.
    connect(ui->m_actionDebug, &QAction::triggered, openActs,
            [this] { openActs->OpenLoggerFiles(QStringList()); });
}

// Sets the current logger's clock to the computer's local time, whatever the chosen zone.
void MainWindow::SyncShownLoggerClock()
{
    const std::optional<LoggerAct> act = TakeShownLogger();
    if (!act || !Permits(Right::Configure))
        return;
    const LoggerRecord *record = FindAgain(act->record);
    if (record == nullptr) {
        QMessageBox::warning(this, DialogTitle(), GoneText(act->name).Shown());
        return;
    }
    const QString command = LoggerCommand::ClockLine(QDateTime::currentDateTime());
    // The debug tab shows the command line without its trailing whitespace.
    debugTab->ShowInfo(command.trimmed());
    if (LoggerCommand::Send(record->filePath, command))
        auditTrail->AddWhileLoggedIn("Set clock: " + record->serial);
    else
        statusMessages->ShowForAction(
            tr("Could not write %1").arg(LoggerCommand::CommandFilePath(record->filePath)),
            kStatusSeconds);
}

void MainWindow::CreateWorkbenchPdf()
{
    LoggerRecord *record = mainApp->CurrentRecord();
    if (record == nullptr)
        return;
    const QString path = WorkbenchPdfPath(mainApp);
    // Stops when the debug tab refuses the file.
    if (debugTab->RefusesFile(path))
        return;
    // Typed but unstored edits go into the record first, so the PDF reflects them.
    configTab->KeepTypedEdits();
    VisitVxlModel(*record, [&](auto &model) {
        // The same sequence as a configuration's PDF steps (prepare, create, read, patch),
        // stopping at the first failure, whose text goes to the status line.
        model.PrepareConfiguration();
        CPdf pdf(mainApp);
        QString failure = pdf.CreateLoggerPdf(record, path);
        if (failure.isEmpty() && model.SetPdfFile(path) <= 0)
            failure = tr("Could not read %1").arg(path);
        if (failure.isEmpty())
            failure = model.PatchPdf(path).Shown();
        if (!failure.isEmpty()) {
            statusMessages->ShowForAction(failure, kStatusSeconds);
            return;
        }
        saveActs->OpenPdfReport(path);
    });
}

void MainWindow::SaveWorkbenchPdf()
{
    const std::optional<LoggerAct> act = TakeShownLogger();
    if (!act || !Permits(Right::Configure))
        return;
    LoggerRecord *record = FindAgain(act->record);
    if (record == nullptr) {
        QMessageBox::warning(this, DialogTitle(), GoneText(act->name).Shown());
        return;
    }
    const QString serial = record->serial;
    const QString path = WorkbenchPdfPath(mainApp);
    VisitVxlModel(*record, [&](auto &model) {
        using Model = std::decay_t<decltype(model)>;
        // The clock is set even if the copy then fails. A copy failure is reported in preference
        // to a clock failure, and the audit entry depends only on the copy.
        const bool clockSet = model.SetClock(record);
        const bool copied = Model::CopyPdfToLogger(path, model.dataFilePath);
        if (copied)
            auditTrail->AddWhileLoggedIn("Logger PDF: " + serial);
        if (!copied)
            statusMessages->ShowForAction(tr("Could not copy %1 to the logger.").arg(path),
                                          kStatusSeconds);
        else if (!clockSet)
            statusMessages->ShowForAction(tr("Could not set the logger's clock."), kStatusSeconds);
    });
}

// Makes each open logger current in turn through the device tree and saves it.
void MainWindow::SaveAllFiles()
{
    QTreeWidget *tree = ui->m_treeWidgetLogger;
    // Bounded by both counts, so a tree with fewer rows than loggers saves only the rows it has.
    for (int i = 0; i < mainApp->loggers.size() && i < tree->topLevelItemCount(); ++i) {
        // Changing the tree's current item makes that logger the current one before
        // `SaveCurrentVxl` saves it.
        tree->setCurrentItem(tree->topLevelItem(i));
        qDebug("Save: %d", i);
        saveActs->SaveCurrentVxl();
    }
}
