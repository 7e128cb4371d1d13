#pragma once

#include <QLockFile>
#include <QString>

// The line a start shows while the program is already running on the same settings store.
QString AlreadyRunningText();
// The line a start shows when it cannot take the lock: another run holds it, or the lock file
// cannot be made (what failed, with its path).
QString LockRefusalText(QLockFile::LockError error, const QString &lockPath);
// Writes that line to standard error; with a screen, the window tells it in a box as well
// (MainWindow::TellStartRefused).
void ReportLockRefusal(const QString &text);
// Whether the platform shows windows to a user (not a headless start).
bool HasScreen();
