#pragma once

#include "platform/SeenFolder.h"

#include <QHash>
#include <QSet>
#include <QString>

// Whether the entries of a folder may have changed since the last look at them, from the
// system's notices of entries made, removed or renamed in it (inotify): a folder is watched from
// its first look on, and the notices of every watched folder are read at each look. A watch
// keeps no volume from being unmounted; it ends with its folder.
class FolderChanges
{
public:
    FolderChanges();
    ~FolderChanges();
    FolderChanges(const FolderChanges &) = delete;
    FolderChanges &operator=(const FolderChanges &) = delete;

    // Called ahead of a look at folder's entries: false only when nothing was made, removed or
    // renamed in that same folder since the previous call for it; true at the first call, for a
    // folder put in the place of the one looked at before, and when the folder cannot be watched
    // (notices lost included).
    bool Changed(const QString &folder);
    // The folder as it is now, watched from now on.
    SeenFolder See(const QString &folder);
    // Whether the folder at seen's path is still the one seen: not removed, moved or unmounted
    // since (its watch's notice of its own end), and no other put in its place (its device and
    // inode; alone where the folder could not be watched or notices were lost).
    bool StillSeen(const SeenFolder &seen);

private:
    void ReadNotices();
    void Ended(int watch);
    void Forget(int watch);

    int notices = -1;
    QHash<QString, int> watches; // each folder looked at, with its watch
    QSet<int> changed;           // the watches noticed since their folder's last look
    // The watches whose folder was removed, moved or unmounted, with the number of the notice's
    // look: a few bytes per folder gone, the latest kept (the system never gives their numbers
    // to other watches soon). A folder moved away and back keeps its watch.
    QHash<int, quint64> ended;
    quint64 looks = 0;
};
