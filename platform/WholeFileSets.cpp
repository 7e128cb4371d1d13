#include "platform/WholeFileSets.h"

#include "platform/DiskCalls.h"
#include "platform/FolderEntries.h"
#include "platform/JournalProof.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QVector>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

using namespace DiskCalls;

namespace {

// The journal of a set being replaced, and of one whose replacement failed and is undone.
const char *const kForwardSuffix = ".set";
const char *const kUndoSuffix = ".undo";
const char kAsideMark = '~';
const char *const kJournalHead = "talverin-set";
const char *const kNoFile = "-";
const char *const kProofField = "proof ";
// A journal lists the files of one set; a file of a set is one of ours, far below the second.
constexpr qint64 kMaxJournalBytes = qint64(1) << 20;
constexpr qint64 kMaxSetFileBytes = qint64(256) << 20;

const QRegularExpression &TemporaryName()
{
    // The whole name: "$" alone would also match before a final line end.
    static const QRegularExpression name(
        QRegularExpression::anchoredPattern("\\.talverin-[0-9a-f]{8}(~|\\.set|\\.undo)?"));
    return name;
}

// One file of a set: the target (a name in the set's folder), the temporary file that replaces
// it, and whether the target was there before; its earlier file is kept as the temporary
// file's name with a mark. The digests of the new and the earlier file tell the set's own files
// from anything else that came to bear their names.
struct Entry
{
    QString target;
    QString written;
    bool existed = false;
    QByteArray newDigest;
    QByteArray oldDigest;

    QString Aside() const { return written + kAsideMark; }
};

QByteArray Encoded(const QString &name)
{
    return QUrl::toPercentEncoding(name);
}

QString Decoded(const QByteArray &field)
{
    return QUrl::fromPercentEncoding(field);
}

// The SHA-256 of a regular file (never through a link) of a set's size, in hexadecimal; empty
// for anything else.
QByteArray DigestOf(const QString &path)
{
    qint64 size = 0;
    const int fd = OpenRegular(path, false, &size);
    if (fd < 0)
        return QByteArray();
    QFile file;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const bool read =
        size <= kMaxSetFileBytes &&
        file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle) &&
        hash.addData(&file);
    if (!file.isOpen())
        ::close(fd);
    return read ? hash.result().toHex() : QByteArray();
}

bool IsDigest(const QByteArray &field)
{
    static const QRegularExpression digest(QRegularExpression::anchoredPattern("[0-9a-f]{64}"));
    return digest.match(QString::fromLatin1(field)).hasMatch();
}

// The journal: a head line, then one line per file: "1" when the target was there before (else
// "0"), the temporary file's name and the target's name, percent-encoded, the digest of the new
// file and that of the earlier one ("-" when there was none); last "proof" and the proof of all
// the lines before it.
QByteArray JournalText(const QVector<Entry> &entries)
{
    QByteArray text = QByteArray(kJournalHead) + "\n";
    for (const Entry &entry : entries)
        text += QByteArray(entry.existed ? "1 " : "0 ") + Encoded(NameOf(entry.written)) + " " +
                Encoded(NameOf(entry.target)) + " " + entry.newDigest + " " +
                (entry.existed ? entry.oldDigest : QByteArray(kNoFile)) + "\n";
    return text + kProofField + JournalProof::Of(text) + "\n";
}

// The journal's text without its proof line, and whether it may be followed in a folder of
// whose: in an Outside folder only with this installation's proof of that text. In the program's
// own folder the proof is not asked, so that a journal of an earlier version, or one whose key
// was lost, still completes its set.
bool Proven(const QByteArray &text, WholeFile::Folder whose, QByteArray &body)
{
    const int lastLine = text.endsWith('\n') ? text.lastIndexOf('\n', text.size() - 2) + 1 : -1;
    const bool hasProof = lastLine > 0 && text.mid(lastLine).startsWith(kProofField);
    body = hasProof ? text.left(lastLine) : text;
    if (whose == WholeFile::Folder::Own)
        return true;
    return hasProof &&
           JournalProof::Holds(body, text.mid(lastLine + qstrlen(kProofField)).chopped(1));
}

// A plain name in the folder: no path, no way out of the folder.
bool IsPlainName(const QString &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
           !name.contains(QChar(0));
}

