#include "platform/FolderChanges.h"

#include <QFile>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What changes a folder's list of entries, or the folder itself.
constexpr uint32_t kWatched = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                              IN_MOVE_SELF | IN_UNMOUNT | IN_ONLYDIR;
// What ends a watch: its folder removed, moved or unmounted, and the end of the watch itself.
constexpr uint32_t kEnded = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;
// The ended watches remembered: far more than end between a look at a folder and the next
// removal pass, which asks whether it still stands.
constexpr int kEndedKept = 1024;

// The folder's device and inode; false when it cannot be looked at.
bool Stat(const QString &folder, quint64 *device, quint64 *inode)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    *device = quint64(info.st_dev);
    *inode = quint64(info.st_ino);
    return true;
}

} // namespace

FolderChanges::FolderChanges() : notices(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

FolderChanges::~FolderChanges()
{
    if (notices >= 0)
        ::close(notices);
}

bool FolderChanges::Changed(const QString &folder)
{
    if (notices < 0)
        return true;
    ReadNotices();
    // A watched folder that was itself removed, moved or unmounted has a notice of its own, so a
    // folder without notices is still the one watched: no need to ask the system again.
    const auto watched = watches.constFind(folder);
    if (watched != watches.constEnd() && !changed.contains(*watched))
        return false;
    const int watch = ::inotify_add_watch(notices, QFile::encodeName(folder).constData(), kWatched);
    if (watch < 0) {
        watches.remove(folder);
        return true;
    }
    const bool same = watches.value(folder, -1) == watch && !changed.contains(watch);
    watches.insert(folder, watch);
    changed.remove(watch);
    return !same;
}

SeenFolder FolderChanges::See(const QString &folder)
{
    SeenFolder seen;
    seen.path = folder;
    ReadNotices();
    seen.look = ++looks;
    if (notices >= 0)
        seen.watch = ::inotify_add_watch(notices, QFile::encodeName(folder).constData(), kWatched);
    seen.present = Stat(folder, &seen.device, &seen.inode);
    return seen;
}

bool FolderChanges::StillSeen(const SeenFolder &seen)
{
    ReadNotices();
    if (seen.watch >= 0 && ended.value(seen.watch) > seen.look)
        return false;
    quint64 device = 0;
    quint64 inode = 0;
    return seen.present && Stat(seen.path, &device, &inode) && device == seen.device &&
           inode == seen.inode;
}

// A lost notice may have been anyone's: every folder then counts as changed.
void FolderChanges::ReadNotices()
{
    alignas(inotify_event) char batch[4096];
    ssize_t size = 0;
    while ((size = ::read(notices, batch, sizeof batch)) > 0) {
        for (ssize_t offset = 0; offset < size;) {
            const auto *notice = reinterpret_cast<const inotify_event *>(batch + offset);
            offset += ssize_t(sizeof(inotify_event) + notice->len);
            if (notice->mask & IN_Q_OVERFLOW) {
                watches.clear();
                continue;
            }
            if (notice->mask & kEnded)
                Ended(notice->wd);
            if (notice->mask & IN_IGNORED)
                Forget(notice->wd);
            else
                changed.insert(notice->wd);
        }
    }
}

// The oldest ended watch goes once too many are remembered.
void FolderChanges::Ended(int watch)
{
    ended.insert(watch, ++looks);
    if (ended.size() <= kEndedKept)
        return;
    auto oldest = ended.begin();
    for (auto end = ended.begin(); end != ended.end(); ++end) {
        if (end.value() < oldest.value())
            oldest = end;
    }
    ended.erase(oldest);
}

// The system has ended the watch: its folder is watched anew at its next look.
void FolderChanges::Forget(int watch)
{
    changed.remove(watch);
    for (auto folder = watches.begin(); folder != watches.end();) {
        if (folder.value() == watch)
            folder = watches.erase(folder);
        else
            ++folder;
    }
}
