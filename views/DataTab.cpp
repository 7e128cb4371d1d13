#include "views/DataTab.h"

#include "hub/CMainApp.h"
#include "ui_DataTab.h"
#include "views/CTable.h"

DataTab::DataTab(CMainApp *hub, CTable &report, TabWindow &routes, QWidget *parent)
    : TabBase(hub, routes, parent), report(report), ui(new Ui_DataTab)
{
    ui->setupUi(this);
}

DataTab::~DataTab()
{
    delete ui;
}

void DataTab::Fill()
{
    FillFor(mainApp->SelectedIndexes());
    const LoggerRecord *record = mainApp->CurrentRecord();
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
    const LoggerRecord *record = mainApp->CurrentRecord();
    return record != nullptr && filledLogger == record->generation &&
           quint32(filledCount) == record->recordCount && filledRecords == SelectedGenerations();
}

QList<quint64> DataTab::SelectedGenerations() const
{
    QList<quint64> generations;
    for (int index : mainApp->SelectedIndexes())
        generations << mainApp->loggers.at(index).generation;
    return generations;
}
