#include "platform/DamagedEntry.h"

#include "platform/DiskCalls.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace DiskCalls;

namespace {

// Deeper trees than anything set aside by the program: one deeper is left where it stands.
constexpr int kMaxDepth = 64;

// Owner-only, and a directory still open to its owner, so that it can be emptied later.
mode_t OwnerOnly(mode_t type)
{
    return S_ISDIR(type) ? 0700 : 0600;
}

// Empties the directory open as fd (which it takes), never following a link and never leaving the
// file system device; true when nothing stays in it.
bool Empty(int fd, dev_t device, int depth)
{
    DIR *folder = ::fdopendir(fd);
    if (folder == nullptr) {
        ::close(fd);
        return false;
    }
    const int at = ::dirfd(folder);
    bool emptied = true;
    while (const dirent *entry = ::readdir(folder)) {
        const char *name = entry->d_name;
        if (qstrcmp(name, ".") == 0 || qstrcmp(name, "..") == 0)
            continue;
        struct stat status = {};
        if (::fstatat(at, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            emptied = false;
        } else if (!S_ISDIR(status.st_mode)) {
            emptied = ::unlinkat(at, name, 0) == 0 && emptied;
        } else if (status.st_dev != device || depth >= kMaxDepth ||
                   ::fchmodat(at, name, 0700, 0) != 0) {
            emptied = false;
        } else {
            const int below = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            emptied = below >= 0 && Empty(below, device, depth + 1) &&
                      ::unlinkat(at, name, AT_REMOVEDIR) == 0 && emptied;
        }
    }
    ::closedir(folder);
    return emptied;
}

// Nothing at path any more; a directory on another file system than its folder stays.
bool MakeRoom(const QString &path)
{
    const QByteArray name = Native(path);
    struct stat status = {};
    if (::lstat(name.constData(), &status) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(status.st_mode))
        return Remove(path);
    struct stat folder = {};
    if (::lstat(Native(FolderOf(path)).constData(), &folder) != 0 ||
        folder.st_dev != status.st_dev || ::chmod(name.constData(), 0700) != 0)
        return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    return fd >= 0 && Empty(fd, status.st_dev, 1) && ::rmdir(name.constData()) == 0;
}

} // namespace

QString DamagedEntry::SetAside(const QString &path)
{
    const QString aside = path + ".damaged";
    if (!MakeRoom(aside) || !Rename(path, aside))
        return QString();
    struct stat status = {};
    if (::lstat(Native(aside).constData(), &status) == 0 && !S_ISLNK(status.st_mode))
        ::fchmodat(AT_FDCWD, Native(aside).constData(), OwnerOnly(status.st_mode), 0);
    SyncFolder(FolderOf(aside));
    return aside;
}
