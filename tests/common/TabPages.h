#pragma once

// The pages of the window's tabs that are classes of their own, and their widgets the tests
// drive, found by their object names. Include "ui_MainWindow.h" in the test source too: the form
// headers are made for the sources that name them.

#include "ui_MainWindow.h"

#include <QTableWidget>

// The Data tab, a page of the window's tab widget, and its report table.
inline QWidget *DataPageOf(const Ui_MainWindow *ui)
{
    return ui->m_tabWidget->findChild<QWidget *>("m_table");
}

inline QTableWidget *DataTableOf(const Ui_MainWindow *ui)
{
    return ui->m_tabWidget->findChild<QTableWidget *>("m_tableWidgetTable");
}
