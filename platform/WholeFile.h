#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

// Files of ours are written whole or not at all: the bytes go to a new file beside the
// target, flushed to the disk and closed with every step checked, and that file replaces the
// target only then, so a failed write (a full disk, say) leaves the earlier file as it was.
namespace WholeFile {

enum class Access
{
    Kept,      // a new file as the system makes it; a replaced one keeps its mode
    OwnerOnly, // readable and writable by its owner only, from the first byte on
};

// A target path and the bytes it is to hold.
using Content = std::pair<QString, QByteArray>;

// False, leaving the target untouched, when it cannot be written whole, when the target
// is a symbolic link (never followed) or a file marked read-only (kept even for a user whom
// the system would let write it).
bool Write(const QString &path, const QByteArray &bytes, Access access = Access::Kept);
// Several files that belong together: none is replaced unless every one was written.
bool WriteAll(const QList<Content> &files, Access access = Access::Kept);
// The whole file; false when it cannot be opened or read to its end.
bool Read(const QString &path, QByteArray &bytes);

// The two steps of a write, for a writer that puts files in place at a time of its own: the
// bytes in a new hidden file beside target, on the disk (its path; empty, nothing left behind,
// when it cannot be written whole or target may not be replaced)...
QString WriteBeside(const QString &target, const QByteArray &bytes, Access access = Access::Kept);
// ...and that file in the target's place; when it cannot be, it is removed and the target kept.
bool Replace(const QString &written, const QString &target);

// A file written beside its target, and that target.
using Placement = std::pair<QString, QString>;
// Every written file in its target's place, in order, or none: when one cannot be put in place,
// the targets already replaced get their earlier files back and every written file is removed.
bool ReplaceAll(const QList<Placement> &placements);

} // namespace WholeFile
