#include "platform/SettingsStore.h"

#include "platform/DamagedEntry.h"
#include "platform/SettingsText.h"
#include "platform/SettingsValues.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRectF>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace {

// Far more than every preference and template button takes.
constexpr qint64 kMaxStoreBytes = SettingsStore::kMaxBytes;
const QString kGroup = QStringLiteral("Settings");

// The store's text, read whole by the bounded reader: false when an entry stands at its name that
// is no regular file of a store's size (a FIFO would keep a reader waiting for ever); empty when
// there is none.
bool ReadText(QByteArray &text)
{
    const WholeFile::Reading found =
        WholeFile::ReadEntry(SettingsStore::FileName(), kMaxStoreBytes, text);
    return found == WholeFile::Reading::Read || found == WholeFile::Reading::Missing;
}

// How a damaged value's key is named: within group "Settings" as the preferences know it, in
// another group with that group ("General" for the keys outside any).
QString DamagedName(const QString &key)
{
    if (key.startsWith(kGroup + '/'))
        return key.mid(kGroup.size() + 1);
    return key.contains('/') ? key : "General/" + key;
}

// The values of group "Settings" that QSettings reads in the file of that name. Made on a file,
// QSettings reads that file alone; made for an organisation, it would read the organisation's file
// and those of every system configuration folder as well, each whole and waiting on a FIFO.
std::optional<QVariantMap> ValuesIn(const QString &name)
{
    QSettings store(name, QSettings::IniFormat);
    store.beginGroup(kGroup);
    std::optional<QVariantMap> values = SettingsValues::ReadAll(store);
    if (store.status() != QSettings::NoError)
        return std::nullopt;
    return values;
}

// The values of group "Settings" that QSettings reads in text, from a copy under a name of its
// own: QSettings keeps what it read of a file by its name.
std::optional<QVariantMap> ValuesOf(const QByteArray &text)
{
    QTemporaryFile copy;
    if (!copy.open() || copy.write(text) != text.size() || !copy.flush())
        return std::nullopt;
    return ValuesIn(copy.fileName());
}

// Whether a value read back from the store's text is the one given to it (text read back is a
// string, whatever number or flag was given).
bool Holds(const QVariant &read, const QVariant &given)
{
    switch (given.type()) {
    case QVariant::Rect:
    case QVariant::RectF:
        return read.toRectF() == given.toRectF();
    case QVariant::Double:
        return read.toDouble() == given.toDouble();
    default:
        return read.isValid() && read.toString() == given.toString();
    }
}

// The store's text kept with the values given set and the keys removed gone, as QSettings writes
// it; nothing when it was not written whole, or (tooLarge) holds more than a store's reader reads.
std::optional<QByteArray> WrittenText(const QByteArray &kept, const QVariantMap &values,
                                      const QStringList &removed, bool &tooLarge)
{
    // A folder of its own: QSettings puts a new file in the place of the one it writes, and its
    // lock beside it.
    const QTemporaryDir scratch;
    const QString path = scratch.filePath("store.conf");
    if (!scratch.isValid() || !WholeFile::Write(path, kept))
        return std::nullopt;
    {
        QSettings store(path, QSettings::IniFormat);
        store.beginGroup(kGroup);
        for (const QString &key : removed)
            store.remove(key);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            store.setValue(value.key(), value.value());
        store.sync();
        if (store.status() != QSettings::NoError)
            return std::nullopt;
    }
    QByteArray text;
    const WholeFile::Reading found = WholeFile::ReadEntry(path, kMaxStoreBytes, text);
    tooLarge = found == WholeFile::Reading::TooLarge;
    if (found != WholeFile::Reading::Read)
        return std::nullopt;
    const std::optional<QVariantMap> readBack = ValuesOf(text);
    if (!readBack)
        return std::nullopt;
    for (const QString &key : removed) {
        if (readBack->contains(key))
            return std::nullopt;
    }
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        if (!Holds(readBack->value(value.key()), value.value()))
            return std::nullopt;
    }
    return text;
}

} // namespace

// Where QSettings keeps the native store, found without opening it.
QString SettingsStore::FileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Talverin/Talverin Manager.conf";
}

// The store is parsed once its reader read it whole: at its own name alone, or, holding damaged
// serialised values, from a copy without them, so that the store itself stays as it is until it
// is written.
std::optional<QVariantMap> SettingsStore::Read(QStringList *damaged)
{
    QByteArray text;
    QByteArray kept;
    QStringList serialised;
    if (!ReadText(text) || !SettingsText::WithoutSerialised(text, kept, serialised))
        return std::nullopt;
    if (damaged != nullptr) {
        damaged->clear();
        for (const QString &key : std::as_const(serialised))
            damaged->append(DamagedName(key));
    }
    if (!serialised.isEmpty())
        return ValuesOf(kept);
    return ValuesIn(FileName());
}

// QSettings writes the new text into a scratch file of its own, and that text replaces the store
// whole (WholeFile) once it reads back as written: on a full disk QSettings puts a store cut
// short in the place of its file and says nothing. The store is never written past what its
// reader reads: such a store would be set aside as damaged at the next reading, and every
// preference lost with it.
bool SettingsStore::Write(const QVariantMap &values, const QStringList &removed, Failure *failure)
{
    const auto failed = [failure](Failure why) {
        if (failure != nullptr)
            *failure = why;
        return false;
    };
    QByteArray text;
    QByteArray kept;
    QStringList damaged;
    if (!ReadText(text) || !SettingsText::WithoutSerialised(text, kept, damaged)) {
        if (SetAside().isEmpty())
            return failed(Failure::Blocked);
        kept.clear();
    }
    bool tooLarge = false;
    const std::optional<QByteArray> written = WrittenText(kept, values, removed, tooLarge);
    if (!written)
        return failed(tooLarge ? Failure::TooLarge : Failure::NotWritten);
    // The store's folder is made as the first store is written.
    QDir().mkpath(QFileInfo(FileName()).path());
    if (!WholeFile::Write(FileName(), *written, WholeFile::Access::OwnerOnly))
        return failed(Failure::NotWritten);
    if (failure != nullptr)
        *failure = Failure::None;
    return true;
}

std::optional<QByteArray> SettingsStore::TextOf(const QVariantMap &values)
{
    bool tooLarge = false;
    return WrittenText(QByteArray(), values, QStringList(), tooLarge);
}

QString SettingsStore::SetAside()
{
    return DamagedEntry::SetAside(FileName());
}
