#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

// Entries of every type, placed at a name and told apart, for the tables of what a disk can
// leave at the name of a file of ours.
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

} // namespace Entries
