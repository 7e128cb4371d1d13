#pragma once

#include <QProgressBar>

// The progress bar of the main window's status bar, which also carries the text of the step in
// hand: it asks for the width of its text, and takes what the status bar leaves where that is
// less; a text wider than the bar is cut with an ellipsis and shown whole in the bar's tool tip.
class StatusProgress : public QProgressBar
{
public:
    explicit StatusProgress(QWidget *parent);

    // The bar's text (its format), whole in its tool tip.
    void ShowText(const QString &text);

    QString text() const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // Room around the text, in pixels.
    int Padding() const;
};
