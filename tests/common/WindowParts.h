#pragma once

#include "mainwindow/MainWindow.h"
#include "mainwindow/StatusProgress.h"
#include "useradmin/AuditTrail.h"

// The tests' one way into the main window's parts, which the window keeps to itself:
// window.openActs reaches the part the window built and wired. The fields refer to the
// window's own, so a test that sets a flag sets the window's.
class WindowParts
{
public:
    explicit WindowParts(MainWindow &window)
        : mainApp(window.mainApp), userAdmin(window.userAdmin), usersTab(window.usersTab),
          auditTrail(window.auditTrail), userFolderBackup(window.userFolderBackup),
          productionTab(window.productionTab), calibrationTab(window.calibrationTab),
          configTab(window.configTab), configureRun(window.configureRun),
          calibrationActs(window.calibrationActs), production(window.production),
          debugTab(window.debugTab), saveActs(window.saveActs), graphTab(window.graphTab),
          templateTab(window.templateTab), openActs(window.openActs),
          statusMessages(window.statusMessages), followUps(window.followUps),
          flagConfMax(window.flagConfMax), flagUpdating(window.flagUpdating),
          flagKeepTree(window.flagKeepTree), progressBar(window.progressBar)
    {
    }

    CMainApp *const &mainApp;
    CUserAdmin *const &userAdmin;
    UsersTab *const &usersTab;
    AuditTrail *const &auditTrail;
    UserFolderBackup *const &userFolderBackup;
    ProductionTab *const &productionTab;
    CalibrationTab *const &calibrationTab;
    ConfigTab *const &configTab;
    ConfigureRun *const &configureRun;
    CalibrationActs *const &calibrationActs;
    CProduction *const &production;
    DebugTab *const &debugTab;
    SaveActs *const &saveActs;
    GraphTab *const &graphTab;
    TemplateTab *const &templateTab;
    OpenActs *const &openActs;
    StatusMessages *const &statusMessages;
    FollowUps &followUps;
    quint8 &flagConfMax;
    quint8 &flagUpdating;
    quint8 &flagKeepTree;
    StatusProgress *const &progressBar;
};

inline WindowParts PartsOf(MainWindow &window)
{
    return WindowParts(window);
}
