#pragma once

class QString;
struct RecordKey;

// The progress bar of the window's status line, where a run on a logger tells how far it got:
// its value, coloured by the stage, and the text of the step in hand.
class ProgressLine
{
public:
    // The bar empty and plain, with no count running, the events let through.
    virtual void ResetProgress() = 0;
    // The bar at value, red under way and green at 100; a countdown other than 0 (seconds) is
    // the count after which the bar completes, and 0 keeps the count running. The events are let
    // through.
    virtual void SetProgress(int value, int countdown) = 0;
    // The bar's text; the bar takes its width.
    virtual void SetProgressText(const QString &text) = 0;
    // A run that failed: the bar red at its value (kept from 1 to 99), its count stopped, with
    // text. No event comes through.
    virtual void ShowFailure(const QString &text) = 0;
    // The logger the bar tells of from now on: the window empties the bar when it goes.
    virtual void TellOf(const RecordKey &logger) = 0;
    virtual int ProgressValue() const = 0;

protected:
    ~ProgressLine() = default;
};
