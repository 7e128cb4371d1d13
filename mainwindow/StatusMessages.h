#pragma once

#include "tabs/StatusLine.h"

#include <QObject>
#include <QString>
#include <QTimer>

class QMainWindow;

// The messages of the main window's status bar. A message about what happened to the user's
// files stands for at least kFilesSeconds: routine news (a server reply) waits behind it and
// shows when it ends, while a message of the user's own action replaces it.
class StatusMessages : public QObject, public StatusLine
{
public:
    static constexpr int kFilesSeconds = 10;

    // The messages go to the status bar window has when they are shown: its form's, once set up.
    explicit StatusMessages(QMainWindow &window);

    void ShowForAction(const QString &text, int seconds) override;
    void ShowAboutFiles(const QString &text, int seconds);
    void ShowRoutine(const QString &text, int seconds);

    // Milliseconds of a second of display; tests shorten it.
    int secondLength = 1000;

private:
    void Show(const QString &text, int seconds);
    void ShowWaiting();

    QMainWindow &window;
    QTimer standing;
    QString waiting;
    int waitingSeconds = 0;
};
