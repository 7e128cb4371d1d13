#pragma once

#include "UserAdminSupport.h"
#include "common/WindowParts.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"

#include <QTimer>
#include <memory>

// The main window once its login gate has let somebody in, its logger poll stopped.
inline std::unique_ptr<MainWindow> OpenWindow()
{
    auto window = std::make_unique<MainWindow>();
    PartsOf(*window).mainApp->timer1Sec->stop();
    return window;
}
