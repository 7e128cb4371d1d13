/*
 * Gives the tests a private home and config folder and lets them read and write group "Settings"
 * of the settings store directly. Every accessor goes through OpenStore, which first has
 * SettingsStore::Write rewrite the store with an empty map, then opens the file on group
 * "Settings"; each call makes a fresh QSettings, whose changes are written out when it is
 * destroyed.
 */
#include "TestSupport.h"

#include "platform/QtDialogState.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QTemporaryDir>

namespace TestSupport {

void IsolateUserFolders()
{
    // Static, so the folder outlives every test class and goes only at process exit.
    static QTemporaryDir folder;
    const QString config = folder.filePath("config");
    const QString home = folder.filePath("home");
    QDir().mkpath(config);
    QDir().mkpath(home);
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("HOME", home.toLocal8Bit());
    QtDialogState::KeepInProgramFolder();
}

std::unique_ptr<QSettings> OpenStore()
{
    if (!SettingsStore::Write(QVariantMap()))
        return nullptr;
    auto store = std::make_unique<QSettings>(SettingsStore::FileName(), QSettings::NativeFormat);
    store->beginGroup("Settings");
    return store;
}

void ClearSettingsStore()
{
    auto store = OpenStore();
    // An empty key inside a group removes every key of that group.
    store->remove("");
}

void StoreSetting(const QString &key, const QVariant &value)
{
    OpenStore()->setValue(key, value);
}

void StoreOfflineSettings()
{
    StoreSetting("serverUrl", "http://127.0.0.1:9");
    StoreSetting("flagAutoUpgradeDisable", true);
}

QVariant StoredSetting(const QString &key)
{
    return OpenStore()->value(key);
}

bool HasStoredSetting(const QString &key)
{
    return OpenStore()->contains(key);
}

} // namespace TestSupport
