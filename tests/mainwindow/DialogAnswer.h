#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

// Answers the next modal dialog: once it is shown, answer fills its fields and closes it.
// The caller opens the dialog afterwards and, when that call returns, checks it has closed.
class DialogAnswer
{
public:
    explicit DialogAnswer(std::function<void(QWidget *)> answer) : poll(new QTimer)
    {
        QObject::connect(poll.get(), &QTimer::timeout, [this, answer]() {
            QWidget *dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || answered)
                return;
            answered = true;
            poll->stop();
            answer(dialog);
        });
        poll->start(5);
    }

    bool answered = false;

private:
    std::unique_ptr<QTimer> poll;
};
