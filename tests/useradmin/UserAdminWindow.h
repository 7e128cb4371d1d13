#pragma once

#include "common/DialogAnswerer.h"
#include "common/TestSupport.h"

#include "app/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "useradmin/CUserAdminPass.h"

#include <QLineEdit>
#include <QTimer>
#include <memory>

// The store of a window with user administration on, saving into home.
inline void StoreUserAdminSettings(const QString &home)
{
    TestSupport::StoreSetting("serverUrl", "http://127.0.0.1:9");
    TestSupport::StoreSetting("flagAutoUpgradeDisable", true);
    TestSupport::StoreSetting("appVersion", "1.20.10");
    TestSupport::StoreSetting("modeUAEnable", 1);
    TestSupport::StoreSetting("HomePath", home);
}

// The next login dialog gets this name and password.
inline void AnswerLogin(DialogAnswerer &answerer, const QString &name, const QString &password)
{
    answerer.Next<CUserAdminPass>([name, password](CUserAdminPass *dialog) {
        dialog->findChild<QLineEdit *>("m_lineEditUserName")->setText(name);
        dialog->findChild<QLineEdit *>("m_lineEditPassword")->setText(password);
        dialog->accept();
    });
}

// The main window once its login gate has let somebody in, its logger poll stopped.
inline std::unique_ptr<MainWindow> OpenWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->mainApp->timer1Sec->stop();
    return window;
}
