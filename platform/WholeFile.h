#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>

// Files of ours are written whole or not at all: the bytes go to a new file beside the
// target, flushed to the disk and closed with every step checked, and that file replaces the
// target only then, so a failed write (a full disk, say) leaves the earlier file as it was.
// Every file written beside a target is a temporary one, named ".talverin-" and eight
// hexadecimal digits, that Recover removes once no interrupted write needs it. Sets of files
// written together under a journal, and that recovery, are in WholeFileSets.h.
namespace WholeFile {

// The start of the name of every temporary file, journals included.
extern const char *const kTemporaryPrefix;

enum class Access
{
    Kept,      // a new file as the system makes it; a replaced one keeps its mode
    OwnerOnly, // readable and writable by its owner only, from the first byte on
};

// False, leaving the target untouched, when it cannot be written whole, when the target
// is a symbolic link (never followed) or a file marked read-only (kept even for a user whom
// the system would let write it).
bool Write(const QString &path, const QByteArray &bytes, Access access = Access::Kept);
// Whether Write (and WriteBeside) may put a file at path: nothing stands there, or a regular file
// (no link) that is not marked read-only. Ask it before a write to tell why one would be refused.
bool MayReplace(const QString &path);
// The bytes added at the end of a regular file (made when missing), on the disk when it returns:
// false, the file as it was, when they cannot be written whole, or when path is no regular file
// (a symbolic link at its name is refused, never followed).
bool Append(const QString &path, const QByteArray &bytes);

// The most a file this program makes holds (the report of the longest recording stays far below):
// the bound under which its own files are read back.
inline constexpr qint64 kMostMadeBytes = qint64(1) << 30;

// What the bounded reader found at a path.
enum class Reading
{
    Read,       // a regular file, read
    Missing,    // nothing at that name, in a folder that is one (or not made yet)
    Link,       // a symbolic link, leading anywhere or nowhere, or a loop of links: not followed
    Special,    // a FIFO, a socket or a device: never opened
    Folder,     // a folder
    TooLarge,   // a regular file of more bytes than its kind holds
    Unreadable, // a regular file that may not be read, or that fails or grows while it is read
    NoFolder, // a folder on its path is none: a file, a link leading nowhere or a loop stands there
    Stopped,  // another thread stopped the reading
};
// The one reader of a bounded file, of a folder that others fill (a logger volume, a chosen
// folder) or of the program's own (the user folder, the settings store's folder): the entry at
// path is read only when it is a regular file of at most maxBytes, never through a symbolic link
// at its name, never waiting on it (a FIFO or a device is not even opened), in pieces between
// which a raised stop ends the reading; what it found, bytes holding the file only when it was
// read. Nothing at path is "missing" only where the folder it would be in is a folder (a link to
// one included): behind a link that leads nowhere or a file, nothing can be known.
Reading ReadEntry(const QString &path, qint64 maxBytes, QByteArray &bytes,
                  const std::atomic_bool *stop = nullptr);
// The same for a file that only grows, of which the end is enough: of a regular file of more than
// maxBytes its last maxBytes, skipped getting how many bytes before them were left out.
Reading ReadEnd(const QString &path, qint64 maxBytes, QByteArray &bytes, qint64 *skipped);
// What ReadEntry would find at path, the file itself opened (never waiting) but unread: Read for
// a regular file of at most maxBytes that may be opened for reading.
Reading Probe(const QString &path, qint64 maxBytes);
// What changes whenever the entry at path itself (never followed) is changed, written or put
// in its place: its device, inode, type, mode, size and times of change; empty when nothing
// is there.
QByteArray Stamp(const QString &path);
// ReadEntry, only whether the file was read.
bool ReadBounded(const QString &path, qint64 maxBytes, QByteArray &bytes);

// The two steps of a write, for a writer that puts files in place at a time of its own: the
// bytes in a new temporary file beside target, on the disk (its path; empty, nothing left
// behind, when it cannot be written whole or target may not be replaced)...
QString WriteBeside(const QString &target, const QByteArray &bytes, Access access = Access::Kept);
// ...and that file in the target's place; when it cannot be, it is removed and the target kept.
bool Replace(const QString &written, const QString &target);

} // namespace WholeFile
