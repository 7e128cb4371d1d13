// What the application object tells the window: status news, a logger read or removed, a
// logger volume repaired.
#include "mainwindow/MainWindow.h"

#include "app/SettingsBits.h"
#include "hub/CMainApp.h"
#include "ui_MainWindow.h"
#include "useradmin/CUserAdmin.h"

void MainWindow::ConnectHub()
{
    connect(mainApp, &CMainApp::RoutineStatus, this, &MainWindow::ShowRoutineStatus);
    connect(mainApp, &CMainApp::ActionStatus, this, &MainWindow::ShowStatus);
    connect(mainApp, &CMainApp::FileStatus, this, &MainWindow::ShowFileStatus);
    connect(mainApp, &CMainApp::LoggerRead, this, &MainWindow::ShowNewLogger);
    connect(mainApp, &CMainApp::LoggerRemoved, this, &MainWindow::ShowLoggersLeft);
    connect(mainApp, &CMainApp::CalibrationFileArrived, this, &MainWindow::TakeCalibrationFile);
    connect(mainApp, &CMainApp::CoefficientsArrived, this, &MainWindow::TakeCoefficients);
    connect(mainApp, &CMainApp::CertificateDatesArrived, this, &MainWindow::SetCalibrationDates);
    connect(mainApp, &CMainApp::VolumeRepaired, this, &MainWindow::TellVolumeRepaired);
}

// The new logger's password is asked for, and it is shown and its download saved, on the next
// ticks, on that logger whichever is shown then.
void MainWindow::ShowNewLogger(const LoggerRecord &record)
{
    AuditUserAction("Download: " + record.serial);
    SwitchTabForNewLogger();
    quint8 kinds = FollowUps::Refresh | FollowUps::AlarmTimes | FollowUps::AutoSave;
    if (!record.password.isEmpty())
        kinds |= FollowUps::AskPassword;
    followUps.Ask(record, kinds);
}

// Nothing is left to do for the record removed; the window shows what is left.
void MainWindow::ShowLoggersLeft(const RecordKey &removed)
{
    followUps.DropRecord(removed);
    RefreshUi();
    UpdateGraphs();
    UpdateReportTable(mainApp->currentLogger);
}

void MainWindow::TellVolumeRepaired(const QString &root, const QString &message)
{
    constexpr int kRepairedSeconds = 5;
    if (userAdmin->IsLoggedIn())
        AddAudit("Logger volume repaired: " + root);
    ShowFileStatus(message, kRepairedSeconds);
}

void MainWindow::SwitchTabForNewLogger()
{
    const SettingsRecord &settings = mainApp->settings;
    if (!Automation::IsSet(settings.automtion, Automation::SelectTab) || IsCalReportMode() ||
        mainApp->currentTemplateButton != -1 ||
        ProductionOption::IsSet(settings.prodStatus, ProductionOption::StressTestEnable))
        return;
    QWidget *const pages[] = {ui->m_configure, ui->m_graph, ui->m_table};
    if (settings.autoSetTab >= 0 && settings.autoSetTab < 3)
        ui->m_tabWidget->setCurrentWidget(pages[settings.autoSetTab]);
}
