#pragma once

#include "platform/SetTargets.h"

#include <QByteArray>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QVector>
#include <atomic>

// The journal of a set of files replaced together (WholeFileSets.h): its layout, written and
// read, and what the files it names hold when a look reads it.
namespace SetJournal {

// The journal of a set being replaced, and of one whose replacement failed and is undone.
inline constexpr char kForwardSuffix[] = ".set";
inline constexpr char kUndoSuffix[] = ".undo";
// A size a journal of an earlier version did not record.
inline constexpr qint64 kUnrecorded = -1;

// One file of a set: the target (a name in the set's folder), the temporary file that replaces
// it, and whether the target was there before; its earlier file is kept as the temporary file's
// name with a mark. The digests and sizes of the new and the earlier file tell the set's own
// files from anything else that came to bear their names.
struct Entry
{
    QString target;
    QString written;
    bool existed = false;
    QByteArray newDigest;
    QByteArray oldDigest;
    qint64 newSize = kUnrecorded;
    qint64 oldSize = kUnrecorded;

    QString Aside() const { return written + '~'; }
};

// The whole name of a temporary file: ".talverin-" and eight hexadecimal digits, then "~" for an
// earlier file kept aside or a journal's suffix.
const QRegularExpression &TemporaryName();

// The journal of entries, ending with this installation's proof.
QByteArray Text(const QVector<Entry> &entries);
// The most bytes a journal of ours naming targets takes.
qint64 MostBytes(const WholeFile::Targets &targets);
// The most bytes that hashing the files a journal of ours names reads (see Contents): each
// target once, for either content, each new file and each earlier one once.
qint64 MostCost(const WholeFile::Targets &targets);

// The entries of a journal's text, when it is one this code wrote for targets in folder, each
// named once, within the targets' most files and bytes; false otherwise. proven: whether it may
// be followed in a folder of whose (in an Outside folder only with this installation's proof;
// in the program's own folder always, so that a journal of an earlier version, or one whose key
// was lost, still completes its set).
bool Parse(const QString &folder, const QByteArray &text, const WholeFile::Targets &targets,
           WholeFile::Folder whose, QVector<Entry> &entries, bool &proven);

// What the files of a set hold as a look finds them: the SHA-256 of each file that may hold
// content of the set (a regular file, never through a link, of a size the journal records for
// it, or of at most the targets' most bytes where it records none), taken once; of any other
// file, nothing. Sized up first, hashed only when the look can afford it.
class Contents
{
public:
    Contents() = default;
    Contents(const QVector<Entry> &entries, qint64 mostBytes);
    // The bytes that hashing those files reads.
    qint64 Cost() const { return cost; }
    // Hashes them; false when stop was raised meanwhile: then some are not hashed.
    bool Take(const std::atomic_bool *stop = nullptr);
    // The digest of the file at path as taken; empty when it may not hold the set's content.
    QByteArray DigestOf(const QString &path) const { return digests.value(path); }
    // The file at from renamed to to.
    void Moved(const QString &from, const QString &to);

private:
    void SizeUp(const QString &path, qint64 size, qint64 otherSize, qint64 mostBytes);

    QHash<QString, qint64> sizes; // of the files to hash, by path
    QHash<QString, QByteArray> digests;
    qint64 cost = 0;
};

// The SHA-256 of a regular file (never through a link) of at most mostBytes, in hexadecimal, and
// the size hashed; empty for anything else, and when stop is raised before the file's end (it is
// looked at between pieces of the reading, so that another thread ends a long hashing soon).
QByteArray DigestOf(const QString &path, qint64 mostBytes, qint64 *size = nullptr,
                    const std::atomic_bool *stop = nullptr);

} // namespace SetJournal
