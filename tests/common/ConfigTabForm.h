#pragma once

// Include "ui_ConfigForm.h" and "ui_MainWindow.h" in the test source too: the form headers are
// made for the sources that name them.

#include "common/WindowParts.h"
#include "configtab/ConfigTab.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

class Ui_ConfigForm;

// The configuration tab's form of the window whose main form is ui.
inline Ui_ConfigForm *ConfigOf(const Ui_MainWindow *ui)
{
    return PartsOf(*qobject_cast<MainWindow *>(ui->m_tabWidget->window())).configTab->Form();
}

// The configuration tab itself, a page of the window's tab widget.
inline QWidget *ConfigPageOf(const Ui_MainWindow *ui)
{
    return ui->m_tabWidget->findChild<QWidget *>("m_configure");
}
