#include "platform/WholeFile.h"

#include "platform/DiskCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace DiskCalls;

namespace {

// A missing file is made whole beside its name and linked in: the name holds nothing or the
// whole file, even after a crash or a full disk. Where the folder has no hard links it is renamed
// into place. False with nothing left when it cannot be made, or when another file took the name
// meanwhile (appended to then, found).
bool MadeWhole(const QString &path, const QByteArray &bytes, bool *taken)
{
    const QString temporary = WriteTemporary(FolderOf(path), bytes, 0666, false);
    if (temporary.isEmpty())
        return false;
    bool placed = Link(temporary, path);
    *taken = !placed && Exists(path);
    if (placed)
        Remove(temporary);
    else if (*taken || !Rename(temporary, path))
        Remove(temporary);
    else
        placed = true;
    if (placed)
        SyncFolder(FolderOf(path));
    return placed;
}

} // namespace

// A failed write is cut back to the file's earlier end, so that no half line stays; a missing
// file is made whole or not at all (MadeWhole).
bool WholeFile::Append(const QString &path, const QByteArray &bytes)
{
    if (!Exists(path)) {
        bool taken = false;
        if (MadeWhole(path, bytes, &taken))
            return true;
        if (!taken)
            return false;
    }
    const int fd =
        ::open(Native(path).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status = {};
    bool appended = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (appended && !(WriteFully(fd, bytes) && ::fsync(fd) == 0)) {
        appended = false;
        if (::ftruncate(fd, status.st_size) == 0)
            ::fsync(fd);
    }
    return ::close(fd) == 0 && appended;
}
