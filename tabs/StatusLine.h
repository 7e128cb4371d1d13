#pragma once

class QString;

// The window's status line, where the user's own act tells what came of it.
class StatusLine
{
public:
    // The message replaces whatever stands there, for seconds.
    virtual void ShowForAction(const QString &text, int seconds) = 0;

protected:
    ~StatusLine() = default;
};
