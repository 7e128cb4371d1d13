#pragma once

#include <QLockFile>
#include <QString>

// One running program per settings store: a lock file beside the store, held for the program's
// whole run by a lock of the file system on the open file. The system drops that lock when its
// process ends, however it ends, so the file's content never decides: a file left by a crash,
// an empty one, or one naming a process id that is ours again after a restart is free to take.
// The file is taken in one step (open, then lock), so that of two programs starting together
// exactly one holds it. A program that ends by std::exit (Close at the login box) removes the
// lock file it holds as one that ends its main function does.
class InstanceLock
{
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // False while another running program holds the lock (LockFailedError), or when the lock
    // file cannot be made (PermissionError, UnknownError: a full disk, a folder that is a file, a
    // lock that is a directory or other non-regular entry). Once it holds the lock, a leftover
    // lock of the settings store is removed, and so are the temporary files that killed writes of
    // the store or the key left in its folder.
    bool TryLock();
    QLockFile::LockError Error() const { return error; }
    static QString Path();

private:
    // Removes the lock file while it is still locked, then lets go of it; nothing once let go.
    void Release();
    static void ReleaseHeldAtExit();

    int descriptor = -1;
    QLockFile::LockError error = QLockFile::NoError;
};
