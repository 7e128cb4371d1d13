#include "platform/WholeFileSets.h"

#include "platform/DiskCalls.h"
#include "platform/FolderEntries.h"
#include "platform/SetJournal.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QVector>

#include <algorithm>
#include <functional>
#include <optional>
#include <sys/stat.h>

using namespace DiskCalls;
using SetJournal::Entry;

namespace {

// A file of a set is one of ours, far below this.
constexpr qint64 kMaxSetFileBytes = qint64(256) << 20;

// The most one look on this thread spent since it was last asked.
thread_local qint64 mostSpent = 0;

// One look at a folder's journals, spending what the caller's Look allows (without one, what the
// folder's targets bound).
class Looking
{
public:
    explicit Looking(WholeFile::Look *given) : look(given != nullptr ? given : &own) {}
    ~Looking() { mostSpent = qMax(mostSpent, look->spent); }
    Looking(const Looking &) = delete;
    Looking &operator=(const Looking &) = delete;

    // Spends bytes when the look can; false, the look unfinished, when it cannot or was stopped.
    bool Afford(qint64 bytes)
    {
        if (Stopped() || bytes > look->budget - look->spent) {
            look->unfinished = true;
            return false;
        }
        look->spent += bytes;
        return true;
    }
    // Hashes what contents names; false, the look unfinished, when it was stopped meanwhile.
    bool Take(SetJournal::Contents &contents)
    {
        if (contents.Take(look->stop))
            return true;
        look->unfinished = true;
        return false;
    }
    // A journal with this installation's proof waits.
    void OwnWaits() { look->ownWaits = true; }
    // Whether hashing bytes of a journal without this installation's proof is allowed at all;
    // then Afford decides whether now.
    bool StrangerMayCost(qint64 bytes) const { return bytes <= look->strangers; }
    void StrangerCost(qint64 bytes) { look->strangers -= bytes; }

private:
    bool Stopped() const { return look->stop != nullptr && look->stop->load(); }

    WholeFile::Look own;
    WholeFile::Look *look;
};

// What identifies one version of a journal without reading it.
struct Stamp
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 changed = 0;

    bool operator==(const Stamp &other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               changed == other.changed;
    }
};

Stamp StampOf(const QString &path)
{
    struct stat status = {};
    if (::lstat(Native(path).constData(), &status) != 0)
        return Stamp();
    return {status.st_dev, status.st_ino, status.st_size,
            qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec};
}

// What a target of a set holds now: its earlier content (none, for a target that was not there
// before), the set's new file, nothing while it was there before, or anything else.
enum class Held
{
    Earlier,
    New,
    Missing,
    Other,
};

// A journal as a look found it: the set's own, with every file it names the set's; not followed;
// or waiting for a look that can afford it.
struct Found
{
    enum State
    {
        Own,
        NotFollowed,
        Waiting,
    };
    State state = NotFollowed;
    bool parsed = false; // in the layout this code writes for the folder's targets
    bool proven = false;
    bool unread = false; // its files were not looked at: see WholeFile::Look::strangers
    bool known = false;  // left alone by an earlier look, and not changed since
    bool forward = true; // the way an own set is finished: to its new files, else back
    Stamp stamp;
    QVector<Entry> entries;
    SetJournal::Contents contents;

    Held HeldBy(const Entry &entry) const
    {
        if (!Exists(entry.target))
            return entry.existed ? Held::Missing : Held::Earlier;
        const QByteArray digest = contents.DigestOf(entry.target);
        if (!digest.isEmpty() && digest == entry.newDigest)
            return Held::New;
        return entry.existed && !digest.isEmpty() && digest == entry.oldDigest ? Held::Earlier
                                                                               : Held::Other;
    }

    // The copy of the set that holds entry's earlier content (its second name) or its new one,
    // when it is a regular file with the digest the journal records for it; empty otherwise.
    QString CopyHolding(const Entry &entry, bool earlier) const
    {
        if (earlier && !entry.existed)
            return QString();
        const QString copy = earlier ? entry.Aside() : entry.written;
        const QByteArray digest = contents.DigestOf(copy);
        return !digest.isEmpty() && digest == (earlier ? entry.oldDigest : entry.newDigest)
                   ? copy
                   : QString();
    }

