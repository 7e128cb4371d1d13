#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <QVector>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kNameAttempts = 16;

QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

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

// A new hidden file in folder, opened for writing; its descriptor, or -1.
int CreateIn(const QString &folder, mode_t mode, QByteArray &name)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const quint32 tag = QRandomGenerator::global()->generate();
        name = Native(folder + QString(".talverin-%1").arg(tag, 8, 16, QLatin1Char('0')));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteFully(int fd, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t count =
            ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

QString FolderOf(const QString &path)
{
    return path.left(path.lastIndexOf('/') + 1);
}

bool Rename(const QString &from, const QString &to)
{
    return ::rename(Native(from).constData(), Native(to).constData()) == 0;
}

void SyncFolderOf(const QString &path)
{
    const int folder =
        ::open(Native(FolderOf(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

// A second, hidden name for the file at path, so that the target stays in place until its
// replacement's rename; a volume without hard links (FAT) gets the file moved aside to that name.
// Empty when neither could be done.
QString SetAside(const QString &path)
{
    QByteArray name;
    const int fd = CreateIn(FolderOf(path), 0600, name);
    if (fd < 0)
        return QString();
    ::close(fd);
    const QByteArray target = Native(path);
    const QByteArray kept = name + '~';
    if (::link(target.constData(), kept.constData()) == 0) {
        ::unlink(name.constData());
        return QFile::decodeName(kept);
    }
    if (::rename(target.constData(), name.constData()) == 0)
        return QFile::decodeName(name);
    ::unlink(name.constData());
    return QString();
}

// The earlier file back in the target's place, and no second name left of it.
void PutBack(const QString &aside, const QString &target)
{
    Rename(aside, target);
    ::unlink(Native(aside).constData());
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
    QByteArray name;
    const int fd = CreateIn(FolderOf(target), ownerOnly ? 0600 : mode, name);
    if (fd < 0)
        return QString();
    bool written = (ownerOnly || !replacing || ::fchmod(fd, mode) == 0) && WriteFully(fd, bytes) &&
                   ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written)
        return QFile::decodeName(name);
    ::unlink(name.constData());
    return QString();
}

bool WholeFile::Replace(const QString &written, const QString &target)
{
    if (!Rename(written, target)) {
        ::unlink(Native(written).constData());
        return false;
    }
    SyncFolderOf(target);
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
        ::unlink(Native(placement.first).constData());
    return false;
}

// Each earlier file is kept under a second name before its replacement takes its place, so that
// it can be put back; neither needs room on the disk.
bool WholeFile::ReplaceAll(const QList<Placement> &placements)
{
    struct Placed
    {
        QString target;
        QString aside; // empty when there was no earlier file
    };
    QVector<Placed> placed;
    bool complete = true;
    for (const Placement &placement : placements) {
        const QString &written = placement.first;
        const QString &target = placement.second;
        if (!complete) {
            ::unlink(Native(written).constData());
            continue;
        }
        const bool existed = QFileInfo::exists(target);
        const QString aside = existed ? SetAside(target) : QString();
        complete = (!existed || !aside.isEmpty()) && Rename(written, target);
        if (complete) {
            placed.append({target, aside});
            continue;
        }
        ::unlink(Native(written).constData());
        if (!aside.isEmpty())
            PutBack(aside, target);
    }
    for (auto file = placed.crbegin(); file != placed.crend(); ++file) {
        if (!complete && file->aside.isEmpty())
            ::unlink(Native(file->target).constData());
        else if (!complete)
            PutBack(file->aside, file->target);
        else if (!file->aside.isEmpty())
            ::unlink(Native(file->aside).constData());
        SyncFolderOf(file->target);
    }
    return complete;
}

bool WholeFile::Read(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}
