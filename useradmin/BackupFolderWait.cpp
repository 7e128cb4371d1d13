#include "useradmin/BackupFolderWait.h"

#include "dialogs/DialogTitle.h"

#include <QApplication>

BackupFolderWait::BackupFolderWait(QWidget *parent)
    : QProgressDialog(tr("Reading the backup folder..."), QString(), 0, 0, parent)
{
    setWindowTitle(DialogTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setMinimumDuration(0);
}

bool BackupFolderWait::Shown()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<BackupFolderWait *>(widget) != nullptr && widget->isVisible())
            return true;
    }
    return false;
}

// The reading ends by itself, bounded by what the folder holds: neither Escape nor the window's
// frame closes the box before.
void BackupFolderWait::reject() {}

void BackupFolderWait::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
