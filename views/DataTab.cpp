/*
 * Keeps the Data tab's report table in step with the record choice and record news. A change heard
 * while the tab is visible in its window refills the table at once. Otherwise the table is marked
 * stale, and the next show event refills it.
 */
#include "views/DataTab.h"

#include "app/AppState.h"
#include "ui_DataTab.h"
#include "views/CTable.h"

DataTab::DataTab(AppState *appState, CTable &report, TabWindow &routes, QWidget *parent)
    : TabBase(routes, parent), state(*appState), report(report), ui(new Ui_DataTab)
{
    ui->setupUi(this);
    const RecordChoice &choice = state.choice;
    connect(&choice, &RecordChoice::CurrentChanged, this, &DataTab::Hear);
    connect(&choice, &RecordChoice::SelectionChanged, this, &DataTab::Hear);
    // A rekeyed record matters only when its new key is the current one or among the selected
    // ones.
    connect(&choice, &RecordChoice::Rekeyed, this, [this](const RecordKey &, const RecordKey &to) {
        if (to == state.choice.Current() || state.choice.Selected().contains(to))
            Hear();
    });
    connect(&state.news, &RecordNews::Edited, this, [this](const RecordKey &key) {
        if (key == state.choice.Current() || state.choice.Selected().contains(key))
            Hear();
    });
    connect(&state.news, &RecordNews::ListChanged, this, &DataTab::Hear);
    connect(&state.news, &RecordNews::SettingsEdited, this, &DataTab::Hear);
}

DataTab::~DataTab()
{
    delete ui;
}

const QList<DataRow> &DataTab::FilledRows()
{
    Fill();
    return report.dataRows;
}

void DataTab::Fill()
{
    FillFor(state.SelectedIndexes());
    // FillFor marks the table stale, since its records need not be the selection; only Fill, which
    // shows the selection, clears the mark.
    stale = false;
}

void DataTab::FillFor(const QList<int> &selection)
{
    report.FillHeader(ui->m_tableWidgetTable, selection);
    report.FillReport(ui->m_tableWidgetTable, selection);
    stale = true;
}

void DataTab::Clear()
{
    QTableWidget *table = ui->m_tableWidgetTable;
    table->clear();
    table->setColumnCount(0);
    table->setRowCount(0);
    Forget();
}

void DataTab::Forget()
{
    stale = true;
}

void DataTab::Hear()
{
    if (isVisibleTo(window()))
        Fill();
    else
        Forget();
}

bool DataTab::event(QEvent *event)
{
    const bool handled = TabBase::event(event);
    // The base class handles the event first; a stale table is then refilled on either show event.
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::Show) && stale)
        Fill();
    return handled;
}
