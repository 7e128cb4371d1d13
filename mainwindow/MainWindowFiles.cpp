// What the window keeps of the acts on the files of records, which OpenActs does: the command
// line's file, files dropped on the window, Close All of the logout, and the configuration
// tab's stop fitted after a new record.
#include "mainwindow/MainWindow.h"

#include "files/OpenActs.h"

void MainWindow::OpenCommandLineFile(const QString &path)
{
    openActs->OpenCommandLineFile(path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    openActs->DragEntered(event);
}

void MainWindow::dropEvent(QDropEvent *event)
{
    openActs->Dropped(event);
}

void MainWindow::CloseAllFiles()
{
    openActs->CloseAllFiles();
}

void MainWindow::FitStopToMemoryLater()
{
    flagConfMax = 1;
}
