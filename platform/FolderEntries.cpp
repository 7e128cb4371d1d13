#include "platform/FolderEntries.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// readdir() asks the system for 32 KiB of entries at its first call, several hundred names,
// and a file system that keeps a large folder hashed (ext4) reads and sorts as many before the
// first one is given; a batch of this size holds a hundred short names.
constexpr size_t kBatchBytes = 4096;

FolderEntries::Type TypeOfListed(unsigned char type)
{
    switch (type) {
    case DT_REG:
        return FolderEntries::Type::File;
    case DT_DIR:
        return FolderEntries::Type::Folder;
    case DT_LNK:
        return FolderEntries::Type::Link;
    case DT_UNKNOWN:
        return FolderEntries::Type::Unknown;
    default:
        return FolderEntries::Type::Other;
    }
}

bool IsDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Gives visit the entries of one batch; false once visit asked to stop.
bool VisitBatch(const char *batch, ssize_t size, const FolderEntries::Visit &visit)
{
    for (ssize_t offset = 0; offset < size;) {
        const auto *entry = reinterpret_cast<const dirent64 *>(batch + offset);
        offset += entry->d_reclen;
        if (IsDotOrDotDot(entry->d_name))
            continue;
        const QByteArray name = QByteArray::fromRawData(entry->d_name, int(qstrlen(entry->d_name)));
        if (!visit(name, TypeOfListed(entry->d_type)))
            return false;
    }
    return true;
}

} // namespace

bool FolderEntries::List(const QString &folder, const Visit &visit)
{
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    alignas(dirent64) char batch[kBatchBytes];
    bool more = true;
    while (more) {
        const ssize_t size = ::getdents64(fd, batch, sizeof batch);
        more = size > 0 && VisitBatch(batch, size, visit);
    }
    ::close(fd);
    return true;
}

FolderEntries::Type FolderEntries::TypeOf(const QString &path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return Type::Unknown;
    if (S_ISREG(status.st_mode))
        return Type::File;
    if (S_ISDIR(status.st_mode))
        return Type::Folder;
    if (S_ISLNK(status.st_mode))
        return Type::Link;
    return Type::Other;
}
