#pragma once

// The pages of the window's tabs that are classes of their own, and their widgets the tests
// drive, found by their object names or through the window. Include "ui_MainWindow.h" (and
// "ui_GraphTab.h" for GraphOf, "ui_TemplateTab.h" for TemplateOf) in the test source too: the
// form headers are made for the sources that name them.

#include "common/WindowParts.h"
#include "mainwindow/MainWindow.h"
#include "production/TemplateTab.h"
#include "ui_MainWindow.h"
#include "views/GraphTab.h"

#include <QTabBar>
#include <QTableWidget>
#include <QTest>

// The Data tab, a page of the window's tab widget, and its report table.
inline QWidget *DataPageOf(const Ui_MainWindow *ui)
{
    return ui->m_tabWidget->findChild<QWidget *>("m_table");
}

inline QTableWidget *DataTableOf(const Ui_MainWindow *ui)
{
    return ui->m_tabWidget->findChild<QTableWidget *>("m_tableWidgetTable");
}

// The text right of the row labelled label in the report table, in the first logger's column.
inline QString ShownValue(const QTableWidget &table, const QString &label)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        const QTableWidgetItem *item = table.item(row, 0);
        if (item != nullptr && item->text() == label && table.item(row, 3) != nullptr)
            return table.item(row, 3)->text().trimmed();
    }
    return QString("<no %1>").arg(label);
}

// The tab of page clicked in the window's tab bar.
inline void ClickWindowTab(Ui_MainWindow *ui, QWidget *page)
{
    QTabBar *bar = ui->m_tabWidget->tabBar();
    const int index = ui->m_tabWidget->indexOf(page);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

// The Graph tab, a page of the window's tab widget, and its form.
inline QWidget *GraphPageOf(const Ui_MainWindow *ui)
{
    return ui->m_tabWidget->findChild<QWidget *>("m_graph");
}

inline Ui_GraphTab *GraphOf(const Ui_MainWindow *ui)
{
    return PartsOf(*qobject_cast<MainWindow *>(ui->m_tabWidget->window())).graphTab->Form();
}

// The Template tab, a page of the window's tabs while the preferences offer it, and its form.
inline QWidget *TemplatePageOf(const Ui_MainWindow *ui)
{
    return PartsOf(*qobject_cast<MainWindow *>(ui->m_tabWidget->window())).templateTab;
}

inline Ui_TemplateTab *TemplateOf(const Ui_MainWindow *ui)
{
    return PartsOf(*qobject_cast<MainWindow *>(ui->m_tabWidget->window())).templateTab->Form();
}

// The table of cases of the main tab a logger newly listed (read by the poll or opened from its
// file) switches to: the columns automtion, autoSetTab, templateButton and prodStatus, and the
// object name of the page shown then, from the configuration page.
inline void AddNewLoggerTabRows()
{
    QTest::addColumn<int>("automtion");
    QTest::addColumn<int>("autoSetTab");
    QTest::addColumn<int>("templateButton");
    QTest::addColumn<int>("prodStatus");
    QTest::addColumn<QString>("page");
    QTest::newRow("graph") << 1 << 1 << -1 << 0 << "m_graph";
    QTest::newRow("table") << 3 << 2 << -1 << 0 << "m_table";
    QTest::newRow("other value") << 1 << 5 << -1 << 0 << "m_configure";
    QTest::newRow("switch off") << 0 << 2 << -1 << 0 << "m_configure";
    QTest::newRow("template button") << 1 << 2 << 4 << 0 << "m_configure";
    QTest::newRow("production") << 1 << 2 << -1 << 1 << "m_configure";
}
