#include "mainwindow/StatusMessages.h"

#include <QMainWindow>
#include <QStatusBar>

StatusMessages::StatusMessages(QMainWindow &window) : QObject(&window), window(window)
{
    standing.setSingleShot(true);
    connect(&standing, &QTimer::timeout, this, &StatusMessages::ShowWaiting);
}

void StatusMessages::ShowForAction(const QString &text, int seconds)
{
    standing.stop();
    waiting.clear();
    Show(text, seconds);
}

void StatusMessages::ShowAboutFiles(const QString &text, int seconds)
{
    const int shown = qMax(seconds, kFilesSeconds);
    Show(text, shown);
    standing.start(shown * secondLength);
}

void StatusMessages::ShowRoutine(const QString &text, int seconds)
{
    if (standing.isActive()) {
        waiting = text;
        waitingSeconds = seconds;
        return;
    }
    Show(text, seconds);
}

void StatusMessages::Show(const QString &text, int seconds)
{
    window.statusBar()->showMessage(text, seconds * secondLength);
}

void StatusMessages::ShowWaiting()
{
    if (waiting.isEmpty())
        return;
    Show(waiting, waitingSeconds);
    waiting.clear();
}
