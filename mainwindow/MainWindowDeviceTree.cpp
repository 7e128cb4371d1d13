#include "mainwindow/MainWindow.h"

#include "hub/CMainApp.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Families.h"
#include "loggers/LoggerRecord.h"
#include "loggers/VxlFile.h"
#include "production/CalibrationTab.h"
#include "report/RecordImage.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"
#include "views/CTable.h"
#include "views/DataTab.h"

#include <QMenu>
#include <QSignalBlocker>
#include <iterator>

namespace {

constexpr int kTreeColumns = 7;
constexpr int kSerialColumn = 1;
constexpr int kLedColumn = 2;
constexpr int kColumnWidths[] = {106, 80, 80};
constexpr int kReachedFirstChannel = Vxl::temperatureBlock + ChannelBlock::reached;

struct ChannelRow
{
    QString text;
    int reachedOffset; // 0: no LED
};

// What the tree shows of one record, read from its configuration image.
struct TreeRow
{
    QString type;
    QString serial;
    int topLeds = 0;
    bool showLeds = false;
    QList<ChannelRow> channels;
};

TreeRow RowOf(const LoggerRecord &record)
{
    TreeRow row;
    const RecordImage image(record);
    const bool humidity = image.U8(Vxl::layoutOffset) & Vxl::layoutHumidity;
    const ChannelRow temperature{"intTemp.", kReachedFirstChannel};
    auto identity = [&](int deviceNameOffset, int serialOffset) {
        row.type = image.Text(deviceNameOffset);
        row.serial = image.Text(serialOffset);
        row.showLeds = image.U16(Vxl::countOffset) != 0;
    };
    // A Tor record is known before an oTub's, as the list has always told them.
    const LoggerFamily *family = FamilyOf(record.modelCode);
    if ((family == nullptr || family->secondSensor) && IsTorRecord(record)) {
        row.type = "Tor";
        return row;
    }
    if (family == nullptr)
        return row;
    identity(family->deviceName.offset, family->serial.offset);
    row.topLeds = image.U8(kReachedFirstChannel);
    row.channels = {temperature};
    if (family->secondSensor)
        row.channels.append({"extTemp.", 0});
    if (family->humidity) {
        const int humidityReached = family->HumidityBlock() + ChannelBlock::reached;
        row.topLeds |= image.U8(humidityReached);
        if (humidity)
            row.channels.append({"intHum.", humidityReached});
    }
    return row;
}

} // namespace

void MainWindow::UpdateDeviceTree(int index)
{
    if (flagKeepTree)
        return;
    QTreeWidget *tree = ui->m_treeWidgetLogger;
    {
        const QSignalBlocker blocker(tree);
        tree->clear();
        tree->setColumnCount(kTreeColumns);
        for (int column = 0; column < int(std::size(kColumnWidths)); ++column)
            tree->setColumnWidth(column, kColumnWidths[column]);
        const QList<LoggerRecord> loggers = mainApp->loggers;
        for (const LoggerRecord &record : loggers) {
            auto *top = new QTreeWidgetItem(tree);
            if (record.passwordPending) {
                // Listed by its serial alone, and neither selectable nor opened, until its
                // password is typed.
                top->setText(kSerialColumn, record.serial);
                top->setFlags(Qt::NoItemFlags);
                continue;
            }
            const TreeRow row = RowOf(record);
            top->setText(0, row.type);
            top->setText(kSerialColumn, row.serial);
            if (row.showLeds)
                top->setData(kLedColumn, Qt::DecorationRole, CMainApp::LedPicture(row.topLeds));
            const RecordImage image(record);
            for (int j = 0; j < row.channels.size(); ++j) {
                const ChannelRow &channel = row.channels.at(j);
                auto *child = new QTreeWidgetItem(top);
                child->setFlags(top->flags() | Qt::ItemIsUserCheckable);
                child->setText(kSerialColumn, channel.text);
                child->setCheckState(0, record.channelShown[j] ? Qt::Checked : Qt::Unchecked);
                if (row.showLeds && channel.reachedOffset != 0)
                    child->setData(kLedColumn, Qt::DecorationRole,
                                   CMainApp::LedPicture(image.U8(channel.reachedOffset)));
            }
        }
    }
    if (index != -1) {
        const bool calReport = IsCalReportMode();
        const bool single = mainApp->selected.size() <= 1;
        if (!calReport && single && index < tree->topLevelItemCount())
            tree->setCurrentItem(tree->topLevelItem(index));
        const int first = mainApp->FirstShowable();
        if (calReport && single && first >= 0 && first < tree->topLevelItemCount())
            tree->setCurrentItem(tree->topLevelItem(first));
    } else if (mainApp) {
        calibrationTab->ReleaseSet();
        dataTab->Forget();
    }
}

