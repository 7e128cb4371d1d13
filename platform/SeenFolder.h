#pragma once

#include <QString>
#include <QtGlobal>

// A folder as one look found it, to tell later whether the folder at its path is still that one:
// the watch FolderChanges keeps on it (-1 without one) and the number of that look among its own,
// and its device and inode. Empty: no folder.
struct SeenFolder
{
    QString path;
    int watch = -1;
    quint64 look = 0;
    bool present = false;
    quint64 device = 0;
    quint64 inode = 0;

    bool IsEmpty() const { return path.isEmpty(); }
};