    // Whether each file the set's entries name is the set's own: each temporary file absent or
    // the very file the set wrote or kept, each target absent or holding the set's earlier or
    // new content. A set is finished only then; entries of other types are never renamed or
    // removed.
    bool HoldsOwnFiles() const
    {
        for (const Entry &entry : entries) {
            if ((IsFile(entry.Aside()) && CopyHolding(entry, true).isEmpty()) ||
                (IsFile(entry.written) && CopyHolding(entry, false).isEmpty()) ||
                HeldBy(entry) == Held::Other)
                return false;
        }
        return true;
    }

    // Whether every target can be made to hold the set's earlier files (earlier) or its new
    // ones, from what the target holds or a copy the set keeps: a target that the earlier
    // version lacks goes back by its removal, the new file then being nowhere else.
    bool CanFinish(bool earlier) const
    {
        for (const Entry &entry : entries) {
            const Held held = HeldBy(entry);
            if (held == (earlier ? Held::Earlier : Held::New) ||
                (earlier && !entry.existed && held == Held::New && !IsFile(entry.written)))
                continue;
            if (held == Held::Other || CopyHolding(entry, earlier).isEmpty())
                return false;
        }
        return true;
    }

    // The way that finishes the set whole, forward (its new files) or back: the way the journal
    // was heading when it can, else the other; none when neither can, and nothing is moved.
    std::optional<bool> WayOf(const QString &journal) const
    {
        const bool heading = !journal.endsWith(SetJournal::kUndoSuffix);
        if (CanFinish(!heading))
            return heading;
        if (CanFinish(heading))
            return !heading;
        return std::nullopt;
    }

    // Whether each missing target has a copy of one version (earlier or new) to be put back from,
    // every other target (but those changed since) holding that version already.
    bool CanPutBack(bool earlier) const
    {
        for (const Entry &entry : entries) {
            const Held held = HeldBy(entry);
            if (held != Held::Other && held != (earlier ? Held::Earlier : Held::New) &&
                (held != Held::Missing || CopyHolding(entry, earlier).isEmpty()))
                return false;
        }
        return true;
    }
};

// Removes path when it is a regular file: a set's own files are, nothing else is touched.
bool RemoveFile(const QString &path)
{
    return !IsFile(path) || Remove(path);
}

// The journals found not to be ours in a folder of whose, as they were then: one is not read
// again until it changes. Looks at a backup folder run beside the poll's.
using Refusal = std::pair<QString, int>;
QMutex refusalsGuard;
QHash<Refusal, Stamp> &LeftAloneJournals()
{
    static QHash<Refusal, Stamp> refused;
    return refused;
}

bool KnownRefusal(const Refusal &refusal, const Stamp &stamp)
{
    const QMutexLocker locked(&refusalsGuard);
    const auto refused = LeftAloneJournals().constFind(refusal);
    return refused != LeftAloneJournals().constEnd() && refused.value() == stamp;
}

void Refuse(const Refusal &refusal, const Stamp &stamp)
{
    const QMutexLocker locked(&refusalsGuard);
    LeftAloneJournals().insert(refusal, stamp);
}

