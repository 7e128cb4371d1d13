#pragma once

#include "tabs/TabBase.h"

class AppState;
class CTable;
struct DataRow;
class Ui_DataTab;

// The Data tab: the report table of the selected loggers. It hears what changes them (the record
// choice, the news of the records and the settings) and is filled afresh at once while it is
// shown; hidden, it is filled when the window shows it next.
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

protected:
    // A table that heard a change while hidden is filled as it is shown (its page chosen, or the
    // window shown), for the selection as it is then: none, once the records it showed have gone.
    bool event(QEvent *event) override;

private:
    // A change of what the table shows: the tab shown fills afresh at once, a hidden one when it
    // is shown next.
    void Hear();

    const AppState &state;
    CTable &report;
    Ui_DataTab *ui;
    // A change was heard, or the table filled for other records, since it last showed the
    // selection.
    bool stale = true;
};
