#include "mainwindow/MainWindow.h"

#include "hub/CMainApp.h"
#include "loggers/LoggerRecord.h"
#include "mainwindow/DeviceTree.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"
#include "views/CPlot.h"
#include "views/CTable.h"

void MainWindow::ConnectDeviceTree()
{
    deviceTree = new DeviceTree(
        *mainApp, ui->m_treeWidgetLogger,
        {ui->m_actionCloseCurrentFile, ui->m_actionCloseAllFiles, ui->m_actionCalibrationReport,
         ui->m_actionGetCalibrationFromCloud, ui->m_actionOpenCalibrationFile},
        {ui->m_actionExportBatchText, ui->m_actionExportBatchExcel, ui->m_actionExportBatchPdf});
    connect(deviceTree, &DeviceTree::ChannelsClicked, this, [this] {
        if (flagUpdating)
            return;
        deviceTree->KeepChannelChoices();
        PlotSelected(true);
    });
    // The user's choice: a logger whose password is pending is not shown over it once answered.
    connect(deviceTree, &DeviceTree::SelectionChanged, this, [this] {
        if (flagUpdating || mainApp->loggers.isEmpty())
            return;
        shownOnceAnswered = RecordKey();
        UpdateSelectedLoggers();
    });
}

void MainWindow::UpdateDeviceTree(int index)
{
    if (flagKeepTree)
        return;
    deviceTree->Fill();
    if (index != -1) {
        const bool calReport = ui->m_checkBoxCalReportEnable->isChecked();
        const bool single = mainApp->selected.size() <= 1;
        if (!calReport && single)
            deviceTree->MakeCurrentRow(index);
        if (calReport && single)
            deviceTree->MakeCurrentRow(mainApp->FirstShowable());
    } else if (mainApp) {
        ui->m_pushButtonCalSet->setChecked(false);
        ForgetReportTable();
    }
}

void MainWindow::UpdateSelectedLoggers()
{
    const DeviceTree::Choice choice = deviceTree->Chosen();
    mainApp->selected = choice.selection;
    mainApp->current = choice.current;
    if (!choice.current.IsEmpty()) {
        flagKeepTree = 1;
        RefreshUi();
        PlotSelected(true);
        UpdateReportTable(mainApp->CurrentIndex());
        ui->m_treeWidgetLogger->setFocus(Qt::OtherFocusReason);
        ui->m_widgetGraph->setEnabled(true);
        ui->m_tableWidgetTable->setEnabled(true);
        flagKeepTree = 0;
        return;
    }
    flagUpdating = 1;
    configUi->m_groupBoxConfGeneral->setEnabled(false);
    configUi->m_groupBoxConfAlarm->setEnabled(false);
    configUi->m_gridLayoutConfiguration->setEnabled(false);
    ui->m_widgetGraph->setEnabled(false);
    ui->m_tableWidgetTable->setEnabled(false);
    flagUpdating = 0;
}

void MainWindow::ClearPlot(bool rescale)
{
    plot->Draw(nullptr, nullptr, ui->m_widgetGraph, &mainApp->settings, rescale,
               ui->m_actionReassessment->isChecked());
    QList<int> selection = mainApp->SelectedIndexes();
    plot->ShowTracer(QPoint(0, 0), ui->m_widgetGraph, &mainApp->loggers, &selection,
                     &mainApp->settings);
}

void MainWindow::DrawNewPlot(bool rescale)
{
    delete plot;
    plot = new CPlot;
    QList<int> selection = mainApp->SelectedIndexes();
    plot->Draw(&mainApp->loggers, &selection, ui->m_widgetGraph, &mainApp->settings, rescale,
               ui->m_actionReassessment->isChecked());
}

void MainWindow::PlotSelected(bool rescale)
{
    const QList<int> selection = mainApp->SelectedIndexes();
    if (selection.isEmpty())
        return;
    if (plot && mainApp->loggers.at(selection.first()).recordCount != 0)
        ClearPlot(rescale);
    DrawNewPlot(rescale);
    table->FillStatistics(ui->m_tableWidgetMultiStat, selection);
}

void MainWindow::UpdateGraphs()
{
    if (plot) {
        ClearPlot(true);
        delete plot;
        plot = nullptr;
        table->FillStatistics(ui->m_tableWidgetMultiStat, mainApp->SelectedIndexes());
    }
    if (mainApp->CurrentRecord() == nullptr)
        return;
    DrawNewPlot(true);
}

void MainWindow::UpdateReportTable(int index)
{
    if (index == -1) {
        QTableWidget *table = ui->m_tableWidgetTable;
        table->clear();
        table->setColumnCount(0);
        table->setRowCount(0);
        ForgetReportTable();
        return;
    }
    if (ui->m_tabWidget->currentWidget() == ui->m_table)
        FillReportTable();
}

void MainWindow::FillReportTable()
{
    FillReportTableFor(mainApp->SelectedIndexes());
    const LoggerRecord *record = mainApp->CurrentRecord();
    lastTableLogger = record != nullptr ? record->generation : 0;
    lastTableCount = record != nullptr ? record->recordCount : -1;
    lastTableRecords = SelectedGenerations();
}

void MainWindow::FillReportTableFor(const QList<int> &selection)
{
    table->FillHeader(ui->m_tableWidgetTable, selection);
    table->FillReport(ui->m_tableWidgetTable, selection);
}

const QList<DataRow> &MainWindow::ReportDataRows()
{
    FillReportTable();
    return table->dataRows;
}

void MainWindow::ForgetReportTable()
{
    lastTableLogger = 0;
    lastTableCount = -1;
    lastTableRecords.clear();
}

QList<quint64> MainWindow::SelectedGenerations() const
{
    QList<quint64> generations;
    for (int index : mainApp->SelectedIndexes())
        generations << mainApp->loggers.at(index).generation;
    return generations;
}

bool MainWindow::ReportTableIsCurrent() const
{
    const LoggerRecord *record = mainApp->CurrentRecord();
    return record != nullptr && lastTableLogger == record->generation &&
           quint32(lastTableCount) == record->recordCount &&
           lastTableRecords == SelectedGenerations();
}
