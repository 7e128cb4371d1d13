#pragma once

#include <QMetaType>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// The application's settings store, group "Settings": the one file at its own name (FileName),
// read whole by the bounded reader and parsed from the bytes it read, never the organisation's
// file beside it or a file of the system's configuration folders.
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
    // The values of group "Settings" as QSettings decodes them from the store's text, read
    // without writing anything; damaged gets the keys of serialised values that QSettings must
    // never decode (see SettingsText), which are left out: a key of group "Settings" as the group
    // names it, a key of another group after that group's name ("Other/HomePath",
    // "General/HomePath" outside any group). Nothing when the store is no regular file of a store's
    // size, cannot be parsed, or a damaged value made the decoding run out of memory.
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
