// What the production chain asks of the window: the firmware upgrade's dialog and where the
// chain's status is told.
#include "mainwindow/MainWindow.h"

#include "app/StatusSeconds.h"
#include "dialogs/CFirmware.h"
#include "mainwindow/StatusMessages.h"
#include "mainwindow/StatusProgress.h"
#include "production/ProductionTab.h"
#include "production/TemplateTab.h"
#include "ui_MainWindow.h"
#include "useradmin/AuditTrail.h"

// The dialog runs the upgrade while the logger restarts.
void MainWindow::RunFirmwareUpgrade(const LoggerRecord *record, const QString &firmwareFile)
{
    CFirmware dialog(mainApp, this, *auditTrail, record);
    dialog.SetFirmwareFile(firmwareFile);
    dialog.RunUpgrade(true);
    dialog.exec();
}

void MainWindow::ShowProdStatus(const QString &text, ProdStatusTone tone)
{
    // The chain tells its first status as it is built, before its tab: the tab starts plain.
    if (productionTab == nullptr)
        return;
    const QWidget *shown = ui->m_tabWidget->currentWidget();
    productionTab->ShowStatus(text, tone, shown == productionTab);
    if (shown == productionTab)
        return;
    if (shown == templateTab)
        templateTab->ShowProdStatus(text);
    else if (!text.isEmpty() && tone == ProdStatusTone::Error)
        statusMessages->ShowForAction(text, kStatusSeconds);
    else if (!text.isEmpty())
        statusMessages->ShowRoutine(text, kStatusSeconds);
}

void MainWindow::ShowFailedChain(const RecordKey &logger, const QString &outcome)
{
    progressBar->TellOf(logger);
    progressBar->ShowFailure(outcome);
    progressBar->KeepShown();
}

void MainWindow::ChainStarted()
{
    if (!progressBar->KeptShown())
        return;
    progressBar->ResetProgress();
    progressBar->SetProgressText(QString());
}
