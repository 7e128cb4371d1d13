#pragma once

#include "common/TestSupport.h"

#include "hub/CMainApp.h"

#include <QTimer>
#include <memory>

// A fresh application object on an empty settings store, its logger poll stopped.
inline std::unique_ptr<CMainApp> FreshApp()
{
    TestSupport::ClearSettingsStore();
    TestSupport::StoreSetting("flagAutoUpgradeDisable", true);
    auto app = std::make_unique<CMainApp>(nullptr);
    app->timer1Sec->stop();
    return app;
}
