#pragma once

#include <QByteArray>
#include <QString>

// Files of ours are written whole or not at all: the bytes go to a new file beside the
// target, which replaces it only once every write and the flush succeeded, so a failed
// write (a full disk, say) leaves the earlier file as it was.
namespace WholeFile {

// False, leaving the target untouched, when it cannot be written whole, when the target
// is a symbolic link (never followed) or a file marked read-only (kept even for a user whom
// the system would let write it).
bool Write(const QString &path, const QByteArray &bytes);

} // namespace WholeFile
