#pragma once

#include "app/SettingsRecord.h"
#include "hub/CMainApp.h"

// Where the rows of a test class share one main window (a window per row would cost most of the
// class's time): before each row, every record is removed as the hub removes an unplugged
// logger's, and the settings are set back to those the rows start from.
inline void StartRowIn(CMainApp &app, const SettingsRecord &start)
{
    while (!app.loggers.isEmpty())
        app.RemoveRecord(0);
    app.settings = start;
}
