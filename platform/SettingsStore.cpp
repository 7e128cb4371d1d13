#include "SettingsStore.h"

#include "platform/SettingsText.h"
#include "platform/SettingsValues.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// Far more than every preference and template button takes.
constexpr qint64 kMaxStoreBytes = qint64(1) << 20;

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

// The store's text, before QSettings opens it: false when it is there but no regular file of a
// store's size (a FIFO would keep QSettings waiting for ever); empty when there is none.
bool ReadText(QByteArray &text)
{
    const QString path = SettingsStore::FileName();
    return WholeFile::ReadBounded(path, kMaxStoreBytes, text) || !QFileInfo::exists(path);
}

} // namespace

// Where QSettings keeps the native store, found without opening it.
QString SettingsStore::FileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Talverin/Talverin Manager.conf";
}

// QSettings reads the whole file at every change: a store that is no regular file is set aside
// first, and a serialised value that would crash its decoding goes.
std::unique_ptr<QSettings> SettingsStore::Open()
{
    QByteArray text;
    QByteArray kept;
    QStringList damaged;
    if (!ReadText(text))
        SetAside();
    SettingsText::WithoutSerialised(text, kept, damaged);
    if (!damaged.isEmpty())
        WholeFile::Write(FileName(), kept, WholeFile::Access::OwnerOnly);
    KeepOwnerOnly(FileName());
    auto store = NewStore();
    store->beginGroup("Settings");
    return store;
}

// A store holding damaged serialised values is read from a copy without them, so that the store
// itself stays as it is until it is written.
std::optional<QVariantMap> SettingsStore::Read(QStringList *damaged)
{
    QByteArray text;
    QByteArray kept;
    QStringList serialised;
    if (!ReadText(text) || !SettingsText::WithoutSerialised(text, kept, serialised))
        return std::nullopt;
    if (damaged != nullptr)
        *damaged = serialised;
    QTemporaryFile copy;
    std::unique_ptr<QSettings> store;
    if (serialised.isEmpty()) {
        store = NewStore();
    } else if (copy.open() && copy.write(kept) == kept.size() && copy.flush()) {
        store = std::make_unique<QSettings>(copy.fileName(), QSettings::IniFormat);
    } else {
        return std::nullopt;
    }
    store->beginGroup("Settings");
    std::optional<QVariantMap> values = SettingsValues::ReadAll(*store);
    if (store->status() != QSettings::NoError)
        return std::nullopt;
    return values;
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
