#pragma once

#include <QString>
#include <functional>

// What a folder's writer writes there and whose the folder is: what a set of files replaced
// together under a journal (WholeFileSets.h) may be in it.
namespace WholeFile {

// What a folder's writer writes there: the names a set may replace, the most files it replaces
// together and the most bytes those files hold in one version of the set (its new files
// together, or its earlier ones). A journal that names more files, or records more bytes, is not
// one of this writer's.
struct Targets
{
    std::function<bool(const QString &name)> names;
    int mostFiles = 0;
    qint64 mostBytes = 0;
};

// Whose a folder is. Every journal carries the proof that this installation wrote it
// (JournalProof); in a folder that others fill too, a journal without a valid one is not ours.
enum class Folder
{
    Own,     // the program's own (the user folder): its journals are followed without the proof,
             // so that a lost key never costs a file there
    Outside, // a logger volume, a folder chosen for a backup or a restore
};

} // namespace WholeFile
