#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

// The changes that whole-file writes make to the disk, each one checked: a file created,
// written, renamed, linked or removed. Each is counted for the stop of the tests (Faults),
// after which none is made any more, as after a kill.
namespace DiskCalls {

// The start of the name of every temporary file, journals included; eight hexadecimal digits
// follow.
inline constexpr char kTemporaryPrefix[] = ".talverin-";

QByteArray Native(const QString &path);
// Every byte written to the open file, through interrupted and short writes.
bool WriteFully(int fd, const QByteArray &bytes);
bool Rename(const QString &from, const QString &to);
// False also where the folder has no hard links (FAT), and where the tests say so.
bool Link(const QString &from, const QString &to);
// True when the file is gone, also when it was not there.
bool Remove(const QString &path);
bool Exists(const QString &path);
// A regular file, as every file a set writes or keeps aside is.
bool IsFile(const QString &path);
// A regular file opened for reading, never waiting on the entry (a FIFO, a device) and never
// through a symbolic link; its descriptor and size, or -1 for anything else.
int OpenRegular(const QString &path, qint64 *size);
// The folder of path up to and including its last "/"; the name after it.
QString FolderOf(const QString &path);
QString NameOf(const QString &path);
// The folder's entries on the disk.
void SyncFolder(const QString &folder);
// The bytes in a new temporary file of folder, on the disk; its path, empty when they could not
// be written whole (nothing is left then). With setMode the file gets mode whatever the
// system's mask for new files (a replacement keeps the mode of the file it replaces).
QString WriteTemporary(const QString &folder, const QByteArray &bytes, mode_t mode, bool setMode);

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

} // namespace DiskCalls
