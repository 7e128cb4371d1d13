#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers every modal message box that opens while it lives with one button,
// keeping the texts that were shown.
class MessageBoxAnswerer : public QObject
{
    Q_OBJECT

public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton button) : answer(button)
    {
        connect(&poll, &QTimer::timeout, this, &MessageBoxAnswerer::Answer);
        poll.start(10);
    }

    QMessageBox::StandardButton answer;
    QStringList texts;

private slots:
    void Answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        texts.append(box->text());
        box->button(answer) ? box->button(answer)->click() : box->reject();
    }

private:
    QTimer poll;
};
