#pragma once

#include <QString>

// The line a start shows while the program is already running on the same settings store.
QString AlreadyRunningText();
// Writes that line to standard error and, with a screen that can show one, in a message box.
void ReportAlreadyRunning(bool withMessageBox);
// Whether the platform shows windows to a user (not a headless start).
bool HasScreen();
