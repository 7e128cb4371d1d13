#pragma once

#include <QStatusBar>

// The main window's status bar: a message that does not fit beside the permanent widgets is cut
// with an ellipsis (FittedLine) and shown whole in the bar's tool tip. currentMessage() and
// messageChanged() keep the whole message.
class NoticeBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit NoticeBar(QWidget *parent = nullptr);

    // The message as the bar draws it.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the message is drawn: from the left edge to the first permanent widget shown (while a
    // message shows, QStatusBar hides every other widget) or the size grip.
    QRect MessageRect() const;
};