// One line of a journal; false when it is not one this code wrote or names a target the folder's
// writer never writes.
bool ParseEntry(const QString &folder, const QByteArray &line, const WholeFile::Targets &targets,
                Entry &entry)
{
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() != 5 || (fields.at(0) != "0" && fields.at(0) != "1"))
        return false;
    const QString written = Decoded(fields.at(1));
    const QString target = Decoded(fields.at(2));
    const QRegularExpressionMatch temporary = TemporaryName().match(written);
    entry = {folder + target, folder + written, fields.at(0) == "1", fields.at(3), fields.at(4)};
    return temporary.hasMatch() && temporary.capturedLength(1) == 0 && IsPlainName(target) &&
           !TemporaryName().match(target).hasMatch() && targets(target) &&
           IsDigest(entry.newDigest) &&
           (entry.existed ? IsDigest(entry.oldDigest) : entry.oldDigest == kNoFile);
}

// The journal's files in folder; false when it is not one this code wrote for targets, each
// named once. proven: whether it may be followed in a folder of whose (see Proven).
bool ParseJournal(const QString &folder, const QByteArray &text, const WholeFile::Targets &targets,
                  WholeFile::Folder whose, QVector<Entry> &entries, bool &proven)
{
    QByteArray body;
    proven = Proven(text, whose, body);
    QList<QByteArray> lines = body.split('\n');
    if (lines.size() < 2 || lines.takeFirst() != kJournalHead || !lines.takeLast().isEmpty())
        return false;
    QSet<QString> names;
    for (const QByteArray &line : std::as_const(lines)) {
        Entry entry;
        if (!ParseEntry(folder, line, targets, entry) || names.contains(entry.target) ||
            names.contains(entry.written))
            return false;
        names.insert(entry.target);
        names.insert(entry.written);
        entries.append(entry);
    }
    return !entries.isEmpty();
}

// Whether each regular file the set's entries name is the very file the set wrote or kept, and
// each target a regular file or absent: a set is finished only then. Entries of other types are
// never renamed or removed.
bool HoldsOwnFiles(const QVector<Entry> &entries)
{
    for (const Entry &entry : entries) {
        if ((IsFile(entry.Aside()) &&
             (!entry.existed || DigestOf(entry.Aside()) != entry.oldDigest)) ||
            (IsFile(entry.written) && DigestOf(entry.written) != entry.newDigest) ||
            (Exists(entry.target) && !IsFile(entry.target)))
            return false;
    }
    return true;
}

// Removes path when it is a regular file: a set's own files are, nothing else is touched.
bool RemoveFile(const QString &path)
{
    return !IsFile(path) || Remove(path);
}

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

