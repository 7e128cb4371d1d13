#pragma once

#include "common/TestSupport.h"

#include "app/UserStore.h"
#include "hub/CMainApp.h"

#include <QTimer>
#include <memory>

// A fresh application object on an empty settings store, its logger poll stopped, with the
// user store given, which outlives it.
inline std::unique_ptr<CMainApp> FreshApp(UserStore &users)
{
    TestSupport::ClearSettingsStore();
    TestSupport::StoreSetting("flagAutoUpgradeDisable", true);
    auto app = std::make_unique<CMainApp>(nullptr, &users);
    app->timer1Sec->stop();
    return app;
}
