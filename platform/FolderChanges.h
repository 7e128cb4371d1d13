#pragma once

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

private:
    void ReadNotices();

    int notices = -1;
    QHash<QString, int> watches; // each folder looked at, with its watch
    QSet<int> changed;           // the watches noticed since their folder's last look
};
