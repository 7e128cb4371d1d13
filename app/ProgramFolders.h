#pragma once

#include "app/ToldText.h"

#include <QCoreApplication>
#include <QString>

// The folders that hold the program's own files: the user folder (users, audit trail), the
// settings store's folder (settings, instance lock) and every backup of the user folder. No save
// or export writes into them.
struct ProgramFolders
{
    Q_DECLARE_TR_FUNCTIONS(ProgramFolders)

public:
    // The folder of the program's own that a file written at path would land in (or that path
    // is, as a folder to save into), empty when it is none of them. Folders are compared by the
    // file system's identity (device and inode) once the system has resolved the path's links
    // and "..", so that a bind mount, a link or a ".." after a link leads to the same answer.
    static QString Holding(const QString &path, const QString &userFolder);
    // Why no save or export may write path, naming the folder; empty when it may.
    static ToldText Refusal(const QString &path, const QString &userFolder);
    // Why no backup of the user folder may be made in destination: the user folder itself or a
    // folder inside it, or a folder holding other files (saves would be refused there after
    // the backup); empty when it may: an empty folder, or an earlier backup, refreshed in place.
    static ToldText BackupRefusal(const QString &destination, const QString &userFolder);
};
