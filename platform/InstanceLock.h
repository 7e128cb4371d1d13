#pragma once

#include <QLockFile>
#include <QString>

// One running program per settings store: a lock file beside the store, held for
// the program's whole run. A lock left by a program that ended without releasing
// it (a crash) is stale once its process is gone, and is taken over; so is one
// that names no process.
class InstanceLock
{
public:
    InstanceLock();

    // False while another running program holds the lock, or when the lock file cannot be
    // made (Error tells which). Once it holds the lock, a leftover lock of the settings
    // store is removed.
    bool TryLock();
    QLockFile::LockError Error() const { return lock.error(); }
    static QString Path();

private:
    QLockFile lock;
};
