#include "platform/WholeFile.h"

#include "platform/DiskCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

using namespace DiskCalls;

const char *const WholeFile::kTemporaryPrefix = DiskCalls::kTemporaryPrefix;

namespace {

// Absent, or a regular file (no link) its owner may write, whose mode a replacement keeps.
bool Replaceable(const QString &path, bool *exists, mode_t *mode)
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
    if (!Replaceable(target, &replacing, &mode))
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

bool WholeFile::MayReplace(const QString &path)
{
    bool exists = false;
    mode_t mode = 0;
    return Replaceable(path, &exists, &mode);
}

bool WholeFile::Write(const QString &path, const QByteArray &bytes, Access access)
{
    const QString written = WriteBeside(path, bytes, access);
    return !written.isEmpty() && Replace(written, path);
}

namespace {

// A stop is looked for between pieces of this size.
constexpr qint64 kPieceBytes = qint64(1) << 20;
// What one byte array holds at most.
constexpr qint64 kMostBytes = std::numeric_limits<int>::max() - 1;

// Whether the nearest entry on path's way that is there is a folder, or a link leading to one:
// only then is nothing at path a missing file.
bool FolderOnTheWay(const QString &path)
{
    QString folder = path;
    for (;;) {
        const int slash = folder.lastIndexOf('/');
        folder = slash > 0 ? folder.left(slash) : QString(slash == 0 ? "/" : ".");
        struct stat status = {};
        if (::lstat(Native(folder).constData(), &status) == 0)
            return ::stat(Native(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode);
        if (errno != ENOENT || slash <= 0)
            return false;
    }
}

// What stands at path, never followed: Read for a regular file.
WholeFile::Reading Kind(const QString &path)
{
    using WholeFile::Reading;
    struct stat status = {};
    if (::lstat(Native(path).constData(), &status) != 0) {
        if (errno == ENOENT)
            return FolderOnTheWay(path) ? Reading::Missing : Reading::NoFolder;
        return errno == ENOTDIR || errno == ELOOP ? Reading::NoFolder : Reading::Unreadable;
    }
    if (S_ISREG(status.st_mode))
        return Reading::Read;
    if (S_ISLNK(status.st_mode))
        return Reading::Link;
    return S_ISDIR(status.st_mode) ? Reading::Folder : Reading::Special;
}

// count bytes of the open file into bytes, a piece at a time; false when a read fails or ends
// early.
bool ReadPieces(int fd, qint64 count, QByteArray &bytes, const std::atomic_bool *stop,
                bool &stopped)
{
    bytes.resize(int(count));
    qint64 done = 0;
    while (done < count) {
        if (stop != nullptr && stop->load()) {
            stopped = true;
            return false;
        }
        const qint64 piece = qMin(kPieceBytes, count - done);
        const ssize_t read = ::read(fd, bytes.data() + done, size_t(piece));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        done += read;
    }
    char more = 0;
    ssize_t after = -1;
    do
        after = ::read(fd, &more, 1);
    while (after < 0 && errno == EINTR);
    return after == 0;
}

// The regular file at path opened for reading (never through a link, never waiting on the
// entry), with its status: Read and its descriptor, else what stands there (fd -1).
WholeFile::Reading OpenRegularEntry(const QString &path, int &fd, struct stat &status)
{
    using WholeFile::Reading;
    fd = -1;
    const Reading kind = Kind(path);
    if (kind != Reading::Read)
        return kind;
    fd = ::open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP ? Reading::Link : Reading::Unreadable;
    Reading found = Reading::Read;
    if (::fstat(fd, &status) != 0)
        found = Reading::Unreadable;
    else if (!S_ISREG(status.st_mode))
        found = S_ISDIR(status.st_mode) ? Reading::Folder : Reading::Special;
    if (found != Reading::Read) {
        ::close(fd);
        fd = -1;
    }
    return found;
}

// The regular file at path (never through a link, never waiting on the entry): whole when it
// holds at most maxBytes, else with skipped its last maxBytes. One that grows while it is read
// cannot be read, so no more than its size on opening is ever read.
WholeFile::Reading ReadRegular(const QString &path, qint64 maxBytes, QByteArray &bytes,
                               const std::atomic_bool *stop, qint64 *skipped)
{
    using WholeFile::Reading;
    bytes.clear();
    maxBytes = qBound<qint64>(0, maxBytes, kMostBytes);
    int fd = -1;
    struct stat status = {};
    Reading found = OpenRegularEntry(path, fd, status);
    if (found != Reading::Read)
        return found;
    found = Reading::Unreadable;
    if (status.st_size > maxBytes && skipped == nullptr) {
        found = Reading::TooLarge;
    } else {
        const qint64 start = qMax<qint64>(0, status.st_size - maxBytes);
        bool stopped = false;
        if (::lseek(fd, start, SEEK_SET) == start &&
            ReadPieces(fd, status.st_size - start, bytes, stop, stopped))
            found = Reading::Read;
        else if (stopped)
            found = Reading::Stopped;
        if (skipped != nullptr)
            *skipped = start;
    }
    ::close(fd);
    if (found != Reading::Read)
        bytes.clear();
    return found;
}

} // namespace

WholeFile::Reading WholeFile::ReadEntry(const QString &path, qint64 maxBytes, QByteArray &bytes,
                                        const std::atomic_bool *stop)
{
    return ReadRegular(path, maxBytes, bytes, stop, nullptr);
}

WholeFile::Reading WholeFile::ReadEnd(const QString &path, qint64 maxBytes, QByteArray &bytes,
                                      qint64 *skipped)
{
    qint64 left = 0;
    const Reading found = ReadRegular(path, maxBytes, bytes, nullptr, &left);
    if (skipped != nullptr)
        *skipped = found == Reading::Read ? left : 0;
    return found;
}

WholeFile::Reading WholeFile::Probe(const QString &path, qint64 maxBytes)
{
    int fd = -1;
    struct stat status = {};
    const Reading found = OpenRegularEntry(path, fd, status);
    if (fd >= 0)
        ::close(fd);
    if (found == Reading::Read && status.st_size > qBound<qint64>(0, maxBytes, kMostBytes))
        return Reading::TooLarge;
    return found;
}

QByteArray WholeFile::Stamp(const QString &path)
{
    struct stat status;
    if (::lstat(Native(path).constData(), &status) != 0)
        return QByteArray();
    const qint64 fields[] = {qint64(status.st_dev),         qint64(status.st_ino),
                             qint64(status.st_mode),        qint64(status.st_size),
                             qint64(status.st_mtim.tv_sec), qint64(status.st_mtim.tv_nsec),
                             qint64(status.st_ctim.tv_sec), qint64(status.st_ctim.tv_nsec)};
    return QByteArray(reinterpret_cast<const char *>(fields), sizeof(fields));
}

bool WholeFile::ReadBounded(const QString &path, qint64 maxBytes, QByteArray &bytes)
{
    return ReadEntry(path, maxBytes, bytes) == Reading::Read;
}