// The journal at path as the look finds it (see Found), as it was at stamp. One larger than a
// journal of the folder's writer is not read at all; one in that layout is sized up before its
// files are hashed, and one whose files cost more than any set of that writer's is none of its. A
// journal without its proof is hashed only when acting is asked: it is then acted on
// (PutBackMissing).
Found ReadFound(const QString &path, const Stamp &stamp, const WholeFile::Targets &targets,
                WholeFile::Folder whose, bool acting, Looking &looking)
{
    Found found;
    found.stamp = stamp;
    const qint64 mostText = SetJournal::MostBytes(targets);
    if (stamp.size <= mostText && !looking.Afford(stamp.size)) {
        found.state = Found::Waiting;
        return found;
    }
    QByteArray text;
    found.parsed =
        stamp.size <= mostText && WholeFile::ReadBounded(path, mostText, text) &&
        SetJournal::Parse(FolderOf(path), text, targets, whose, found.entries, found.proven);
    if (found.parsed && (found.proven || acting)) {
        found.contents = SetJournal::Contents(found.entries, targets.mostBytes);
        found.parsed = found.contents.Cost() <= SetJournal::MostCost(targets);
        if (found.parsed && !found.proven && !looking.StrangerMayCost(found.contents.Cost())) {
            found.unread = true;
            found.state = Found::NotFollowed;
            return found;
        }
        if (found.parsed && !looking.Afford(found.contents.Cost())) {
            if (found.proven)
                looking.OwnWaits();
            found.state = Found::Waiting;
            return found;
        }
        if (found.parsed && !found.proven)
            looking.StrangerCost(found.contents.Cost());
        if (found.parsed && !looking.Take(found.contents)) {
            found.state = Found::Waiting;
            return found;
        }
    }
    const std::optional<bool> way =
        found.parsed && found.proven && found.HoldsOwnFiles() ? found.WayOf(path) : std::nullopt;
    found.forward = way.value_or(true);
    found.state = way ? Found::Own : Found::NotFollowed;
    return found;
}

// The same, but a journal left alone by an earlier look and not changed since is not read again.
Found LookAt(const QString &path, const WholeFile::Targets &targets, WholeFile::Folder whose,
             bool acting, Looking &looking)
{
    const Stamp stamp = StampOf(path);
    if (KnownRefusal({path, int(whose)}, stamp)) {
        Found found;
        found.known = true;
        return found;
    }
    return ReadFound(path, stamp, targets, whose, acting, looking);
}

// For a set whose journal is not followed, the one change that cannot harm: each missing target
// gets its content back from a copy of the set (see WholeFile::LeftAlone); nothing else changes.
WholeFile::LeftAlone PutBackMissing(const QString &journal, Found &found)
{
    using Kind = WholeFile::LeftAlone::Kind;
    WholeFile::LeftAlone left{
        journal, found.proven ? Kind::Changed : Kind::Unproven, {}, {}, {}, {}, false};
    const QVector<Entry> &entries = found.entries;
    QVector<Held> held;
    for (const Entry &entry : entries)
        held.append(found.HeldBy(entry));
    // The copies put back are of the version the set's other targets hold, so that no mix of two
    // writes is made: a missing target without a copy of that version stays missing. Where no
    // other target holds either, the version the journal was heading for, unless only the other
    // one has a copy of every missing target. Where the cut left both versions already, any copy
    // fills a hole: the one the journal was heading for first.
    const bool anyNew = held.contains(Held::New);
    const bool anyEarlier = held.contains(Held::Earlier);
    const bool heading = journal.endsWith(SetJournal::kUndoSuffix);
    const bool earlier =
        anyNew != anyEarlier
            ? anyEarlier
            : (found.CanPutBack(heading) || !found.CanPutBack(!heading) ? heading : !heading);
    for (int i = 0; i < entries.size(); ++i) {
        const Entry &entry = entries.at(i);
        if (held.at(i) == Held::Missing) {
            bool from = earlier;
            QString copy = found.CopyHolding(entry, from);
            if (copy.isEmpty() && anyNew && anyEarlier)
                copy = found.CopyHolding(entry, from = !from);
            if (!copy.isEmpty() && !Exists(entry.target) && Rename(copy, entry.target)) {
                found.contents.Moved(copy, entry.target);
                left.putBack.append({copy, entry.target, from});
                held[i] = from ? Held::Earlier : Held::New;
            }
        }
        if (held.at(i) == Held::Missing)
            left.missing.append({found.CopyHolding(entry, false), entry.target, false});
        if (held.at(i) == Held::Other)
            left.changed.append({found.CopyHolding(entry, false), entry.target, false});
        if (held.at(i) != Held::Earlier && !found.CopyHolding(entry, true).isEmpty())
            left.earlier.append({entry.Aside(), entry.target, true});
    }
    if (!left.putBack.isEmpty())
        SyncFolder(FolderOf(journal));
    return left;
}

