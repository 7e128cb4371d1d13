#pragma once

#include "loggers/RecordKey.h"
#include "tabs/ProgressLine.h"

#include <QProgressBar>

// The progress bar of the main window's status bar, which also carries the text of the step in
// hand: it asks for the width of its text, and takes what the status bar leaves where that is
// less; a text wider than the bar is cut with an ellipsis and shown whole in the bar's tool tip.
// A countdown, counted down by the window's second timer, says when a run's bar completes.
class StatusProgress : public QProgressBar, public ProgressLine
{
public:
    explicit StatusProgress(QWidget *parent);

    void ResetProgress() override;
    void SetProgress(int value, int countdown) override;
    // The bar's text (its format), whole in its tool tip.
    void SetProgressText(const QString &text) override;
    void ShowFailure(const QString &text) override;
    void TellOf(const RecordKey &key) override { logger = key; }
    // What the bar tells stays, whatever logger leaves or the window shows, until the bar is
    // set again (ResetProgress, SetProgress).
    void KeepShown() { kept = true; }
    bool KeptShown() const { return kept; }
    const RecordKey &Logger() const { return logger; }
    int ProgressValue() const override { return value(); }
    // One second counted down; true when the count has just ended.
    bool CountDown() { return countdown != 0 && --countdown == 0; }
    int Countdown() const { return countdown; }

    QString text() const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // The bar at value, coloured by it.
    void ShowValue(int value);
    // Room around the text, in pixels.
    int Padding() const;

    int countdown = 0;
    RecordKey logger;
    bool kept = false;
};
