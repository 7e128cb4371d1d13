#include "hub/SecondInstance.h"

#include "dialogs/DialogTitle.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

QString AlreadyRunningText()
{
    return QCoreApplication::translate("SecondInstance", "Talverin Manager is already running.");
}

QString LockRefusalText(QLockFile::LockError error, const QString &lockPath)
{
    const QString path = QDir::toNativeSeparators(lockPath);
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

void ReportLockRefusal(const QString &text, bool withMessageBox)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
    if (withMessageBox)
        QMessageBox::warning(nullptr, DialogTitle(), text);
}

bool HasScreen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}
