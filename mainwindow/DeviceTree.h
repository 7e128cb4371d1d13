#pragma once

#include "loggers/RecordKey.h"

#include <QList>
#include <QObject>

class AppState;
class QAction;
class QTreeWidget;

// The list of loggers and files beside the tabs: a row per record, the record's channels below
// it with the choice of those drawn, its alarm LEDs. Each row holds its record's key: what the
// user picks in it is a record found again, never a place in the list, which may have changed
// since the tree was filled.
class DeviceTree : public QObject
{
    Q_OBJECT

public:
    // The rows the user picked whose records are still listed: every picked record (one of whose
    // channels and the record itself count twice) and the last of them, the one to show.
    struct Choice
    {
        QList<RecordKey> selection;
        RecordKey current;
    };

    // Fills tree, the window's widget, from the state's records. The menu of a right click holds
    // the actions always offered, and the batch actions while more than one record is selected.
    DeviceTree(AppState &state, QTreeWidget *tree, QList<QAction *> always, QList<QAction *> batch);

    // The tree filled anew from the records as they are listed now.
    void Fill();
    // The row of the record listed at index becomes the tree's current one; nothing for a row
    // the tree does not hold.
    void MakeCurrentRow(int index);
    Choice Chosen() const;
    // The channels ticked in each row become the channels its record draws.
    void KeepChannelChoices();
    // The row of the record known until now by before holds its new key, after, and shows the
    // record's type and serial as they are now. Every rename of a record ends here.
    void Rekeyed(const RecordKey &before, const RecordKey &after);

signals:
    // The user clicked the column of the channels' tick boxes.
    void ChannelsClicked();
    void SelectionChanged();

private:
    void ShowMenu();

    AppState &state;
    QTreeWidget *const tree;
    const QList<QAction *> always;
    const QList<QAction *> batch;
    // The record of each row, in the rows' order.
    QList<RecordKey> rows;
};
