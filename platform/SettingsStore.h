#pragma once

#include <QSettings>
#include <QVariantMap>
#include <memory>
#include <optional>

// The application's native settings store, group "Settings".
class SettingsStore
{
public:
    // The path of the store's file.
    static QString FileName();
    // The store opened on group "Settings" for writing. Its file is kept owner-only:
    // it holds the enciphered server password and the template password's hash.
    static std::unique_ptr<QSettings> Open();
    // The values of group "Settings" as QSettings decodes them, read without writing
    // anything. A damaged serialized value can make the decoding run out of memory:
    // nothing is returned then.
    static std::optional<QVariantMap> Read();
    // Moves the store's file aside as "<file>.damaged" (replacing an older one), readable
    // by its owner only; that path, empty when the file could not be moved.
    static QString SetAside();
};
