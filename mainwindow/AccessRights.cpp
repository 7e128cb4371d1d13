#include "mainwindow/AccessRights.h"

#include "ui_MainWindow.h"

#include <QRegularExpression>

void ApplyAccessRights(Ui_MainWindow *ui, const AccessRights &rights)
{
    if (!rights.loggedIn)
        return;
    // Programming and templates keep what the logger's state and password allow; rights only
    // take them away.
    for (QAction *action :
         {ui->m_actionCloseCurrentFile, ui->m_actionCloseAllFiles, ui->m_actionOpen})
        action->setEnabled(rights.MayOpen());
    for (QAction *action :
         {ui->m_actionSaveTextFile, ui->m_actionSaveExcelFile, ui->m_actionSavePdfFile})
        action->setEnabled(rights.MayExport());
    // Selecting a template button starts a production that configures loggers.
    const QList<QPushButton *> templateButtons = ui->m_tabTemplate->findChildren<QPushButton *>(
        QRegularExpression("^m_pushButtonTemplate_\\d+$"));
    for (QPushButton *button : templateButtons)
        button->setEnabled(rights.MayConfigure());
    if (!rights.MayConfigure()) {
        ui->m_actionProgramLogger->setEnabled(false);
        ui->m_pushButtonConfigureLogger->setEnabled(false);
        ui->m_actionLoadTemplate->setEnabled(false);
    }
    if (!rights.MaySave()) {
        ui->m_actionSave->setEnabled(false);
        ui->m_actionSave_As->setEnabled(false);
    }
    ui->m_actionPreferences->setEnabled(rights.MayChangePreferences());
}
