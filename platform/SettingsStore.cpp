#include "SettingsStore.h"

#include "platform/SettingsValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    const auto store = NewStore();
    store->beginGroup("Settings");
    return SettingsValues::ReadAll(*store);
}

// The copy holds what the store held: owner-only like the store, whatever mode an older store had.
QString SettingsStore::SetAside()
{
    const QString path = FileName();
    const QString aside = path + ".damaged";
    QFile::remove(aside);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return QFile::rename(path, aside) ? aside : QString();
}
