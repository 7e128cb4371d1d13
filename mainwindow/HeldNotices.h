#pragma once

#include <QList>
#include <functional>

// What the hub tells the window while nobody may read it (user administration on, nobody logged
// in: the window is hidden behind the login) waits for the next login and is told then, in the
// order it came. Only the latest kMostHeld wait.
class HeldNotices
{
public:
    static constexpr int kMostHeld = 32;

    // Whether somebody reads the window now.
    std::function<bool()> read;

    // Tells the notice now, or keeps it for Release, which tells it as released says (as notice
    // when none is given).
    void Tell(const std::function<void()> &notice, const std::function<void()> &released = {})
    {
        if (!read || read())
            return notice();
        held.append(released ? released : notice);
        if (held.size() > kMostHeld)
            held.removeFirst();
    }
    // Tells what waited, once somebody reads the window.
    void Release()
    {
        while (!held.isEmpty() && (!read || read()))
            held.takeFirst()();
    }

private:
    QList<std::function<void()>> held;
};
