#include "platform/WholeFileSets.h"

#include "platform/DiskCalls.h"

#include <QDateTime>

#include <sys/stat.h>
#include <unistd.h>

using namespace DiskCalls;

namespace {

// The time this run started: a temporary file made since may belong to a write of this run
// that has not put it in place yet.
const qint64 runStarted = QDateTime::currentSecsSinceEpoch();

// A temporary file of ours that an earlier run left: a regular file of this user, older than
// this run.
bool LeftByAnEarlierRun(const QString &path)
{
    struct stat status = {};
    return ::lstat(Native(path).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == ::geteuid() && status.st_mtime < runStarted;
}

} // namespace

bool WholeFile::SweepLeftovers(const QString &folder)
{
    bool removed = false;
    // No set of ours is written here: whatever journal lies there names none of its targets.
    const QStringList leftovers =
        Leftovers(folder, {[](const QString &) { return false; }, 0, 0}, Folder::Outside);
    for (const QString &path : leftovers)
        removed = (LeftByAnEarlierRun(path) && Remove(path)) || removed;
    if (removed)
        SyncFolder(folder);
    return removed;
}
