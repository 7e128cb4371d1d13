#pragma once

#include <QString>

// An entry of the program's own folder that holds no sound file of ours (damaged, or no regular
// file at all: a directory, a FIFO, a device, a symbolic link), moved aside so that a sound file
// can take its name.
namespace DamagedEntry {

// Moves the entry at path, as it stands and never through a link, to "<path>.damaged". Room is
// made there first, whatever stands at that name: a file, a FIFO or a link goes, a directory goes
// with everything in it (no link below it followed, no other file system entered). What was
// moved is kept for its owner only. The new path; empty when the entry could not be moved (path
// stays as it was).
QString SetAside(const QString &path);

} // namespace DamagedEntry
