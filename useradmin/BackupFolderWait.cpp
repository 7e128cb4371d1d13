/*
 * Runs a caller's work on a pool thread behind an application-modal busy box, and spins a local
 * event loop until the thread's future has finished. Cancel, Escape, the box's frame and the
 * parent window's close all end in Stop, which raises the atomic flag the work polls and greys the
 * Cancel button. None of them closes the box, so it stays until the work has returned.
 */
#include "useradmin/BackupFolderWait.h"

#include "dialogs/DialogTitle.h"

#include <QApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QPushButton>
#include <QtConcurrent>

// A range of 0 to 0 makes the bar a busy indicator with no percentage.
BackupFolderWait::BackupFolderWait(QWidget *parent)
    : QProgressDialog(tr("Reading the backup folder..."), tr("Cancel"), 0, 0, parent)
{
    setWindowTitle(DialogTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setMinimumDuration(0);
    // Cancel stops the reading; the box stays until the reading has ended.
    disconnect(this, &QProgressDialog::canceled, this, nullptr);
    connect(this, &QProgressDialog::canceled, this, &BackupFolderWait::Stop);
}

bool BackupFolderWait::Run(QWidget *parent,
                           const std::function<void(const std::atomic_bool &stop)> &work)
{
    BackupFolderWait box(parent);
    QEventLoop waiting;
    QFutureWatcher<void> reading;
    connect(&reading, &QFutureWatcherBase::finished, &waiting, &QEventLoop::quit);
    const std::atomic_bool &stop = box.stop;
    // The thread holds references to work and to the box's flag; both outlive it because
    // waitForFinished below returns only once work has returned.
    reading.setFuture(QtConcurrent::run([&work, &stop] { work(stop); }));
    if (parent != nullptr)
        parent->window()->installEventFilter(&box);
    box.show();
    waiting.exec();
    // The loop also ends when the program quits (or at once when it is quitting already).
    if (!reading.isFinished())
        box.Stop();
    reading.waitForFinished();
    return box.stop;
}

bool BackupFolderWait::Shown()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<BackupFolderWait *>(widget) != nullptr && widget->isVisible())
            return true;
    }
    return false;
}

void BackupFolderWait::Stop()
{
    stop = true;
    QPushButton *cancel = findChild<QPushButton *>();
    if (cancel != nullptr)
        cancel->setEnabled(false);
}

void BackupFolderWait::reject()
{
    Stop();
}

void BackupFolderWait::closeEvent(QCloseEvent *event)
{
    // Ignored, so the frame's close button raises the flag but leaves the box shown.
    event->ignore();
    Stop();
}

// The window closing ends the reading.
bool BackupFolderWait::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close)
        Stop();
    return QProgressDialog::eventFilter(watched, event);
}
