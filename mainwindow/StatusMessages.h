#pragma once

#include "tabs/StatusLine.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class QMainWindow;

// The messages of the main window's status bar. A message about what happened to the user's
// files stands for at least kFilesSeconds: routine news (a server reply) waits behind it and
// shows when it ends, while a message of the user's own action shows at once, the news that
// waited coming after it. A notice held for the login stands as long, and one that another
// message replaces before its time comes back once that message has stood its own: none is lost.
class StatusMessages : public QObject, public StatusLine
{
public:
    static constexpr int kFilesSeconds = 10;

    // The messages go to the status bar window has when they are shown: its form's, once set up.
    explicit StatusMessages(QMainWindow &window);

    void ShowForAction(const QString &text, int seconds) override;
    void ShowAboutFiles(const QString &text, int seconds);
    void ShowRoutine(const QString &text, int seconds);
    // A notice that waited for the login: told in the order held, after what stands now.
    void ShowHeld(const QString &text, int seconds);

    // Milliseconds of a second of display; tests shorten it.
    int secondLength = 1000;

private:
    struct Message
    {
        QString text;
        int seconds;
    };

    void Show(const QString &text, int seconds);
    // Shows text for at least kFilesSeconds, nothing shown in its place meanwhile but the
    // user's acts and the files.
    void Stand(const QString &text, int seconds);
    void ShowWaiting();

    QMainWindow &window;
    QTimer standing;
    QString waiting;
    int waitingSeconds = 0;
    // The held notices not yet shown for their whole time, oldest first.
    QList<Message> held;
    // The first held notice stands now.
    bool heldStanding = false;
};
