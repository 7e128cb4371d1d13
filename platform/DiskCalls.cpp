/*
 * Wraps the system calls that change the disk so each first asks Refused and, once it succeeds,
 * counts itself through Changed. One shared FaultState, reset by SetFaults, holds the test faults,
 * the number of changes made and whether the stop was reached; once stopped, every guarded call
 * fails with EIO. WriteTemporary creates a randomly named file through CreateIn, writes and syncs
 * it, and counts the finished file as one more change, removing it when any step fails.
 */
#include "platform/DiskCalls.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Random names tried before giving up; only a name already taken (EEXIST) leads to another try.
constexpr int kNameAttempts = 16;

// What the tests set; the program never does.
struct FaultState
{
    DiskCalls::Faults faults;
    int changes = 0;
    bool stopped = false;
};
FaultState fault;

// Every change to the disk goes through the calls below: once a test's stop is reached, none
// is made any more.
bool Refused()
{
    if (fault.stopped)
        errno = EIO;
    return fault.stopped;
}

void Changed()
{
    // With stopAfterChanges 3, the third counted change sets stopped, so that change is made and
    // the next one is refused; 0 never stops.
    if (fault.faults.stopAfterChanges > 0 && ++fault.changes == fault.faults.stopAfterChanges)
        fault.stopped = true;
}

} // namespace

namespace DiskCalls {

namespace {

// A new temporary file in folder, opened for writing; its descriptor, or -1.
int CreateIn(const QString &folder, mode_t mode, QString &path)
{
    for (int attempt = 0; attempt < kNameAttempts && !Refused(); ++attempt) {
        const quint32 tag = QRandomGenerator::global()->generate();
        // The tag is zero-padded to eight hexadecimal digits: 0x1a2b gives 00001a2b after the
        // prefix.
        path = folder + kTemporaryPrefix + QString("%1").arg(tag, 8, 16, QLatin1Char('0'));
        const int fd =
            ::open(Native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            Changed();
        // Any error but a taken name ends the tries at once, leaving its errno for the caller.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

bool WriteFully(int fd, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        if (Refused())
            return false;
        const ssize_t count =
            ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        // An interrupted write is retried; zero bytes written counts as failure, so the loop
        // cannot spin forever.
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

bool Rename(const QString &from, const QString &to)
{
    if (Refused() || ::rename(Native(from).constData(), Native(to).constData()) != 0)
        return false;
    Changed();
    return true;
}

bool Link(const QString &from, const QString &to)
{
    // Checked ahead of Refused, so EPERM is set even after a stop, and no change is counted.
    if (fault.faults.linksRefused) {
        errno = EPERM;
        return false;
    }
    if (Refused() || ::link(Native(from).constData(), Native(to).constData()) != 0)
        return false;
    Changed();
    return true;
}

bool Remove(const QString &path)
{
    if (Refused())
        return false;
    if (::unlink(Native(path).constData()) != 0)
        return errno == ENOENT;
    Changed();
    return true;
}

bool Exists(const QString &path)
{
    struct stat status;
    return ::lstat(Native(path).constData(), &status) == 0;
}

bool IsFile(const QString &path)
{
    struct stat status;
    return ::lstat(Native(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

int OpenRegular(const QString &path, qint64 *size)
{
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    struct stat status;
    if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        *size = status.st_size;
        return fd;
    }
    if (fd >= 0)
        ::close(fd);
    return -1;
}

QString FolderOf(const QString &path)
{
    return path.left(path.lastIndexOf('/') + 1);
}

QString NameOf(const QString &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

void SyncFolder(const QString &folder)
{
    if (Refused())
        return;
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QString WriteTemporary(const QString &folder, const QByteArray &bytes, mode_t mode, bool setMode)
{
    QString path;
    const int fd = CreateIn(folder, mode, path);
    if (fd < 0)
        return QString();
    bool written = !Refused() && (!setMode || ::fchmod(fd, mode) == 0) && WriteFully(fd, bytes) &&
                   !Refused() && ::fsync(fd) == 0;
    // The descriptor is closed whatever happened before; a failed close also fails the write.
    written = ::close(fd) == 0 && written;
    if (written) {
        Changed();
        return path;
    }
    // Once stopped, Remove is refused too, so the file stays as a killed program would leave it.
    Remove(path);
    return QString();
}

void SetFaults(const Faults &faults)
{
    fault = FaultState();
    fault.faults = faults;
}

bool Stopped()
{
    return fault.stopped;
}

} // namespace DiskCalls
