#include "platform/FolderChanges.h"

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// What changes a folder's list of entries, or the folder itself.
constexpr uint32_t kWatched = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                              IN_MOVE_SELF | IN_UNMOUNT | IN_ONLYDIR;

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

// A lost notice may have been anyone's: every folder then counts as changed.
void FolderChanges::ReadNotices()
{
    alignas(inotify_event) char batch[4096];
    ssize_t size = 0;
    while ((size = ::read(notices, batch, sizeof batch)) > 0) {
        for (ssize_t offset = 0; offset < size;) {
            const auto *notice = reinterpret_cast<const inotify_event *>(batch + offset);
            offset += ssize_t(sizeof(inotify_event) + notice->len);
            if (notice->mask & IN_Q_OVERFLOW)
                watches.clear();
            else
                changed.insert(notice->wd);
        }
    }
}
