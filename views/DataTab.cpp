#include "views/DataTab.h"

#include "app/AppState.h"
#include "ui_DataTab.h"
#include "views/CTable.h"

DataTab::DataTab(AppState *appState, CTable &report, TabWindow &routes, QWidget *parent)
    : TabBase(nullptr, routes, parent), state(*appState), report(report), ui(new Ui_DataTab)
{
    ui->setupUi(this);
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
    const LoggerRecord *record = state.CurrentRecord();
    filledLogger = record != nullptr ? record->generation : 0;
    filledCount = record != nullptr ? record->recordCount : -1;
    filledRecords = SelectedGenerations();
}

void DataTab::FillFor(const QList<int> &selection)
{
    report.FillHeader(ui->m_tableWidgetTable, selection);
    report.FillReport(ui->m_tableWidgetTable, selection);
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
    filledLogger = 0;
    filledCount = -1;
    filledRecords.clear();
}

bool DataTab::IsCurrent() const
{
    const LoggerRecord *record = state.CurrentRecord();
    return record != nullptr && filledLogger == record->generation &&
           quint32(filledCount) == record->recordCount && filledRecords == SelectedGenerations();
}

QList<quint64> DataTab::SelectedGenerations() const
{
    QList<quint64> generations;
    for (int index : state.SelectedIndexes())
        generations << state.loggers.at(index).generation;
    return generations;
}
