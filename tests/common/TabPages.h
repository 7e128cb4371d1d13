#pragma once

// The pages of the window's tabs that are classes of their own, and their widgets the tests
// drive, found by their object names or through the window. Include "ui_MainWindow.h" (and
// "ui_GraphTab.h" for GraphOf, "ui_TemplateTab.h" for TemplateOf) in the test source too: the
// form headers are made for the sources that name them.

#include "mainwindow/MainWindow.h"
#include "production/TemplateTab.h"
#include "ui_MainWindow.h"
#include "views/GraphTab.h"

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

// The Graph tab, a page of the window's tab widget, and its form.
inline QWidget *GraphPageOf(const Ui_MainWindow *ui)
{
    return ui->m_tabWidget->findChild<QWidget *>("m_graph");
}

inline Ui_GraphTab *GraphOf(const Ui_MainWindow *ui)
{
    return qobject_cast<MainWindow *>(ui->m_tabWidget->window())->graphTab->Form();
}

// The Template tab, a page of the window's tabs while the preferences offer it, and its form.
inline QWidget *TemplatePageOf(const Ui_MainWindow *ui)
{
    return qobject_cast<MainWindow *>(ui->m_tabWidget->window())->templateTab;
}

inline Ui_TemplateTab *TemplateOf(const Ui_MainWindow *ui)
{
    return qobject_cast<MainWindow *>(ui->m_tabWidget->window())->templateTab->Form();
}
