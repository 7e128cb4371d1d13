#pragma once

#include "platform/SetTargets.h"
#include "platform/WholeFile.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <atomic>
#include <limits>
#include <utility>

// Sets of files of ours that belong together, written under a journal so that a crash leaves
// each set all old or all new, and the recovery that completes or undoes such a set and removes
// the temporary files that no interrupted set needs.
namespace WholeFile {

// A target path and the bytes it is to hold.
using Content = std::pair<QString, QByteArray>;

// Several files of one folder that belong together: none is replaced unless every one was
// written, and a crash leaves them all old or all new (see ReplaceAll).
bool WriteAll(const QList<Content> &files, Access access = Access::Kept);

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

// What one look at a folder may spend on its journals: the bytes it reads of them and hashes of
// the files they name. The files a journal names are sized up before any is hashed: only one that
// may hold the set's content is (a regular file of a size the journal records for it), so that a
// journal of the folder's writer costs at most four times its most bytes; one that would cost
// more is none of its and is left alone unhashed. A journal whose cost exceeds what is left of the
// budget waits for the next look, and so does every later one of its folder. Several folders may
// share one look (a poll tick's): spent then counts them all. A look on a thread of its own may be
// stopped by another thread: from then on it hashes no more than the piece it is reading and
// changes nothing, and the journals not decided yet wait, as for a budget spent.
struct Look
{
    qint64 budget = std::numeric_limits<qint64>::max();
    qint64 spent = 0;
    bool unfinished = false; // journals wait for the next look: nothing there is decided yet
    bool ownWaits = false;   // among them one with this installation's proof
    const std::atomic_bool *stop = nullptr; // raised: the look ends as soon as it can
    // What hashing the files of journals without this installation's proof may still spend, in
    // a folder that others may fill with them (a logger volume, over all the looks at it): a
    // journal whose files cost more is left alone unread (LeftAlone::unread), not waited for, so
    // that such journals hold the folder's own files up no longer than this allows. A journal
    // with the proof is looked at whatever this says.
    qint64 strangers = std::numeric_limits<qint64>::max();

