#pragma once

#include "tabs/TabBase.h"

#include <QByteArray>

class AppState;
class CTable;
struct DataRow;
class Ui_DataTab;

// The Data tab: the report table of the selected loggers. It hears what changes them (the record
// choice, the news of the records and the settings) and is filled afresh at once while it is
// shown. The window has it filled when it is shown; the tab remembers what it showed of the
// current and selected records, to be filled afresh only when that changed, for the writers that
// tell no news (the configuration tab's typed edits kept, the poll, the server's replies).
class DataTab : public TabBase
{
    Q_OBJECT

public:
    // The tab shows the core's state alone: it asks nothing of the hub.
    DataTab(AppState *appState, CTable &report, TabWindow &routes, QWidget *parent);
    ~DataTab() override;

    // The form; include "ui_DataTab.h" only in .cpp files.
    Ui_DataTab *Form() const { return ui; }

    // The report table of the selection as it is now.
    void Fill();
    // The report table's data rows of the selection, filled afresh.
    const QList<DataRow> &FilledRows();
    // The report table of these records, for an export; Fill shows the selection again.
    void FillFor(const QList<int> &selection);
    // An empty table, filled for no records.
    void Clear();
    // The table is filled afresh when next asked whether it is current.
    void Forget();
    // The table shows the selection as it is now.
    bool IsCurrent() const;

private:
    // A change of what the table shows: the tab shown fills afresh at once, a hidden one when it
    // is shown next.
    void Hear();
    // What the table shows of the current record and the selection as they are now.
    QByteArray Shown() const;

    const AppState &state;
    CTable &report;
    Ui_DataTab *ui;
    // What the table showed when last filled (ShownFingerprint); empty while it shows nothing
    // known.
    QByteArray filledFor;
};
