#pragma once

#include "platform/WholeFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Entries of every type, placed at a name and told apart, for the tables of what a disk can
// leave at the name of a file the program reads or writes.
namespace Entries {

inline QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

// A regular file holding bytes, with mode.
inline bool PlaceFile(const QString &path, const QByteArray &bytes, mode_t mode = 0600)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush() &&
           ::chmod(Native(path).constData(), mode) == 0;
}

inline bool PlaceFifo(const QString &path)
{
    return ::mkfifo(Native(path).constData(), 0600) == 0;
}

inline bool PlaceLink(const QString &target, const QString &path)
{
    return ::symlink(Native(target).constData(), Native(path).constData()) == 0;
}

// A directory holding a file.
inline bool PlaceDirectory(const QString &path)
{
    return QDir().mkpath(path) && PlaceFile(path + "/inside", "inside\n");
}

// What stands at path, never followed: "none", "file", "directory", "FIFO", "link" or "other".
inline QString KindAt(const QString &path)
{
    struct stat status = {};
    if (::lstat(Native(path).constData(), &status) != 0)
        return "none";
    if (S_ISREG(status.st_mode))
        return "file";
    if (S_ISDIR(status.st_mode))
        return "directory";
    if (S_ISFIFO(status.st_mode))
        return "FIFO";
    return S_ISLNK(status.st_mode) ? "link" : "other";
}

// The permission bits of what stands at path, never followed.
inline mode_t ModeAt(const QString &path)
{
    struct stat status = {};
    return ::lstat(Native(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Where the link at path points.
inline QString LinkTarget(const QString &path)
{
    return QFile::symLinkTarget(path);
}

// Nothing at path any more, whatever stood there (a directory with all it holds).
inline bool RemoveAt(const QString &path)
{
    if (KindAt(path) == "directory") {
        ::chmod(Native(path).constData(), 0700);
        return QDir(path).removeRecursively();
    }
    return ::unlink(Native(path).constData()) == 0 || KindAt(path) == "none";
}

// What a disk, a synced folder or another program can leave at a name the program reads, for
// the tables of its readers: each is refused, never followed, waited on or read past the bytes
// its kind holds.
enum class HostileEntry
{
    DanglingLink,
    LinkLoop,
    Fifo,
    Folder,
    Device,
    Unreadable, // a regular file of sound content that its owner may not read
    File,       // a regular file where a folder stands on the path (a path through a file)
    Oversized,  // a sparse regular file of 20 GB, larger than any file of the program's
};

inline const char *HostileName(HostileEntry kind)
{
    switch (kind) {
    case HostileEntry::DanglingLink:
        return "dangling link";
    case HostileEntry::LinkLoop:
        return "link loop";
    case HostileEntry::Fifo:
        return "FIFO";
    case HostileEntry::Folder:
        return "folder";
    case HostileEntry::Device:
        return "device";
    case HostileEntry::Unreadable:
        return "unreadable file";
    case HostileEntry::File:
        return "path through a file";
    case HostileEntry::Oversized:
        return "sparse 20 GB";
    }
    return "";
}

// What the bounded reader finds at the entry's name, or behind it.
inline WholeFile::Reading ReadingOf(HostileEntry kind)
{
    using WholeFile::Reading;
    switch (kind) {
    case HostileEntry::DanglingLink:
    case HostileEntry::LinkLoop:
        return Reading::Link;
    case HostileEntry::Fifo:
    case HostileEntry::Device:
        return Reading::Special;
    case HostileEntry::Folder:
        return Reading::Folder;
    case HostileEntry::Unreadable:
        return Reading::Unreadable;
    case HostileEntry::File:
        return Reading::NoFolder;
    case HostileEntry::Oversized:
        return Reading::TooLarge;
    }
    return Reading::Read;
}

// Puts kind at path, where nothing stands; an unreadable file holds bytes. The device reads
// zeros without end, as /dev/zero does. A path through a file reads below the file put there.
inline bool PlaceHostile(HostileEntry kind, const QString &path, const QByteArray &bytes)
{
    switch (kind) {
    case HostileEntry::DanglingLink:
        return PlaceLink(path + ".gone/nowhere", path);
    case HostileEntry::LinkLoop:
        return PlaceLink(path, path);
    case HostileEntry::Fifo:
        return PlaceFifo(path);
    case HostileEntry::Folder:
        return PlaceDirectory(path);
    case HostileEntry::Device:
        return ::mknod(Native(path).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;
    case HostileEntry::Unreadable:
        return PlaceFile(path, bytes, 0);
    case HostileEntry::File:
        return PlaceFile(path, "no folder\n");
    case HostileEntry::Oversized: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(20) << 30);
    }
    }
    return false;
}

} // namespace Entries
