#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <new>

namespace {

std::unique_ptr<QSettings> NewStore()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Talverin",
                                       "Talverin Manager");
}

// Creates the file empty before anything is written to it, so that its content
// is never readable by others; QSettings keeps the mode of an existing file.
void KeepOwnerOnly(const QString &path)
{
    QFile file(path);
    if (!file.exists() && QDir().mkpath(QFileInfo(path).path()))
        file.open(QIODevice::WriteOnly);
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

QString SettingsStore::FileName()
{
    return NewStore()->fileName();
}

std::unique_ptr<QSettings> SettingsStore::Open()
{
    KeepOwnerOnly(FileName());
    auto store = NewStore();
    store->beginGroup("Settings");
    return store;
}

std::optional<QVariantMap> SettingsStore::Read()
{
    try {
        const auto store = NewStore();
        store->beginGroup("Settings");
        QVariantMap values;
        for (const QString &key : store->childKeys())
            values.insert(key, store->value(key));
        return values;
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}

QString SettingsStore::SetAside()
{
    const QString path = FileName();
    const QString aside = path + ".damaged";
    QFile::remove(aside);
    return QFile::rename(path, aside) ? aside : QString();
}