// The journal written whole under its name, on the disk before any target changes; its path.
QString WriteJournal(const QString &folder, const QVector<Entry> &entries)
{
    const QString written = WriteTemporary(folder, SetJournal::Text(entries), 0600, false);
    const QString journal = written + SetJournal::kForwardSuffix;
    if (written.isEmpty())
        return QString();
    if (!Rename(written, journal)) {
        Remove(written);
        return QString();
    }
    SyncFolder(folder);
    return journal;
}

// The earlier file under its second name: a hard link, so that the target stays in place until
// its replacement's rename; a folder without hard links (FAT) gets the file moved aside.
bool SetAside(const Entry &entry)
{
    return Link(entry.target, entry.Aside()) || Rename(entry.target, entry.Aside());
}

// The SHA-256 of the file at a path, as a look took it or taken now.
using DigestTaker = std::function<QByteArray(const QString &path)>;

// Each target as it was before the set, last file first; every temporary file of the set goes.
// Run again after a crash, it ends the same way.
bool UndoEntries(const QVector<Entry> &entries, const DigestTaker &digestOf)
{
    bool undone = true;
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        if (IsFile(entry->Aside())) {
            // A hard link and its target are one file: the rename then leaves both names.
            undone = Rename(entry->Aside(), entry->target) && undone;
            undone = Remove(entry->Aside()) && undone;
        } else if (!entry->existed && !IsFile(entry->written) &&
                   digestOf(entry->target) == entry->newDigest) {
            undone = Remove(entry->target) && undone;
        }
        undone = RemoveFile(entry->written) && undone;
    }
    return undone;
}

// Every temporary file still there takes its target's place (every target holds its new file
// or has it there: see Found::CanFinish). Run again after a crash, it ends the same way.
bool CompleteEntries(const QVector<Entry> &entries)
{
    for (const Entry &entry : entries) {
        if (IsFile(entry.written) && !Rename(entry.written, entry.target))
            return false;
    }
    return true;
}

// Every new file of the set is in place, on the disk before its journal goes; then the earlier
// files go.
bool EndSet(const QString &journal, const QVector<Entry> &entries)
{
    const QString folder = FolderOf(journal);
    SyncFolder(folder);
    if (!Remove(journal))
        return false;
    for (const Entry &entry : entries)
        RemoveFile(entry.Aside());
    SyncFolder(folder);
    return true;
}

// The journal at path named for the way its set is finished (".set" forward, ".undo" back), on
// the disk before any file of the set moves, so that a crash from then on goes the same way; its
// path, empty when it cannot be renamed.
QString Headed(const QString &journal, bool forward)
{
    const char *from = forward ? SetJournal::kUndoSuffix : SetJournal::kForwardSuffix;
    const char *to = forward ? SetJournal::kForwardSuffix : SetJournal::kUndoSuffix;
    if (!journal.endsWith(from))
        return journal;
    const QString renamed = journal.left(journal.size() - int(qstrlen(from))) + to;
    if (Exists(renamed) || !Rename(journal, renamed))
        return QString();
    SyncFolder(FolderOf(journal));
    return renamed;
}

// Finishes the set of the journal at path forward or back, as decided for the whole set before
// anything moves; the journal goes last. False when the set could not be finished (the journal
// stays).
bool FinishSet(const QString &journal, const QVector<Entry> &entries, bool forward,
               const DigestTaker &digestOf)
{
    const QString headed = Headed(journal, forward);
    if (headed.isEmpty())
        return false;
    if (!forward) {
        if (!UndoEntries(entries, digestOf))
            return false;
        SyncFolder(FolderOf(headed));
        return Remove(headed);
    }
    return CompleteEntries(entries) && EndSet(headed, entries);
}

