/*
 * Builds the logger tree: one top row for each record in the state, labelled with its type and
 * serial from its image, with LED pictures from the channels' reached bytes and a checkable child
 * row for each channel. rows holds each top row's record key in tree order; Chosen,
 * KeepChannelChoices and Rekeyed map tree rows back to records through it, so Fill rebuilds both
 * together. A right press opens a menu of the always actions, plus the batch actions when more
 * than one record is selected.
 */
#include "mainwindow/DeviceTree.h"

#include "app/AppState.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Families.h"
#include "loggers/LoggerRecord.h"
#include "loggers/VxlFile.h"
#include "report/RecordImage.h"

#include <QGuiApplication>
#include <QMenu>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <iterator>
#include <utility>

namespace {

constexpr int kTreeColumns = 7;
constexpr int kSerialColumn = 1;
constexpr int kLedColumn = 2;
// Only the first three columns get fixed widths.
constexpr int kColumnWidths[] = {106, 80, 80};
// The reached byte of the first channel: the first block's base plus the field's place within a
// block.
constexpr int kReachedFirstChannel = Vxl::temperatureBlock + ChannelBlock::reached;
// The channels a row can show below its record.
constexpr int kMostChannels = 3;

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
    // The reached bytes of the temperature and humidity channels ORed together, for the top row's
    // LED.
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
        // A record with a zero count shows no LEDs at all.
        row.showLeds = image.U16(Vxl::countOffset) != 0;
    };
    // A Tor record is known before an oTub's, as the list has always told them.
    const LoggerFamily *family = FamilyOf(record.modelCode);
    // A Tor record gets the type "Tor" alone, with no serial and no channels. The check is made
    // before the family's fields are used, and only for unknown families or those with a second
    // sensor.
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
        // The humidity block's reached byte lights the top LED even when the layout records no
        // humidity; the child row appears only when it does.
        const int humidityReached = family->HumidityBlock() + ChannelBlock::reached;
        row.topLeds |= image.U8(humidityReached);
        if (humidity)
            row.channels.append({"intHum.", humidityReached});
    }
    return row;
}

// The texts of a record's row: its type and serial, or its serial alone while its password is
// pending.
void LabelRow(QTreeWidgetItem *top, const LoggerRecord &record)
{
    // A record whose password is pending shows its serial alone, and its image is not read.
    if (record.passwordPending) {
        top->setText(kSerialColumn, record.serial);
        return;
    }
    const TreeRow row = RowOf(record);
    top->setText(0, row.type);
    top->setText(kSerialColumn, row.serial);
}

QTreeWidgetItem *AddRecordRow(QTreeWidget *tree, const LoggerRecord &record)
{
    auto *top = new QTreeWidgetItem(tree);
    LabelRow(top, record);
    if (record.passwordPending) {
        // Listed by its serial alone, and neither selectable nor opened, until its password is
        // typed.
        top->setFlags(Qt::NoItemFlags);
        return top;
    }
    const TreeRow row = RowOf(record);
    if (row.showLeds)
        top->setData(kLedColumn, Qt::DecorationRole, AppState::LedPicture(row.topLeds));
    const RecordImage image(record);
    // channelShown is indexed by child position, the same index KeepChannelChoices writes back.
    for (int j = 0; j < row.channels.size(); ++j) {
        const ChannelRow &channel = row.channels.at(j);
        auto *child = new QTreeWidgetItem(top);
        child->setFlags(top->flags() | Qt::ItemIsUserCheckable);
        child->setText(kSerialColumn, channel.text);
        child->setCheckState(0, record.channelShown[j] ? Qt::Checked : Qt::Unchecked);
        // Channels with offset 0, such as extTemp., get no LED.
        if (row.showLeds && channel.reachedOffset != 0)
            child->setData(kLedColumn, Qt::DecorationRole,
                           AppState::LedPicture(image.U8(channel.reachedOffset)));
    }
    return top;
}

} // namespace

