#pragma once

#include <QString>
#include <QVariant>

namespace TestSupport {

// Points the settings store and the home folder at a fresh temporary folder
// for the whole run, so no test touches the user's own files.
void IsolateUserFolders();
// Empties group "Settings" of the settings store.
void ClearSettingsStore();
// Writes one key of group "Settings".
void StoreSetting(const QString &key, const QVariant &value);
QVariant StoredSetting(const QString &key);
bool HasStoredSetting(const QString &key);

} // namespace TestSupport
