#include "platform/WholeFile.h"

#include "platform/DiskCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace DiskCalls;

// A failed write is cut back to the file's earlier end, so that no half line stays; a file made
// here gets its folder entry on the disk too.
bool WholeFile::Append(const QString &path, const QByteArray &bytes)
{
    const bool existed = Exists(path);
    const int fd =
        ::open(Native(path).constData(),
               O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat status = {};
    bool appended = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (appended && !(WriteFully(fd, bytes) && ::fsync(fd) == 0)) {
        appended = false;
        if (::ftruncate(fd, status.st_size) == 0)
            ::fsync(fd);
    }
    appended = ::close(fd) == 0 && appended;
    if (appended && !existed)
        SyncFolder(FolderOf(path));
    return appended;
}
