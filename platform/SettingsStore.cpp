#include "SettingsStore.h"

std::unique_ptr<QSettings> SettingsStore::Open()
{
    auto store = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             "Talverin", "Talverin Manager");
    store->beginGroup("Settings");
    return store;
}
