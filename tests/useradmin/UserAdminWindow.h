#pragma once

#include "UserAdminSupport.h"
#include "common/SharedWindow.h"
#include "common/WindowParts.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"
#include "ui_UsersTab.h"
#include "useradmin/UsersTab.h"

#include <QTimer>
#include <memory>

// The main window once its login gate has let somebody in, its logger poll stopped.
inline std::unique_ptr<MainWindow> OpenWindow()
{
    auto window = std::make_unique<MainWindow>();
    PartsOf(*window).mainApp->timer1Sec->stop();
    return window;
}

// A row of a table whose rows share the window of "admin" (opened by the first row), its users
// tab shown: the users are stored anew and read again, and the tab lists them.
inline Ui_UsersTab *StartUsersRow(TableRows &rows, std::unique_ptr<MainWindow> &window,
                                  const QList<UserRecord> &users)
{
    StoreUsers(users);
    if (!rows.LaterRow()) {
        DialogAnswerer login;
        AnswerLogin(login, "admin", "Admin12");
        window = OpenWindow();
        window->Form()->m_tabWidget->setCurrentWidget(PartsOf(*window).usersTab);
    }
    PartsOf(*window).userAdmin->LoadUserFile();
    PartsOf(*window).usersTab->FillUserList();
    return PartsOf(*window).usersTab->Form();
}
