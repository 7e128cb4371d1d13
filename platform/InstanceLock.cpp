#include "platform/InstanceLock.h"

#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

InstanceLock::InstanceLock() : lock(Path())
{
    // A running program's lock never gets stale by age, only when its process is gone.
    lock.setStaleLockTime(0);
}

// A lock file that names no process (a crash between its creation and the writing of the
// process id leaves it empty) is taken over like one whose process is gone. Holding the lock,
// the program owns the store: a settings lock left by a crash inside a save goes, so that the
// next save does not wait out its stale time.
bool InstanceLock::TryLock()
{
    QDir().mkpath(QFileInfo(Path()).path());
    qint64 process = 0;
    QString host;
    QString application;
    bool locked = lock.tryLock(0);
    if (!locked && lock.error() == QLockFile::LockFailedError &&
        !lock.getLockInfo(&process, &host, &application) && lock.removeStaleLockFile())
        locked = lock.tryLock(0);
    if (locked)
        QFile::remove(SettingsStore::FileName() + ".lock");
    return locked;
}

// Not the name QSettings gives the lock it takes while writing the store ("<file>.lock").
QString InstanceLock::Path()
{
    const QFileInfo store(SettingsStore::FileName());
    return store.dir().filePath(store.completeBaseName() + ".lock");
}