// The journals found not to be ours in a folder of whose, as they were then: one is not read
// again until it changes.
using Refusal = std::pair<QString, int>;
QHash<Refusal, Stamp> &LeftAloneJournals()
{
    static QHash<Refusal, Stamp> refused;
    return refused;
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

Held HeldBy(const Entry &entry)
{
    if (!Exists(entry.target))
        return entry.existed ? Held::Missing : Held::Earlier;
    const QByteArray digest = DigestOf(entry.target);
    if (!digest.isEmpty() && digest == entry.newDigest)
        return Held::New;
    return entry.existed && digest == entry.oldDigest ? Held::Earlier : Held::Other;
}

// The copy of the set that holds entry's earlier content (its second name) or its new one, when
// it is a regular file with the digest the journal records for it; empty otherwise.
QString CopyHolding(const Entry &entry, bool earlier)
{
    if (earlier && !entry.existed)
        return QString();
    const QString copy = earlier ? entry.Aside() : entry.written;
    return DigestOf(copy) == (earlier ? entry.oldDigest : entry.newDigest) ? copy : QString();
}

// For a set whose journal is not followed, the one change that cannot harm: each missing target
// gets its content back from a copy of the set (see WholeFile::LeftAlone); nothing else changes.
WholeFile::LeftAlone PutBackMissing(const QString &journal, const QVector<Entry> &entries,
                                    WholeFile::LeftAlone::Kind kind)
{
    WholeFile::LeftAlone found{journal, kind, {}, {}};
    QVector<Held> held;
    for (const Entry &entry : entries)
        held.append(HeldBy(entry));
    const bool anyNew = held.contains(Held::New);
    const bool anyEarlier = held.contains(Held::Earlier);
    const bool earlierFirst = anyNew == anyEarlier ? journal.endsWith(kUndoSuffix) : anyEarlier;
    for (int i = 0; i < entries.size(); ++i) {
        const Entry &entry = entries.at(i);
        if (held.at(i) == Held::Missing) {
            bool earlier = earlierFirst;
            QString copy = CopyHolding(entry, earlier);
            if (copy.isEmpty())
                copy = CopyHolding(entry, earlier = !earlier);
            if (!copy.isEmpty() && !Exists(entry.target) && Rename(copy, entry.target)) {
                found.putBack.append({copy, entry.target, earlier});
                held[i] = earlier ? Held::Earlier : Held::New;
            }
        }
        if (held.at(i) != Held::Earlier && !CopyHolding(entry, true).isEmpty())
            found.earlier.append({entry.Aside(), entry.target, true});
    }
    if (!found.putBack.isEmpty())
        SyncFolder(FolderOf(journal));
    return found;
}

// The set of the journal at path; false, the journal not followed, when it is not one this code
// wrote for targets (in an Outside folder: with its proof) or its files are not the set's own.
// Given leftAlone, a journal not followed is acted on (PutBackMissing) and added there once;
// then it is not read again until it changes.
bool ReadJournal(const QString &path, const WholeFile::Targets &targets, WholeFile::Folder whose,
                 QVector<Entry> &entries, QList<WholeFile::LeftAlone> *leftAlone)
{
    const Stamp stamp = StampOf(path);
    const Refusal refusal{path, int(whose)};
    const auto refused = LeftAloneJournals().constFind(refusal);
    if (refused != LeftAloneJournals().constEnd() && refused.value() == stamp)
        return false;
    QByteArray text;
    bool proven = false;
    const bool parsed = WholeFile::ReadBounded(path, kMaxJournalBytes, text) &&
                        ParseJournal(FolderOf(path), text, targets, whose, entries, proven);
    if (parsed && proven && HoldsOwnFiles(entries))
        return true;
    if (leftAlone != nullptr) {
        LeftAloneJournals().insert(refusal, stamp);
        using Kind = WholeFile::LeftAlone::Kind;
        leftAlone->append(
            parsed ? PutBackMissing(path, entries, proven ? Kind::Changed : Kind::Unproven)
                   : WholeFile::LeftAlone{path, Kind::Foreign, {}, {}});
    }
    entries.clear();
    return false;
}

// The journal written whole under its name, on the disk before any target changes; its path.
QString WriteJournal(const QString &folder, const QVector<Entry> &entries)
{
    const QString written = WriteTemporary(folder, JournalText(entries), 0600, false);
    const QString journal = written + kForwardSuffix;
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

// Each target as it was before the set, last file first; every temporary file of the set goes.
// Run again after a crash, it ends the same way.
bool UndoEntries(const QVector<Entry> &entries)
{
    bool undone = true;
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        if (IsFile(entry->Aside())) {
            // A hard link and its target are one file: the rename then leaves both names.
            undone = Rename(entry->Aside(), entry->target) && undone;
            undone = Remove(entry->Aside()) && undone;
        } else if (!entry->existed && !IsFile(entry->written) &&
                   DigestOf(entry->target) == entry->newDigest) {
            undone = Remove(entry->target) && undone;
        }
        undone = RemoveFile(entry->written) && undone;
    }
    return undone;
}

// Every temporary file still there takes its target's place; the earlier files go. A target
// that neither its new file nor anything else took (its new file gone by other hands) gets its
// earlier file back: nothing is left missing. Run again after a crash, it ends the same way.
bool CompleteEntries(const QVector<Entry> &entries)
{
    for (const Entry &entry : entries) {
        if (IsFile(entry.written)) {
            if (!Rename(entry.written, entry.target))
                return false;
        } else if (!Exists(entry.target) && IsFile(entry.Aside()) &&
                   !Rename(entry.Aside(), entry.target)) {
            return false;
        }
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

// Finishes the set of the journal at path, forward or back as the journal's name says; the
// journal goes last. False when the set could not be finished (the journal stays).
bool FinishSet(const QString &journal, const QVector<Entry> &entries)
{
    const QString folder = FolderOf(journal);
    if (journal.endsWith(kUndoSuffix)) {
        if (!UndoEntries(entries))
            return false;
        SyncFolder(folder);
        return Remove(journal);
    }
    return CompleteEntries(entries) && EndSet(journal, entries);
}

// A replacement that failed halfway: the journal turns into an undo journal first, so that a
// crash from here on undoes the set too.
void Undo(const QString &journal, const QVector<Entry> &entries)
{
    const QString undo = journal.left(journal.size() - qstrlen(kForwardSuffix)) + kUndoSuffix;
    if (!Rename(journal, undo))
        return;
    SyncFolder(FolderOf(journal));
    FinishSet(undo, entries);
}

bool IsJournal(const QString &path)
{
    return path.endsWith(kForwardSuffix) || path.endsWith(kUndoSuffix);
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
        if (TemporaryName().match(name).hasMatch() &&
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
    CompleteSets(
        folder, [&names](const QString &name) { return names.contains(name); }, Folder::Outside);
    QVector<Entry> entries;
    bool placeable = true;
    for (const Placement &placement : placements) {
        const bool existed = Exists(placement.second);
        Entry entry{placement.second, placement.first, existed, DigestOf(placement.first),
                    existed ? DigestOf(placement.second) : QByteArray()};
        placeable = placeable && FolderOf(placement.first) == folder &&
                    FolderOf(placement.second) == folder && !entry.newDigest.isEmpty() &&
                    (!existed || !entry.oldDigest.isEmpty());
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

namespace {

bool CompleteListedSets(const QString &folder, const QStringList &names,
                        const WholeFile::Targets &targets, WholeFile::Folder whose,
                        QList<WholeFile::LeftAlone> *leftAlone)
{
    bool completed = false;
    QStringList paths = TemporaryFiles(folder, names);
    std::reverse(paths.begin(), paths.end());
    for (const QString &path : std::as_const(paths)) {
        QVector<Entry> entries;
        if (IsJournal(path) && ReadJournal(path, targets, whose, entries, leftAlone))
            completed = FinishSet(path, entries) || completed;
    }
    return completed;
}

// A journal left alone keeps every temporary file: one of them may be an earlier file.
QStringList ListedLeftovers(const QString &folder, const QStringList &names,
                            const WholeFile::Targets &targets, WholeFile::Folder whose)
{
    const QStringList paths = TemporaryFiles(folder, names);
    QStringList needed;
    for (const QString &path : paths) {
        if (!IsJournal(path))
            continue;
        QVector<Entry> entries;
        if (!ReadJournal(path, targets, whose, entries, nullptr))
            return QStringList();
        needed.append(path);
        for (const Entry &entry : std::as_const(entries))
            needed << entry.written << entry.Aside();
    }
    QStringList leftovers;
    for (const QString &path : paths) {
        if (!needed.contains(path))
            leftovers.append(path);
    }
    return leftovers;
}

} // namespace

bool WholeFile::CompleteSets(const QString &folder, const Targets &targets, Folder whose,
                             QList<LeftAlone> *leftAlone)
{
    const QString path = FolderPath(folder);
    return CompleteListedSets(path, TemporaryNames(path), targets, whose, leftAlone);
}

QStringList WholeFile::Leftovers(const QString &folder, const Targets &targets, Folder whose)
{
    const QString path = FolderPath(folder);
    return ListedLeftovers(path, TemporaryNames(path), targets, whose);
}

QStringList WholeFile::Copies(const QString &folder)
{
    const QString path = FolderPath(folder);
    QStringList copies = TemporaryFiles(path, TemporaryNames(path));
    copies.erase(std::remove_if(copies.begin(), copies.end(), IsJournal), copies.end());
    return copies;
}

bool WholeFile::Recover(const QString &folder, const Targets &targets, Folder whose,
                        QList<LeftAlone> *leftAlone)
{
    return Recover(folder, TemporaryNames(FolderPath(folder)), targets, whose, leftAlone);
}

bool WholeFile::Recover(const QString &folder, const QStringList &names, const Targets &targets,
                        Folder whose, QList<LeftAlone> *leftAlone)
{
    const QString path = FolderPath(folder);
    const bool completed = CompleteListedSets(path, names, targets, whose, leftAlone);
    const QStringList leftovers = ListedLeftovers(path, names, targets, whose);
    for (const QString &leftover : leftovers)
        Remove(leftover);
    if (!leftovers.isEmpty())
        SyncFolder(path);
    return completed;
}

namespace {

// The name of the file that holds entry's content in the earlier or the new version of its set
// ("" when that version had none); false when no file does as the journal records it.
bool HolderIn(const Entry &entry, bool earlier, QString &holder)
{
    if (earlier && !entry.existed) {
        holder.clear();
        return true;
    }
    const QByteArray digest = earlier ? entry.oldDigest : entry.newDigest;
    holder = DigestOf(entry.target) == digest ? entry.target : CopyHolding(entry, earlier);
    holder = NameOf(holder);
    return !holder.isEmpty();
}

} // namespace

QList<WholeFile::SetVersion> WholeFile::SetVersions(const QString &folder, const Targets &targets)
{
    const QString path = FolderPath(folder);
    QList<SetVersion> versions;
    for (const QString &journal : TemporaryFiles(path, TemporaryNames(path))) {
        QByteArray text;
        QVector<Entry> entries;
        bool proven = false;
        if (!IsJournal(journal) || !ReadBounded(journal, kMaxJournalBytes, text) ||
            !ParseJournal(path, text, targets, Folder::Outside, entries, proven))
            continue;
        for (const bool earlier : {false, true}) {
            SetVersion version{earlier, {}};
            bool whole = true;
            for (const Entry &entry : std::as_const(entries)) {
                QString holder;
                whole = whole && HolderIn(entry, earlier, holder);
                version.files.insert(NameOf(entry.target), holder);
            }
            if (whole)
                versions.append(version);
        }
    }
    return versions;
}
