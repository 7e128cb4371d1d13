/*
 * Ties the logger tree to the window. It creates `DeviceTree` with the actions it controls and
 * forwards a record's rekeying both to the tree and to the pending follow-ups. It applies the
 * user's row and channel choices to the record choice and refills the tree from the current
 * record. `flagUpdating` marks changes made by the window itself, which the handlers ignore.
 * `flagKeepTree` stops a refresh from refilling the tree while a user's choice is being applied.
 */
#include "mainwindow/MainWindow.h"

#include "configtab/ConfigTab.h"
#include "hub/CMainApp.h"
#include "loggers/LoggerRecord.h"
#include "mainwindow/DeviceTree.h"
#include "production/CalibrationTab.h"
#include "ui_MainWindow.h"
#include "views/CTable.h"
#include "views/DataTab.h"

void MainWindow::ConnectDeviceTree()
{
    deviceTree = new DeviceTree(
        *mainApp, ui->m_treeWidgetLogger,
        {ui->m_actionCloseCurrentFile, ui->m_actionCloseAllFiles, ui->m_actionCalibrationReport,
         ui->m_actionGetCalibrationFromCloud, ui->m_actionOpenCalibrationFile},
        {ui->m_actionExportBatchText, ui->m_actionExportBatchExcel, ui->m_actionExportBatchPdf});
    // A record renamed keeps its row, and what the window still has to do for it.
    connect(configTab, &ConfigTab::RecordRekeyed, deviceTree, &DeviceTree::Rekeyed);
    // The follow-ups are keyed by record, so a rename must move them too or they would be lost.
    connect(configTab, &ConfigTab::RecordRekeyed, this,
            [this](const RecordKey &before, const RecordKey &after) {
                followUps.Rekey(before, after);
            });
    connect(deviceTree, &DeviceTree::ChannelsClicked, this, [this] {
        // Channel clicks produced while the window fills the tree are not user choices.
        if (flagUpdating)
            return;
        deviceTree->KeepChannelChoices();
        graphTab->PlotSelected(true);
    });
    // The user's choice: a logger whose password is pending is not shown over it once answered.
    connect(deviceTree, &DeviceTree::SelectionChanged, this, [this] {
        if (flagUpdating || mainApp->loggers.isEmpty())
            return;
        // An explicit choice cancels any pending "show once the password is answered" record.
        shownOnceAnswered = RecordKey();
        UpdateSelectedLoggers();
    });
}

void MainWindow::UpdateDeviceTree(int index)
{
    // Set by `UpdateSelectedLoggers` during its refresh, so that the user's selection is not
    // overwritten by a refill.
    if (flagKeepTree)
        return;
    deviceTree->Fill();
    if (index != -1) {
        // A record made current outside the selection (opened, new, read by the poll) is shown
        // alone.
        const bool calReport = calibrationTab->ReportMode();
        const QList<RecordKey> &selected = mainApp->choice.Selected();
        // For example, with A and B selected and C made current, C is not in the selection, so its
        // row alone is made current.
        const bool single = selected.size() <= 1 || !selected.contains(mainApp->choice.Current());
        // In calibration report mode, the first showable record's row is used instead of the
        // current index.
        if (!calReport && single)
            deviceTree->MakeCurrentRow(index);
        if (calReport && single)
            deviceTree->MakeCurrentRow(mainApp->FirstShowable());
    } else {
        // With no current record (index -1), the calibration set and the data tab drop what they
        // held.
        calibrationTab->ReleaseSet();
        dataTab->Forget();
    }
}

void MainWindow::UpdateSelectedLoggers()
{
    const DeviceTree::Choice choice = deviceTree->Chosen();
    mainApp->choice.Select(choice.selection);
    mainApp->choice.MakeCurrent(choice.current);
    if (!choice.current.IsEmpty()) {
        // `RefreshUi` calls `UpdateDeviceTree`, which returns early while this flag is set, so the
        // selection just applied survives.
        flagKeepTree = 1;
        RefreshUi();
        ui->m_treeWidgetLogger->setFocus(Qt::OtherFocusReason);
        graphTab->EnableGraph(true);
        dataTab->setEnabled(true);
        flagKeepTree = 0;
        return;
    }
    // With nothing current, the tabs are locked under `flagUpdating` so that their changes are not
    // taken as user edits.
    flagUpdating = 1;
    configTab->LockGroups();
    graphTab->EnableGraph(false);
    dataTab->setEnabled(false);
    flagUpdating = 0;
}
