#include "platform/WholeFile.h"

#include "platform/DiskCalls.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>
#include <QVector>

#include <algorithm>

using namespace DiskCalls;

namespace {

// The journal of a set being replaced, and of one whose replacement failed and is undone.
const char *const kForwardSuffix = ".set";
const char *const kUndoSuffix = ".undo";
const char kAsideMark = '~';
const char *const kJournalHead = "talverin-set";

const QRegularExpression &TemporaryName()
{
    static const QRegularExpression name("^\\.talverin-[0-9a-f]{8}(~|\\.set|\\.undo)?$");
    return name;
}

// One file of a set: the target (a name in the set's folder), the temporary file that replaces
// it, and whether the target was there before; its earlier file is kept as the temporary
// file's name with a mark.
struct Entry
{
    QString target;
    QString written;
    bool existed = false;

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

// The journal: a head line, then one line per file: "1" when the target was there before (else
// "0"), the temporary file's name and the target's name, percent-encoded.
QByteArray JournalText(const QVector<Entry> &entries)
{
    QByteArray text = QByteArray(kJournalHead) + "\n";
    for (const Entry &entry : entries)
        text += QByteArray(entry.existed ? "1 " : "0 ") + Encoded(NameOf(entry.written)) + " " +
                Encoded(NameOf(entry.target)) + "\n";
    return text;
}

// A plain name in the folder: no path, no way out of the folder.
bool IsPlainName(const QString &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
           !name.contains(QChar(0));
}

// The journal's files in folder; false when it is not one this code wrote.
bool ParseJournal(const QString &folder, const QByteArray &text, QVector<Entry> &entries)
{
    QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 2 || lines.takeFirst() != kJournalHead || !lines.takeLast().isEmpty())
        return false;
    for (const QByteArray &line : std::as_const(lines)) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 3 || (fields.at(0) != "0" && fields.at(0) != "1"))
            return false;
        const QString written = Decoded(fields.at(1));
        const QString target = Decoded(fields.at(2));
        const QRegularExpressionMatch temporary = TemporaryName().match(written);
        if (!temporary.hasMatch() || temporary.capturedLength(1) > 0 || !IsPlainName(target) ||
            TemporaryName().match(target).hasMatch())
            return false;
        entries.append({folder + target, folder + written, fields.at(0) == "1"});
    }
    return !entries.isEmpty();
}

bool ReadJournal(const QString &path, QVector<Entry> &entries)
{
    QByteArray text;
    return WholeFile::Read(path, text) && ParseJournal(FolderOf(path), text, entries);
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
        } else if (!entry->existed && !IsFile(entry->written)) {
            undone = Remove(entry->target) && undone;
        }
        undone = Remove(entry->written) && undone;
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
        Remove(entry.Aside());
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

// The temporary files of folder (journals included) by path, newest first.
QStringList TemporaryFiles(const QString &folder)
{
    QStringList paths;
    const QDir dir(folder);
    const QStringList names = dir.entryList({QString(kTemporaryPrefix) + "*"},
                                            QDir::Files | QDir::Hidden | QDir::System, QDir::Time);
    for (const QString &name : names) {
        if (TemporaryName().match(name).hasMatch())
            paths.append(dir.filePath(name));
    }
    return paths;
}

bool IsJournal(const QString &path)
{
    return path.endsWith(kForwardSuffix) || path.endsWith(kUndoSuffix);
}

QString FolderPath(const QString &folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
}

} // namespace

// A single file needs no journal: its rename replaces it at once. An earlier set left in the
// folder by a crash is finished first, so that its journal never reaches over this one.
bool WholeFile::ReplaceAll(const QList<Placement> &placements)
{
    if (placements.size() == 1)
        return Replace(placements.first().first, placements.first().second);
    if (placements.isEmpty())
        return true;
    const QString folder = FolderOf(placements.first().second);
    CompleteSets(folder);
    QVector<Entry> entries;
    bool placeable = true;
    for (const Placement &placement : placements) {
        const bool existed = Exists(placement.second);
        placeable = placeable && FolderOf(placement.first) == folder &&
                    FolderOf(placement.second) == folder && (!existed || IsFile(placement.second));
        entries.append({placement.second, placement.first, existed});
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

bool WholeFile::CompleteSets(const QString &folder)
{
    bool completed = false;
    QStringList paths = TemporaryFiles(FolderPath(folder));
    std::reverse(paths.begin(), paths.end());
    for (const QString &path : std::as_const(paths)) {
        QVector<Entry> entries;
        if (IsJournal(path) && ReadJournal(path, entries))
            completed = FinishSet(path, entries) || completed;
    }
    return completed;
}

// A journal that cannot be read keeps every temporary file: one of them may be an earlier file.
QStringList WholeFile::Leftovers(const QString &folder)
{
    const QStringList paths = TemporaryFiles(FolderPath(folder));
    QStringList needed;
    for (const QString &path : paths) {
        if (!IsJournal(path))
            continue;
        QVector<Entry> entries;
        if (!ReadJournal(path, entries))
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

bool WholeFile::Recover(const QString &folder)
{
    const bool completed = CompleteSets(folder);
    const QStringList leftovers = Leftovers(folder);
    for (const QString &path : leftovers)
        Remove(path);
    if (!leftovers.isEmpty())
        SyncFolder(FolderPath(folder));
    return completed;
}
