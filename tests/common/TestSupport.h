#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace TestSupport {

// The body of an INI value "@Variant(...)" whose serialized list size QSettings
// takes as it stands, allocating without bound (found by fuzzing the settings store).
inline const QByteArray kDamagedVariant =
    "\\0\\0\\0\\814?\\xe9\\x99\\x99\\x99\\x99\\x99\\x9a\\0\\0\\0\\0\\0\\0\\0\\0?"
    "\\xf3\\x33\\x33\\x33\\x33\\x33\\x33?\\xd9\\x99\\x99\\x99\\x99\\x99\\x9a)";

// Points the settings store and the home folder at a fresh temporary folder
// for the whole run, so no test touches the user's own files.
void IsolateUserFolders();
// Empties group "Settings" of the settings store.
void ClearSettingsStore();
// Writes one key of group "Settings".
void StoreSetting(const QString &key, const QVariant &value);
// The server is unreachable and the update check off.
void StoreOfflineSettings();
QVariant StoredSetting(const QString &key);
bool HasStoredSetting(const QString &key);

} // namespace TestSupport
