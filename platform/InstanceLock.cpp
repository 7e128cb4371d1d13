#include "platform/InstanceLock.h"

#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

InstanceLock::InstanceLock() : lock(Path())
{
    // A running program's lock never gets stale by age, only when its process is gone.
    lock.setStaleLockTime(0);
}

bool InstanceLock::TryLock()
{
    QDir().mkpath(QFileInfo(Path()).path());
    return lock.tryLock(0);
}

// Not the name QSettings gives the lock it takes while writing the store ("<file>.lock").
QString InstanceLock::Path()
{
    const QFileInfo store(SettingsStore::FileName());
    return store.dir().filePath(store.completeBaseName() + ".lock");
}
