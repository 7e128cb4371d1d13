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
    // it holds the enciphered server password and the template password's hash. A store that
    // is no regular file is set aside first, and its damaged serialised values removed.
    static std::unique_ptr<QSettings> Open();
    // The values of group "Settings" as QSettings decodes them, read without writing
    // anything; damaged gets the keys of serialised values that QSettings must never decode
    // (see SettingsText), which are left out. Nothing when the store is no regular file of a
    // store's size, cannot be parsed, or a damaged value made the decoding run out of memory.
    static std::optional<QVariantMap> Read(QStringList *damaged = nullptr);
    // Moves the store's file aside as "<file>.damaged" (replacing an older one), readable
    // by its owner only; that path, empty when the file could not be moved.
    static QString SetAside();
};