// A replacement that failed halfway is undone; its journal turns into an undo journal first, so
// that a crash from here on undoes the set too.
void Undo(const QString &journal, const QVector<Entry> &entries)
{
    FinishSet(journal, entries, false,
              [](const QString &path) { return SetJournal::DigestOf(path, kMaxSetFileBytes); });
}

bool IsJournal(const QString &path)
{
    return path.endsWith(SetJournal::kForwardSuffix) || path.endsWith(SetJournal::kUndoSuffix);
}

// The names in folder that may be temporary files, of every type, from a listing that looks at
// no entry.
QStringList TemporaryNames(const QString &folder)
{
    QStringList names;
    const QByteArray prefix(WholeFile::kTemporaryPrefix);
    FolderEntries::List(folder, [&](const QByteArray &name, FolderEntries::Type) {
        if (name.startsWith(prefix))
            names.append(QFile::decodeName(name));
        return true;
    });
    return names;
}

// The temporary files among the names of folder by path, newest first: the regular files bearing
// a temporary file's name, and every entry bearing a journal's name, whatever its type (one that
// is no regular file is never opened, and no set of it is followed). Other entries that bear
// such a name are not ours and are left alone.
QStringList TemporaryFiles(const QString &folder, const QStringList &names)
{
    QVector<std::pair<qint64, QString>> found;
    for (const QString &name : names) {
        const QString path = folder + name;
        struct stat status = {};
        if (SetJournal::TemporaryName().match(name).hasMatch() &&
            ::lstat(Native(path).constData(), &status) == 0 &&
            (S_ISREG(status.st_mode) || IsJournal(name)))
            found.append(
                {qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec, path});
    }
    std::sort(found.begin(), found.end(),
              [](const auto &one, const auto &other) { return one.first > other.first; });
    QStringList paths;
    for (const auto &file : std::as_const(found))
        paths.append(file.second);
    return paths;
}

QString FolderPath(const QString &folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
}

} // namespace

// Every file is written beside its target before the first one replaces its target.
bool WholeFile::WriteAll(const QList<Content> &files, Access access)
{
    QList<Placement> written;
    for (const Content &file : files) {
        const QString path = WriteBeside(file.first, file.second, access);
        if (path.isEmpty())
            break;
        written.append({path, file.first});
    }
    if (written.size() == files.size())
        return ReplaceAll(written);
    for (const Placement &placement : std::as_const(written))
        Remove(placement.first);
    return false;
}

// A single file needs no journal: its rename replaces it at once. An earlier set left in the
// folder by a crash is finished first, so that its journal never reaches over this one.
bool WholeFile::ReplaceAll(const QList<Placement> &placements)
{
    if (placements.size() == 1)
        return Replace(placements.first().first, placements.first().second);
    if (placements.isEmpty())
        return true;
    const QString folder = FolderOf(placements.first().second);
    QStringList names;
    for (const Placement &placement : placements)
        names.append(NameOf(placement.second));
    CompleteSets(folder,
                 {[&names](const QString &name) { return names.contains(name); },
                  int(placements.size()), kMaxSetFileBytes},
                 Folder::Outside);
    QVector<Entry> entries;
    bool placeable = true;
    for (const Placement &placement : placements) {
        Entry entry{placement.second, placement.first, Exists(placement.second), {}, {}};
        entry.newDigest = SetJournal::DigestOf(placement.first, kMaxSetFileBytes, &entry.newSize);
        if (entry.existed)
            entry.oldDigest =
                SetJournal::DigestOf(placement.second, kMaxSetFileBytes, &entry.oldSize);
        placeable = placeable && FolderOf(placement.first) == folder &&
                    FolderOf(placement.second) == folder && !entry.newDigest.isEmpty() &&
                    (!entry.existed || !entry.oldDigest.isEmpty());
        entries.append(entry);
    }
    const QString journal = placeable ? WriteJournal(folder, entries) : QString();
    if (journal.isEmpty()) {
        for (const Entry &entry : std::as_const(entries))
            Remove(entry.written);
        return false;
    }
    for (const Entry &entry : std::as_const(entries)) {
        if ((entry.existed && !SetAside(entry)) || !Rename(entry.written, entry.target)) {
            Undo(journal, entries);
            return false;
        }
    }
    return EndSet(journal, entries);
}

