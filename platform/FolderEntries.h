#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// The entries of a folder that others fill, as the system lists them: a few at a time, in the
// listing's own order, each with the type the listing tells, and no entry looked at itself (no
// stat, nothing opened), so that a caller may stop after the first entries of a crowded folder.
namespace FolderEntries {

enum class Type
{
    File,
    Folder,
    Link,
    Other,   // a FIFO, a socket, a device
    Unknown, // the file system does not tell; ask TypeOf
};

// The name of an entry as listed (the system's bytes, without a terminating zero) and its type;
// true to go on with the next entry.
using Visit = std::function<bool(const QByteArray &name, Type type)>;

// Gives visit each entry of folder but "." and ".." until visit returns false or the listing
// ends; false when folder cannot be opened as a folder.
bool List(const QString &folder, const Visit &visit);

// The type of the entry at path itself, a symbolic link not followed; Unknown when there is
// none.
Type TypeOf(const QString &path);

} // namespace FolderEntries
