#pragma once

#include <QMetaType>
#include <QSettings>
#include <QVariantMap>
#include <memory>
#include <optional>

// The application's native settings store, group "Settings".
class SettingsStore
{
public:
    // The most a store holds: what is read of it, and what is written.
    static constexpr qint64 kMaxBytes = qint64(1) << 20;
    // Why a write left the store as it was.
    enum class Failure
    {
        None,
        NotWritten, // the disk or the folder took no new store (a full disk, no right to write)
        Blocked,    // an entry at its name that is no store could not be set aside
        TooLarge,   // the store would hold more than kMaxBytes (keys of other programs fill it)
    };

    // The path of the store's file.
    static QString FileName();
    // The store opened on group "Settings" for writing. Its file is kept owner-only:
    // it holds the enciphered server password and the template password's hash. An entry at its
    // name that is no regular file of a store's size is set aside first, and the store's damaged
    // serialised values are removed. Nothing when such an entry cannot be set aside, or the store
    // cannot be made or rid of those values: QSettings never opens it then.
    static std::unique_ptr<QSettings> Open();
    // The values of group "Settings" as QSettings decodes them, read without writing
    // anything; damaged gets the keys of serialised values that QSettings must never decode
    // (see SettingsText), which are left out: a key of group "Settings" as the group names it, a
    // key of another group after that group's name ("Other/HomePath", "General/HomePath" outside
    // any group). Nothing when the store is no regular file of a store's size, cannot be parsed,
    // or a damaged value made the decoding run out of memory.
    static std::optional<QVariantMap> Read(QStringList *damaged = nullptr);
    // Sets values (keys of group "Settings") and removes the keys removed, keeping what else the
    // store holds, its damaged serialised values excepted; the store is replaced whole
    // (WholeFile). False, the store as it was, when it could not be written whole (a full disk),
    // an entry at its name that is no store could not be set aside, or it would hold more than
    // its reader reads; failure gets which.
    static bool Write(const QVariantMap &values, const QStringList &removed = QStringList(),
                      Failure *failure = nullptr);
    // The text of a file that holds values alone, in group "Settings", as QSettings writes it
    // (the keys sorted, each value in its text form); nothing when it cannot be made.
    static std::optional<QByteArray> TextOf(const QVariantMap &values);
    // Moves the entry at the store's name aside as "<file>.damaged", whatever it is and
    // whatever stood at that name before (see DamagedEntry); that path, empty when it could not
    // be moved.
    static QString SetAside();
};

Q_DECLARE_METATYPE(SettingsStore::Failure)