WholeFile::Look WholeFile::Look::OfOneJournal(const Targets &targets)
{
    return {SetJournal::MostBytes(targets) + SetJournal::MostCost(targets), 0, false};
}

qint64 WholeFile::Look::TextCost(const Targets &targets)
{
    return SetJournal::MostBytes(targets);
}

qint64 WholeFile::TakeMostSpentInALook()
{
    return std::exchange(mostSpent, 0);
}

namespace {

// What one look did with the journals of a folder.
struct Survey
{
    bool completed = false; // a set was completed or undone
    bool settled = true;    // every journal's set is ours: no temporary file is kept for another
    QStringList needed;     // the journals of sets of ours that could not be finished, their files
};

// An earlier file kept aside that no journal names, beside a new file that none names either: a
// set cut short whose journal was removed since (by hand, say). The one may be the only copy of
// the set's earlier state, the other the only copy of its new one: every temporary file then
// stays, as for a journal not followed. (Earlier files alone are what a set leaves when its end
// is cut between its journal and them: every new file is in place, and they may go.) Given
// leftAlone, the earlier file is told there once, until it changes.
void KeepOrphans(const QStringList &paths, WholeFile::Folder whose,
                 QList<WholeFile::LeftAlone> *leftAlone, Survey &survey)
{
    QString earlier;
    bool newFile = false;
    for (const QString &path : paths) {
        if (IsJournal(path) || survey.needed.contains(path) || !IsFile(path))
            continue;
        if (!path.endsWith('~'))
            newFile = true;
        else if (earlier.isEmpty())
            earlier = path;
    }
    if (earlier.isEmpty() || !newFile)
        return;
    survey.settled = false;
    const Stamp stamp = StampOf(earlier);
    if (leftAlone != nullptr && !KnownRefusal({earlier, int(whose)}, stamp)) {
        Refuse({earlier, int(whose)}, stamp);
        WholeFile::LeftAlone left{earlier, {}, {}, {}, {}, {}, false};
        left.kind = WholeFile::LeftAlone::Kind::Orphaned;
        leftAlone->append(left);
    }
}

// The journals among the names of folder, oldest first, looked at (LookAt); with finish, the
// sets of ours finished. Given leftAlone, a journal not followed is acted on and added there
// once; then it is not read again until it changes.
Survey LookAtSets(const QString &folder, const QStringList &names,
                  const WholeFile::Targets &targets, WholeFile::Folder whose, bool finish,
                  QList<WholeFile::LeftAlone> *leftAlone, Looking &looking)
{
    Survey survey;
    QStringList paths = TemporaryFiles(folder, names);
    std::reverse(paths.begin(), paths.end());
    for (const QString &path : std::as_const(paths)) {
        if (!IsJournal(path))
            continue;
        Found found = LookAt(path, targets, whose, leftAlone != nullptr, looking);
        if (found.state == Found::Waiting) {
            survey.settled = false;
            break;
        }
        if (found.state == Found::Own) {
            const auto digestOf = [&found](const QString &file) {
                return found.contents.DigestOf(file);
            };
            if (finish && FinishSet(path, found.entries, found.forward, digestOf)) {
                survey.completed = true;
                continue;
            }
            survey.needed.append(path);
            for (const Entry &entry : std::as_const(found.entries))
                survey.needed << entry.written << entry.Aside();
            continue;
        }
        survey.settled = false;
        if (found.known || leftAlone == nullptr)
            continue;
        Refuse({path, int(whose)}, found.stamp);
        if (found.parsed && !found.unread) {
            leftAlone->append(PutBackMissing(path, found));
            continue;
        }
        WholeFile::LeftAlone left{path, {}, {}, {}, {}, {}, false};
        left.kind = found.unread ? WholeFile::LeftAlone::Kind::Unproven
                                 : WholeFile::LeftAlone::Kind::Foreign;
        left.unread = found.unread;
        leftAlone->append(left);
    }
    if (survey.settled)
        KeepOrphans(paths, whose, leftAlone, survey);
    return survey;
}

// The temporary files among names that no set needs; none while a journal is not followed or
// waits: one of them may be an earlier file.
QStringList LeftoversOf(const QString &folder, const QStringList &names, const Survey &survey)
{
    QStringList leftovers;
    if (!survey.settled)
        return leftovers;
    for (const QString &path : TemporaryFiles(folder, names)) {
        if (!survey.needed.contains(path))
            leftovers.append(path);
    }
    return leftovers;
}

} // namespace

