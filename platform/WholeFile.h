#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

// Files of ours are written whole or not at all: the bytes go to a new file beside the
// target, flushed to the disk and closed with every step checked, and that file replaces the
// target only then, so a failed write (a full disk, say) leaves the earlier file as it was.
// Every file written beside a target is a temporary one, named ".talverin-" and eight
// hexadecimal digits, that Recover removes once no interrupted write needs it.
namespace WholeFile {

// The start of the name of every temporary file, journals included.
extern const char *const kTemporaryPrefix;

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
// Several files of one folder that belong together: none is replaced unless every one was
// written, and a crash leaves them all old or all new (see ReplaceAll).
bool WriteAll(const QList<Content> &files, Access access = Access::Kept);
// The bytes added at the end of a regular file (made when missing), on the disk when it returns:
// false, the file as it was, when they cannot be written whole, or when path is no regular file
// (a symbolic link at its name is refused, never followed).
bool Append(const QString &path, const QByteArray &bytes);
// The whole file; false when it is no regular file (a FIFO or a device is never waited on) or
// cannot be read to its end.
bool Read(const QString &path, QByteArray &bytes);
// An entry of a folder that others fill (a logger volume, a chosen folder) or may have tampered
// with: read only when it is a regular file of at most maxBytes, never through a symbolic link;
// false for anything else, having read no more than maxBytes.
bool ReadBounded(const QString &path, qint64 maxBytes, QByteArray &bytes);

// The two steps of a write, for a writer that puts files in place at a time of its own: the
// bytes in a new temporary file beside target, on the disk (its path; empty, nothing left
// behind, when it cannot be written whole or target may not be replaced)...
QString WriteBeside(const QString &target, const QByteArray &bytes, Access access = Access::Kept);
// ...and that file in the target's place; when it cannot be, it is removed and the target kept.
bool Replace(const QString &written, const QString &target);

// A file written beside its target, and that target.
using Placement = std::pair<QString, QString>;
// Every written file in its target's place, in order, or none; the targets lie in one folder.
// Before the first target changes, a journal naming the set's files, with the proof that this
// installation wrote it, is written in that folder,
// and each earlier file is kept under a second name (a hard link; where the folder has none, as
// on FAT, the file itself moved aside) until every new one is in place: after a crash at any
// point Recover completes the set. When one cannot be put in place, the targets already
// replaced get their earlier files back and every written file is removed.
bool ReplaceAll(const QList<Placement> &placements);

// The names a set may replace in a folder: those the folder's writer writes there.
using Targets = std::function<bool(const QString &name)>;
// Whose a folder is. Every journal carries the proof that this installation wrote it
// (JournalProof); in a folder that others fill too, a journal without a valid one is not ours.
enum class Folder
{
    Own,     // the program's own (the user folder): its journals are followed without the proof,
             // so that a lost key never costs a file there
    Outside, // a logger volume, a folder chosen for a backup or a restore
};
// After a crash, before anything in folder is read: each set of files whose replacement was cut
// short is completed (one whose replacement had failed is undone), so that it holds all its new
// files or all its earlier ones; true when there was such a set. A journal is followed only when
// it is a regular file this code wrote (in an Outside folder: with its proof), naming targets
// only, and every file it names is absent or the very file the set wrote or kept (by its
// digest): any other is left alone, with what it names, and added to leftAlone the first time it
// is found.
bool CompleteSets(const QString &folder, const Targets &targets, Folder whose,
                  QStringList *leftAlone = nullptr);
// The temporary files in folder (regular files only) that no interrupted set needs, newest
// first; none while a journal is left alone.
QStringList Leftovers(const QString &folder, const Targets &targets, Folder whose);
// The temporary files in folder other than journals (regular files only: new files of a set,
// earlier files kept aside, leftovers), newest first.
QStringList Copies(const QString &folder);
// CompleteSets, then the leftovers removed; true when a set was completed or undone.
bool Recover(const QString &folder, const Targets &targets, Folder whose,
             QStringList *leftAlone = nullptr);
// The same for a caller that has listed the folder already: names holds (at least) every
// temporary file's name in it.
bool Recover(const QString &folder, const QStringList &names, const Targets &targets, Folder whose,
             QStringList *leftAlone = nullptr);
// For a folder of the user's that files are saved into, where no set of ours is written: the
// leftovers that a write of an earlier run left there (killed before it put them in place) are
// removed, regular files of this user alone; every other entry, whatever its name, stays, and
// nothing goes while a journal lies there. True when a file was removed.
bool SweepLeftovers(const QString &folder);

// For tests: folders that refuse hard links, as FAT does, and a program that stops dead after
// a number of changes to the disk (a file created, written, renamed, linked or removed), as if
// killed: no later change is made until the faults are set again.
struct Faults
{
    bool linksRefused = false;
    int stopAfterChanges = 0; // 0: never
};
void SetFaults(const Faults &faults);
// Whether the stop of the faults set last was reached.
bool Stopped();

} // namespace WholeFile
