#include "mainwindow/StatusMessages.h"

#include <QMainWindow>
#include <QStatusBar>

StatusMessages::StatusMessages(QMainWindow &window) : QObject(&window), window(window)
{
    standing.setSingleShot(true);
    connect(&standing, &QTimer::timeout, this, &StatusMessages::ShowWaiting);
}

// The held notices and the routine news that waited come back after the action's message.
void StatusMessages::ShowForAction(const QString &text, int seconds)
{
    standing.stop();
    heldStanding = false;
    Show(text, seconds);
    if (!held.isEmpty() || !waiting.isEmpty())
        standing.start(seconds * secondLength);
}

void StatusMessages::ShowAboutFiles(const QString &text, int seconds)
{
    heldStanding = false;
    Stand(text, seconds);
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

void StatusMessages::ShowHeld(const QString &text, int seconds)
{
    held.append({text, seconds});
    if (!standing.isActive())
        ShowWaiting();
}

void StatusMessages::Show(const QString &text, int seconds)
{
    window.statusBar()->showMessage(text, seconds * secondLength);
}

void StatusMessages::Stand(const QString &text, int seconds)
{
    const int shown = qMax(seconds, kFilesSeconds);
    Show(text, shown);
    standing.start(shown * secondLength);
}

// A held notice that stood its whole time is told; the next one stands, else the latest routine
// news shows.
void StatusMessages::ShowWaiting()
{
    if (heldStanding)
        held.removeFirst();
    heldStanding = !held.isEmpty();
    if (heldStanding)
        return Stand(held.first().text, held.first().seconds);
    if (waiting.isEmpty())
        return;
    Show(waiting, waitingSeconds);
    waiting.clear();
}
