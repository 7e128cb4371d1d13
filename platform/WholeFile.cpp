#include "platform/WholeFile.h"

#include "platform/DiskCalls.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

using namespace DiskCalls;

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

// Every file is written beside its target before the first one replaces its target.
bool WholeFile::WriteAll(const QList<Content> &files, Access access)
{
    QList<Placement> written;
    for (const Content &file : files) {
        const QString path = WriteBeside(file.first, file.second, access);
        if (path.isEmpty())
            break;
        written.append({path, file.first});
    }
    if (written.size() == files.size())
        return ReplaceAll(written);
    for (const Placement &placement : std::as_const(written))
        Remove(placement.first);
    return false;
}

bool WholeFile::Read(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}
