#include "platform/WholeFile.h"

#include "platform/DiskCalls.h"

#include <QFile>

#include <cerrno>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

using namespace DiskCalls;

const char *const WholeFile::kTemporaryPrefix = DiskCalls::kTemporaryPrefix;

namespace {

// Absent, or a regular file (no link) its owner may write, whose mode a replacement keeps.
bool MayReplace(const QString &path, bool *exists, mode_t *mode)
{
    struct stat status;
    *exists = ::lstat(Native(path).constData(), &status) == 0;
    if (!*exists)
        return errno == ENOENT;
    *mode = status.st_mode & 0777;
    return S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) != 0;
}

} // namespace

// A full disk may show at any write, at the sync or at the close: each is checked. A new file
// gets the mode the system gives new files, a replacement the mode of the file it replaces.
QString WholeFile::WriteBeside(const QString &target, const QByteArray &bytes, Access access)
{
    bool replacing = false;
    mode_t mode = 0666;
    if (!MayReplace(target, &replacing, &mode))
        return QString();
    const bool ownerOnly = access == Access::OwnerOnly;
    return WriteTemporary(FolderOf(target), bytes, ownerOnly ? 0600 : mode,
                          !ownerOnly && replacing);
}

bool WholeFile::Replace(const QString &written, const QString &target)
{
    if (!Rename(written, target)) {
        Remove(written);
        return false;
    }
    SyncFolder(FolderOf(target));
    return true;
}

bool WholeFile::Write(const QString &path, const QByteArray &bytes, Access access)
{
    const QString written = WriteBeside(path, bytes, access);
    return !written.isEmpty() && Replace(written, path);
}

namespace {

// The regular file at path, when it holds at most maxBytes; one that grows while it is read is
// refused, so no more than its size on opening is ever read.
bool ReadRegular(const QString &path, bool followLinks, qint64 maxBytes, QByteArray &bytes)
{
    qint64 size = 0;
    const int fd = OpenRegular(path, followLinks, &size);
    if (fd < 0)
        return false;
    QFile file;
    bool read = size <= maxBytes && file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                                              QFileDevice::AutoCloseHandle);
    if (read) {
        bytes = file.read(size);
        char more = 0;
        read = file.error() == QFileDevice::NoError && file.read(&more, 1) == 0;
    } else {
        ::close(fd);
    }
    return read;
}

} // namespace

bool WholeFile::Read(const QString &path, QByteArray &bytes)
{
    return ReadRegular(path, true, std::numeric_limits<int>::max(), bytes);
}

bool WholeFile::ReadBounded(const QString &path, qint64 maxBytes, QByteArray &bytes)
{
    return ReadRegular(path, false, maxBytes, bytes);
}