DeviceTree::DeviceTree(AppState &state, QTreeWidget *tree, QList<QAction *> always,
                       QList<QAction *> batch)
    : QObject(tree), state(state), tree(tree), always(std::move(always)), batch(std::move(batch))
{
    // Column 0 holds the check boxes, so a click there may have changed which channels are shown.
    connect(tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *, int column) {
        if (column == 0)
            emit ChannelsClicked();
    });
    connect(tree, &QTreeWidget::itemSelectionChanged, this, &DeviceTree::SelectionChanged);
    // pressed reports no button, so the buttons held right now decide whether the menu opens.
    connect(tree, &QTreeWidget::pressed, this, [this] {
        if (QGuiApplication::mouseButtons() == Qt::RightButton)
            ShowMenu();
    });
}

void DeviceTree::Fill()
{
    // Blocks signals so that clearing and refilling the tree starts no selection handling.
    const QSignalBlocker blocker(tree);
    tree->clear();
    rows.clear();
    tree->setColumnCount(kTreeColumns);
    for (int column = 0; column < int(std::size(kColumnWidths)); ++column)
        tree->setColumnWidth(column, kColumnWidths[column]);
    // The rows selected stay selected while the record shown is one of them, its row the current
    // one: a refresh never makes the tree tell another choice. A record made current beside them
    // is shown alone.
    const bool keepSelection = state.choice.Selected().contains(state.choice.Current());
    for (const LoggerRecord &record : state.loggers) {
        QTreeWidgetItem *row = AddRecordRow(tree, record);
        rows << RecordKey::Of(record);
        if (keepSelection && state.choice.Selected().contains(rows.last()))
            row->setSelected(true);
        if (keepSelection && rows.last() == state.choice.Current())
            tree->setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
    }
}

void DeviceTree::MakeCurrentRow(int index)
{
    // An index outside the top rows is ignored.
    if (index >= 0 && index < tree->topLevelItemCount())
        tree->setCurrentItem(tree->topLevelItem(index));
}

DeviceTree::Choice DeviceTree::Chosen() const
{
    Choice choice;
    for (int i = 0; i < tree->topLevelItemCount() && i < rows.size(); ++i) {
        // Rows whose records are no longer in the state are skipped.
        if (state.IndexOfRecord(rows.at(i)) < 0)
            continue;
        QTreeWidgetItem *top = tree->topLevelItem(i);
        QList<bool> picked{top->isSelected()};
        for (int j = 0; j < top->childCount(); ++j)
            picked << top->child(j)->isSelected();
        // A record is added once for each selected item, its top row or a child, so it can appear
        // more than once; current ends as the last selected record in tree order.
        for (bool each : picked) {
            if (!each)
                continue;
            choice.selection << rows.at(i);
            choice.current = rows.at(i);
        }
    }
    return choice;
}

void DeviceTree::KeepChannelChoices()
{
    for (int i = 0; i < tree->topLevelItemCount() && i < rows.size(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        LoggerRecord *record = state.FindRecord(rows.at(i));
        if (record == nullptr)
            continue;
        // kMostChannels bounds the writes to channelShown to three channels.
        for (int j = 0; j < top->childCount() && j < kMostChannels; ++j)
            record->channelShown[j] = top->child(j)->checkState(0) == Qt::Checked ? 1 : 0;
    }
}

void DeviceTree::Rekeyed(const RecordKey &before, const RecordKey &after)
{
    // The record is looked up under its new key; when it is missing, only the stored key changes.
    const LoggerRecord *record = state.FindRecord(after);
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i) != before)
            continue;
        rows[i] = after;
        if (record != nullptr && i < tree->topLevelItemCount())
            LabelRow(tree->topLevelItem(i), *record);
    }
}

void DeviceTree::ShowMenu()
{
    auto *menu = new QMenu(tree);
    // A new menu is built on each press, and this attribute deletes it when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(always);
    if (state.choice.Selected().size() > 1)
        menu->addActions(batch);
    menu->popup(QCursor::pos());
}
