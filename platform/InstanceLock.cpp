#include "platform/InstanceLock.h"

#include "platform/SettingsStore.h"
#include "platform/WholeFileSets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A holder that ends removes the file it locked; a start that opened that file just before may
// lock it after its removal, and then opens the new one. Bounded, as each round needs another
// program to start and end meanwhile.
constexpr int kOpenRounds = 100;

QLockFile::LockError OpenError(int error)
{
    return error == EACCES || error == EPERM || error == EROFS ? QLockFile::PermissionError
                                                               : QLockFile::UnknownError;
}

// Whether the path still names the open file (its holder did not remove it meanwhile).
bool StillNamed(const QByteArray &path, const struct stat &opened)
{
    struct stat named = {};
    return ::lstat(path.constData(), &named) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

// The process id, program and host, in the lines QLockFile writes: an earlier version of the
// program that reads the file sees a running program.
bool WriteHolder(int descriptor)
{
    const QByteArray content = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                               QCoreApplication::applicationName().toUtf8() + '\n' +
                               QSysInfo::machineHostName().toUtf8() + '\n';
    return ::ftruncate(descriptor, 0) == 0 &&
           ::pwrite(descriptor, content.constData(), size_t(content.size()), 0) == content.size() &&
           ::fdatasync(descriptor) == 0;
}

// The lock this program holds, released by std::exit too.
InstanceLock *held = nullptr;

} // namespace

InstanceLock::~InstanceLock()
{
    Release();
}

void InstanceLock::Release()
{
    if (descriptor < 0)
        return;
    // Removed while still locked, so that no start locks it in between.
    const QByteArray path = QFile::encodeName(Path());
    struct stat opened = {};
    if (::fstat(descriptor, &opened) == 0 && StillNamed(path, opened))
        ::unlink(path.constData());
    ::close(descriptor);
    descriptor = -1;
    if (held == this)
        held = nullptr;
}

void InstanceLock::ReleaseHeldAtExit()
{
    if (held != nullptr)
        held->Release();
}

// Holding the lock, the program owns the store and its folder: a settings lock left by a crash
// inside a save goes, so that the next save does not wait out its stale time, and so do the
// temporary files that a write of the store or the key killed before its end left there.
bool InstanceLock::TryLock()
{
    QDir().mkpath(QFileInfo(Path()).path());
    const QByteArray path = QFile::encodeName(Path());
    for (int round = 0; round < kOpenRounds; ++round) {
        // Never a link followed, and never a wait on a FIFO placed at the name.
        const int opened =
            ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (opened < 0) {
            error = OpenError(errno);
            return false;
        }
        struct stat entry = {};
        if (::fstat(opened, &entry) != 0 || !S_ISREG(entry.st_mode)) {
            ::close(opened);
            error = QLockFile::UnknownError;
            return false;
        }
        if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
            const int lockError = errno;
            ::close(opened);
            error = lockError == EWOULDBLOCK ? QLockFile::LockFailedError : QLockFile::UnknownError;
            return false;
        }
        if (!StillNamed(path, entry)) {
            ::close(opened);
            continue;
        }
        if (!WriteHolder(opened)) {
            ::unlink(path.constData());
            ::close(opened);
            error = QLockFile::UnknownError;
            return false;
        }
        descriptor = opened;
        error = QLockFile::NoError;
        static const bool releasedAtExit = std::atexit(ReleaseHeldAtExit) == 0;
        Q_UNUSED(releasedAtExit)
        held = this;
        QFile::remove(SettingsStore::FileName() + ".lock");
        WholeFile::SweepLeftovers(QFileInfo(Path()).path());
        return true;
    }
    error = QLockFile::LockFailedError;
    return false;
}

// Not the name QSettings gives the lock it takes while writing the store ("<file>.lock").
QString InstanceLock::Path()
{
    const QFileInfo store(SettingsStore::FileName());
    return store.dir().filePath(store.completeBaseName() + ".lock");
}
