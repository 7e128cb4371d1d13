/*
 * Builds the line shown when a start cannot take its lock file, writes that line to standard
 * error, and tells whether the platform can show it in a window.
 */
#include "hub/SecondInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

QString AlreadyRunningText()
{
    return QCoreApplication::translate("SecondInstance", "Talverin Manager is already running.");
}

QString LockRefusalText(QLockFile::LockError error, const QString &lockPath)
{
    const QString path = QDir::toNativeSeparators(lockPath);
    // A lock held elsewhere means another run is active; a permission error and any other error
    // name the lock file's path.
    switch (error) {
    case QLockFile::LockFailedError:
        return AlreadyRunningText();
    case QLockFile::PermissionError:
        return QCoreApplication::translate(
                   "SecondInstance", "Talverin Manager cannot start: its lock file %1 cannot be "
                                     "created, as its folder may not be written to.")
            .arg(path);
    default:
        return QCoreApplication::translate(
                   "SecondInstance",
                   "Talverin Manager cannot start: its lock file %1 cannot be created or written. "
                   "Check that the disk is not full and that its folder exists.")
            .arg(path);
    }
}

void ReportLockRefusal(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    // Flushed so that the line is out even if the process ends at once.
    std::fflush(stderr);
}

bool HasScreen()
{
    const QString platform = QGuiApplication::platformName();
    // Any platform other than these two windowless ones counts as having a screen.
    return platform != "offscreen" && platform != "minimal";
}
