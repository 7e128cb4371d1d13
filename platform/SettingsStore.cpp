#include "SettingsStore.h"

#include "platform/IniText.h"

#include <QFile>
#include <QtDebug>

namespace {

std::unique_ptr<QSettings> NewStore()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Talverin",
                                       "Talverin Manager");
}

// Drops the values that QSettings would decode as "@Variant(" (never ours) from
// the store file; true when the file was rewritten.
bool DropVariantValues(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    file.close();
    if (!IniText::HoldsVariant(text))
        return false;
    int dropped = 0;
    const QByteArray kept = IniText::WithoutVariants(text, &dropped);
    qWarning() << "Settings store" << path << ": dropped" << dropped << "unreadable value(s).";
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(kept) == kept.size();
}

} // namespace

std::unique_ptr<QSettings> SettingsStore::Open()
{
    auto store = NewStore();
    if (DropVariantValues(store->fileName()))
        store = NewStore();
    store->beginGroup("Settings");
    return store;
}