    // A look that affords the dearest journal of the folder's writer, and no more.
    static Look OfOneJournal(const Targets &targets);
    // What reading one journal's text of the folder's writer costs at most.
    static qint64 TextCost(const Targets &targets);
};

// A temporary file of a set that holds one content of its target.
struct SetCopy
{
    QString path;
    QString target;
    bool earlier = false; // the target's earlier content, else the set's new file
};
// A journal that is not followed, as CompleteSets found it, and what was done for its set. A
// journal that is no regular file, is not in the layout this code writes or names what the
// folder's writer does not write changes nothing. One in that layout without its proof (its key
// lost, or another installation's), whose files are no longer all the set's own, or whose set can
// no longer be made whole either way, puts back each target that is missing from a copy of the
// set with the digest it records for that copy, and changes nothing else. The copy is of the
// version the set's other targets hold (their earlier files, or their new ones), so that no mix
// of two writes is made: a missing target without a copy of that version is left missing. Where
// no other target holds either, it is the version the journal was heading for (or the other one
// when only that one has a copy of every missing target); where the cut left targets of both
// versions, any copy fills the hole, the one the journal was heading for first. A target that
// holds anything but the set's earlier or new content was changed since and is left as it is,
// and every temporary file of the folder is kept. So is every one while an earlier file kept
// aside and a new file lie there that no journal names (Orphaned, told by the earlier file's path
// in journal).
struct LeftAlone
{
    enum class Kind
    {
        Foreign,  // no regular file in the layout this code writes for the folder's targets
        Unproven, // in that layout, without this installation's proof
        Changed,  // in that layout, proven, but a file it names is not as the set left it
        Orphaned, // journal: an earlier file kept aside that no journal names, beside a new one
    };
    QString journal;
    Kind kind = Kind::Foreign;
    QList<SetCopy> putBack; // the copies that took their missing targets' places
    QList<SetCopy> earlier; // where a target's earlier content is kept that it no longer holds
    // The targets changed since, each with the set's new file meant for it (the interrupted
    // write's copy; empty when none is there as the journal records it).
    QList<SetCopy> changed;
    // The targets left missing, each with the set's new file meant for it (empty when none is
    // there as the journal records it); where an earlier content is kept is in earlier.
    QList<SetCopy> missing;
    // Its files were not looked at: the journals of its folder without this installation's
    // proof had spent what the folder allows them (Look::strangers). Nothing was put back.
    bool unread = false;
};
// After a crash, before anything in folder is read: each set of files whose replacement was cut
// short is completed (one whose replacement had failed is undone), so that it holds all its new
// files or all its earlier ones; true when there was such a set. Which way is decided for the
// whole set before anything moves: the way its journal was heading when every target can be
// made so, else the other way when every target can be made so; a set that neither way makes
// whole is left as it is. A journal is followed only when
// it is a regular file this code wrote (in an Outside folder: with its proof), naming targets
// only, and every file it names is the set's own: each temporary file absent or the very file
// the set wrote or kept, each target absent or holding the set's earlier or new content (by
// their digests), and the set can be made whole. Any other is left alone, with what it names,
// and added to leftAlone the first
// time it is found (only a caller given leftAlone acts on such a journal; see LeftAlone). Any
// entry bearing a journal's name is a journal, whatever its type. Given look, the journals
// spend no more than it allows (see Look); without, they are bounded by targets alone.
bool CompleteSets(const QString &folder, const Targets &targets, Folder whose,
                  QList<LeftAlone> *leftAlone = nullptr, Look *look = nullptr);
// The temporary files in folder (regular files only) that no interrupted set needs, newest
// first; none while a journal is not followed, or while an earlier file kept aside and a new file
// lie there that no journal names (either may be the only copy of its set's state).
QStringList Leftovers(const QString &folder, const Targets &targets, Folder whose);
// The temporary files in folder other than journals (regular files only: new files of a set,
// earlier files kept aside, leftovers), newest first.
QStringList Copies(const QString &folder);
// CompleteSets, then the leftovers removed (none while journals wait for the next look); true
// when a set was completed or undone.
bool Recover(const QString &folder, const Targets &targets, Folder whose,
             QList<LeftAlone> *leftAlone = nullptr, Look *look = nullptr);
// The same for a caller that has listed the folder already: names holds (at least) every
// temporary file's name in it.
bool Recover(const QString &folder, const QStringList &names, const Targets &targets, Folder whose,
             QList<LeftAlone> *leftAlone = nullptr, Look *look = nullptr);
// One whole version of the set of a journal left alone in folder, for a reader that changes
// nothing there: for each target the set names, the file that holds its content in that
// version (empty: the target had none).
struct SetVersion
{
    bool earlier = false;         // the set's earlier files, else its new ones
    QMap<QString, QString> files; // by target name: the name of the file holding it, or empty
};
// The versions of every set in folder that a journal in the layout this code writes, proven or
// not, names for targets: its new files, then its earlier ones, each only when every file of it
// is there as the journal records it. A journal costs here what it costs CompleteSets.
QList<SetVersion> SetVersions(const QString &folder, const Targets &targets, Look *look = nullptr);
// For tests and benchmarks: the most one look on the calling thread spent (Look::spent, also
// for a look given no Look) since the last call.
qint64 TakeMostSpentInALook();
// For a folder of the user's that files are saved into, where no set of ours is written: the
// leftovers that a write of an earlier run left there (killed before it put them in place) are
// removed, regular files of this user alone; every other entry, whatever its name, stays, and
// nothing goes while a journal lies there, or an earlier file kept aside and a new file that no
// journal names. True when a file was removed.
bool SweepLeftovers(const QString &folder);

} // namespace WholeFile