bool WholeFile::CompleteSets(const QString &folder, const Targets &targets, Folder whose,
                             QList<LeftAlone> *leftAlone, Look *look)
{
    const QString path = FolderPath(folder);
    Looking looking(look);
    return LookAtSets(path, TemporaryNames(path), targets, whose, true, leftAlone, looking)
        .completed;
}

QStringList WholeFile::Leftovers(const QString &folder, const Targets &targets, Folder whose)
{
    const QString path = FolderPath(folder);
    const QStringList names = TemporaryNames(path);
    Looking looking(nullptr);
    return LeftoversOf(path, names,
                       LookAtSets(path, names, targets, whose, false, nullptr, looking));
}

QStringList WholeFile::Copies(const QString &folder)
{
    const QString path = FolderPath(folder);
    QStringList copies = TemporaryFiles(path, TemporaryNames(path));
    copies.erase(std::remove_if(copies.begin(), copies.end(), IsJournal), copies.end());
    return copies;
}

bool WholeFile::Recover(const QString &folder, const Targets &targets, Folder whose,
                        QList<LeftAlone> *leftAlone, Look *look)
{
    return Recover(folder, TemporaryNames(FolderPath(folder)), targets, whose, leftAlone, look);
}

bool WholeFile::Recover(const QString &folder, const QStringList &names, const Targets &targets,
                        Folder whose, QList<LeftAlone> *leftAlone, Look *look)
{
    const QString path = FolderPath(folder);
    Looking looking(look);
    const Survey survey = LookAtSets(path, names, targets, whose, true, leftAlone, looking);
    const QStringList leftovers = LeftoversOf(path, names, survey);
    for (const QString &leftover : leftovers)
        Remove(leftover);
    if (!leftovers.isEmpty())
        SyncFolder(path);
    return survey.completed;
}

namespace {

// The name of the file that holds entry's content in the earlier or the new version of its set
// ("" when that version had none); false when no file does as the journal records it.
bool HolderIn(const Found &found, const Entry &entry, bool earlier, QString &holder)
{
    if (earlier && !entry.existed) {
        holder.clear();
        return true;
    }
    const QByteArray digest = found.contents.DigestOf(entry.target);
    holder = !digest.isEmpty() && digest == (earlier ? entry.oldDigest : entry.newDigest)
                 ? entry.target
                 : found.CopyHolding(entry, earlier);
    holder = NameOf(holder);
    return !holder.isEmpty();
}

} // namespace

QList<WholeFile::SetVersion> WholeFile::SetVersions(const QString &folder, const Targets &targets,
                                                    Look *look)
{
    const QString path = FolderPath(folder);
    Looking looking(look);
    QList<SetVersion> versions;
    for (const QString &journal : TemporaryFiles(path, TemporaryNames(path))) {
        if (!IsJournal(journal))
            continue;
        const Found found =
            ReadFound(journal, StampOf(journal), targets, Folder::Outside, true, looking);
        if (found.state == Found::Waiting)
            break;
        if (!found.parsed)
            continue;
        for (const bool earlier : {false, true}) {
            SetVersion version{earlier, {}};
            bool whole = true;
            for (const Entry &entry : std::as_const(found.entries)) {
                QString holder;
                whole = whole && HolderIn(found, entry, earlier, holder);
                version.files.insert(NameOf(entry.target), holder);
            }
            if (whole)
                versions.append(version);
        }
    }
    return versions;
}
