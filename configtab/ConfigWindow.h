#pragma once

// What the configuration tab asks of its window beyond the routes of every tab.
class ConfigWindow
{
public:
    // Whether the window is filling the tab: what it puts there is no user edit.
    virtual bool FillingConfigTab() const = 0;

protected:
    ~ConfigWindow() = default;
};
