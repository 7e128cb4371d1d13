/*
 * Creates the window's application object once, on first call, with both timers stopped so that no
 * timed work runs between inputs.
 */
#include "fuzz/FuzzWindow.h"

#include "fuzz/FuzzSupport.h"

#include <QTimer>

CMainApp &FuzzApp()
{
    static CMainApp *app = [] {
        auto *app = new CMainApp(nullptr, FuzzSupport::Get().users);
        app->timer->stop();
        app->timer1Sec->stop();
        app->settings.mktActivationEvergy = FuzzSupport::kActivationEnergy;
        return app;
    }();
    return *app;
}