void MainWindow::UpdateSelectedLoggers()
{
    QList<int> selection;
    int current = -1;
    QTreeWidget *tree = ui->m_treeWidgetLogger;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        if (top->isSelected()) {
            current = i;
            selection.append(i);
        }
        for (int j = 0; j < top->childCount(); ++j) {
            if (top->child(j)->isSelected()) {
                current = i;
                selection.append(i);
            }
        }
    }
    mainApp->SelectIndexes(selection);
    mainApp->MakeCurrent(current);
    if (current != -1) {
        flagKeepTree = 1;
        RefreshUi();
        graphTab->PlotSelected(true);
        UpdateReportTable(current);
        tree->setFocus(Qt::OtherFocusReason);
        graphTab->EnableGraph(true);
        dataTab->setEnabled(true);
        flagKeepTree = 0;
        return;
    }
    flagUpdating = 1;
    configUi->m_groupBoxConfGeneral->setEnabled(false);
    configUi->m_groupBoxConfAlarm->setEnabled(false);
    configUi->m_gridLayoutConfiguration->setEnabled(false);
    graphTab->EnableGraph(false);
    dataTab->setEnabled(false);
    flagUpdating = 0;
}

void MainWindow::UpdateGraphs()
{
    graphTab->UpdateGraphs();
}

void MainWindow::UpdateReportTable(int index)
{
    if (index == -1)
        dataTab->Clear();
    else if (ui->m_tabWidget->currentWidget() == dataTab)
        dataTab->Fill();
}

const QList<DataRow> &MainWindow::ReportDataRows()
{
    dataTab->Fill();
    return table->dataRows;
}

void MainWindow::on_m_treeWidgetLogger_itemClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(item);
    if (flagUpdating || column != 0)
        return;
    QTreeWidget *tree = ui->m_treeWidgetLogger;
    for (int i = 0; i < tree->topLevelItemCount() && i < mainApp->loggers.size(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        LoggerRecord &record = mainApp->loggers[i];
        for (int j = 0; j < top->childCount() && j < 3; ++j)
            record.channelShown[j] = top->child(j)->checkState(0) == Qt::Checked ? 1 : 0;
    }
    graphTab->PlotSelected(true);
}

// The user's choice: a logger whose password is pending is not shown over it once answered.
void MainWindow::on_m_treeWidgetLogger_itemSelectionChanged()
{
    if (flagUpdating || mainApp->loggers.isEmpty())
        return;
    shownOnceAnswered = RecordKey();
    UpdateSelectedLoggers();
}

void MainWindow::on_m_treeWidgetLogger_pressed(const QModelIndex &index)
{
    Q_UNUSED(index);
    if (QGuiApplication::mouseButtons() != Qt::RightButton)
        return;
    TreeContextMenu()->popup(QCursor::pos());
}

QMenu *MainWindow::TreeContextMenu()
{
    auto *menu = new QMenu(ui->m_treeWidgetLogger);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions({ui->m_actionCloseCurrentFile, ui->m_actionCloseAllFiles,
                      ui->m_actionCalibrationReport, ui->m_actionGetCalibrationFromCloud,
                      ui->m_actionOpenCalibrationFile});
    if (mainApp->selected.size() > 1)
        menu->addActions({ui->m_actionExportBatchText, ui->m_actionExportBatchExcel,
                          ui->m_actionExportBatchPdf});
    return menu;
}
