#pragma once

#include <QSettings>
#include <memory>

// The application's native settings store, opened on group "Settings".
class SettingsStore
{
public:
    static std::unique_ptr<QSettings> Open();
};
