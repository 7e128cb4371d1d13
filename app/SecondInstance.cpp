/*
 * Tells the user the program is already running, on standard error and optionally in a message
 * box, and tells whether the platform shows windows at all.
 */
#include "app/SecondInstance.h"

#include "dialogs/DialogTitle.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

QString AlreadyRunningText()
{
    return QCoreApplication::translate("SecondInstance", "Talverin Manager is already running.");
}

void ReportAlreadyRunning(bool withMessageBox)
{
    const QString text = AlreadyRunningText();
    // Flushed at once, so the line appears before a modal box blocks.
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
    if (withMessageBox)
        QMessageBox::warning(nullptr, DialogTitle(), text);
}

bool HasScreen()
{
    const QString platform = QGuiApplication::platformName();
    // The offscreen and minimal platforms show no windows; any other counts as a screen.
    return platform != "offscreen" && platform != "minimal";
}
