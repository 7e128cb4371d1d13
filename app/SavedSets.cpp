/*
 * Decides under which name a download's set of files is saved, and finds sets of a trip saved
 * before. PlaceFor walks the copy names base, "base (2)", ... and takes the first where nothing
 * stands, or where nothing but regular files stands and the data file keeps nothing the new one
 * lacks (KeepsNothingMore). TripFiles gathers a trip's files from one or more folders within one
 * shared budget of listed entries; Holding and HoldingBytes then search only what was gathered.
 * File reads are bounded by Vxl::maxFileBytes or by the size looked for.
 */
#include "app/SavedSets.h"

#include "app/SavedRecording.h"
#include "loggers/VxlFile.h"
#include "platform/DiskCalls.h"
#include "platform/FolderEntries.h"
#include "platform/WholeFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace SavedSets {

namespace {

// Whether the data file at path, a regular file and no link, holds recording.
bool HoldsRecording(const QString &path, const SavedRecording &recording, AppState *owner)
{
    // A link is refused before it is read; an unreadable file counts as not holding the recording.
    const QFileInfo file(path);
    SavedRecording saved;
    return !file.isSymLink() && file.isFile() && ReadSavedRecording(path, owner, saved) &&
           saved.SameReadingsAs(recording);
}

// Matches the trip's name, an optional "_" time stamp of 8 and 6 digits, an optional copy number
// and one kind's extension; e.g. "LM123456_0003 (2).csv" matches, "LM123456_00031.vxl" does not.
QRegularExpression TripFileName(const QString &trip)
{
    QStringList extensions;
    for (const Kind &kind : kKinds)
        extensions << QRegularExpression::escape(kind.extension);
    return QRegularExpression("^" + QRegularExpression::escape(trip) +
                              "(_\\d{8}_\\d{6})?( \\(\\d+\\))?(" + extensions.join('|') + ")$");
}

// Whether the file at path, whose bytes have digest, is the file known holding knownDigest.
bool IsDigestOf(const QString &path, const QByteArray &digest, const QString &known,
                const QByteArray &knownDigest)
{
    // An empty known digest never matches, and paths are compared after cleanPath, so "a//b.vxl"
    // equals "a/b.vxl".
    return !knownDigest.isEmpty() && digest == knownDigest &&
           QDir::cleanPath(path) == QDir::cleanPath(known);
}

// The first entry at a name of the set named base that is no regular file; empty when none.
QString EntryInTheWay(const QString &base)
{
    // Checks the names in kKinds order and reports the first that is in the way.
    for (const Kind &kind : kKinds) {
        const QString path = base + kind.extension;
        if (InTheWay(path))
            return path;
    }
    return QString();
}

bool MayBeRegularFile(const QString &path, FolderEntries::Type type)
{
    // When the listing could not tell the entry's type, the path itself is asked.
    if (type == FolderEntries::Type::Unknown)
        type = FolderEntries::TypeOf(path);
    return type == FolderEntries::Type::File;
}

} // namespace

// A missing path is not in the way; only an existing entry that is no regular file is.
bool InTheWay(const QString &path)
{
    return DiskCalls::Exists(path) && !DiskCalls::IsFile(path);
}

bool Exists(const QString &base)
{
    for (const Kind &kind : kKinds)
        if (DiskCalls::Exists(base + kind.extension))
            return true;
    return false;
}

QString CopyName(const QString &base, int copy)
{
    // CopyName("x", 1) is "x", CopyName("x", 2) is "x (2)".
    return copy == 1 ? base : QString("%1 (%2)").arg(base).arg(copy);
}

Place PlaceFor(const QString &base, const SavedDataFile &file, AppState *owner)
{
    Place place;
    // Returns an empty Place, whose base is empty, when every copy up to kMostCopies is taken.
    for (int copy = 1; copy <= kMostCopies; ++copy) {
        const QString candidate = CopyName(base, copy);
        const QString inTheWay = EntryInTheWay(candidate);
        // A name with only other kinds of file, e.g. "base.txt" and no "base.vxl", fails the read
        // in KeepsNothingMore and moves the save on to the next copy.
        if (!Exists(candidate) ||
            (inTheWay.isEmpty() &&
             KeepsNothingMore(candidate + ".vxl", file, owner, &place.holdsAlready))) {
            place.base = candidate;
            return place;
        }
        // Only why base itself was passed over is reported: whether its data file held this
        // recording, and what blocked reading it.
        if (copy == 1) {
            place.sameRecordingKept = HoldsRecording(candidate + ".vxl", file.recording, owner);
            QByteArray bytes;
            place.inTheWay = inTheWay.isEmpty() ? candidate + ".vxl" : inTheWay;
            // With no irregular entry the data file is read to learn why it could not be compared;
            // otherwise the irregular entry is only probed.
            place.found = inTheWay.isEmpty()
                              ? WholeFile::ReadEntry(place.inTheWay, Vxl::maxFileBytes, bytes)
                              : WholeFile::Probe(place.inTheWay, Vxl::maxFileBytes);
            // Read or Missing means nothing blocked reading, so no entry is reported as in the
            // way; the name was taken for what it held.
            if (place.found == WholeFile::Reading::Read ||
                place.found == WholeFile::Reading::Missing)
                place.inTheWay.clear();
        }
    }
    return {};
}

bool KeepsNothingMore(const QString &path, const SavedDataFile &file, AppState *owner, bool *same)
{
    QByteArray saved;
    QString savedNote;
    QString note;
    const int trailer = file.trailerAt;
    // A file with no bytes reads nothing, so it never keeps nothing more.
    const bool read =
        !file.bytes.isEmpty() && WholeFile::ReadBounded(path, Vxl::maxFileBytes, saved);
    const QByteArray digest =
        read ? QCryptographicHash::hash(saved, QCryptographicHash::Sha256) : QByteArray();
    // The file holds just what the record last wrote there, or read from it: what the user
    // changed of the record since (the note among it) goes over it.
    const bool ownLast = read &&
                         (IsDigestOf(path, digest, file.lastWritten, file.lastWrittenDigest) ||
                          IsDigestOf(path, digest, file.readFrom, file.readDigest)) &&
                         HoldsRecording(path, file.recording, owner);
    // Otherwise the bytes up to the trailer must be equal and the saved note empty or the same;
    // e.g. a saved note "x" against a new note "y" keeps the old file.
    const bool keepsNothingMore =
        read && (ownLast || (saved.left(trailer) == file.bytes.left(trailer) &&
                             VxlFile::TrailerNote(saved, trailer, savedNote) &&
                             VxlFile::TrailerNote(file.bytes, trailer, note) &&
                             (savedNote.isEmpty() || savedNote == note)));
    // The very same bytes only where the whole file equals the new one, trailer included.
    if (same != nullptr)
        *same = keepsNothingMore && saved == file.bytes;
    return keepsNothingMore;
}

TripFiles::TripFiles(const QString &trip) : trip(trip) {}

void TripFiles::LookIn(const QString &folder)
{
    // Once the budget is spent, later folders add nothing.
    if (entriesLeft <= 0)
        return;
    const QRegularExpression name = TripFileName(trip);
    // The encoded prefix filters entries before any name is decoded and matched.
    const QByteArray prefix = QFile::encodeName(trip);
    const QDir dir(folder);
    FolderEntries::List(folder, [&](const QByteArray &entry, FolderEntries::Type type) {
        if (entry.startsWith(prefix)) {
            const QString path = dir.filePath(QFile::decodeName(entry));
            if (name.match(QFile::decodeName(entry)).hasMatch() && MayBeRegularFile(path, type))
                found << QFileInfo(path);
        }
        // Every entry listed counts against the budget, matching or not; returning false stops the
        // listing.
        return --entriesLeft > 0;
    });
}

QString TripFiles::Holding(const SavedRecording &recording, AppState *owner) const
{
    QFileInfoList dataFiles;
    for (const QFileInfo &file : found)
        if (file.fileName().endsWith(".vxl"))
            dataFiles << file;
    // Newest first; the stable sort keeps the order found among equal times.
    std::stable_sort(
        dataFiles.begin(), dataFiles.end(),
        [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() > b.lastModified(); });
    // At most kMostDataFiles files are read, however many were found.
    const int read = qMin(int(dataFiles.size()), kMostDataFiles);
    for (int i = 0; i < read; ++i)
        if (HoldsRecording(dataFiles.at(i).filePath(), recording, owner))
            return dataFiles.at(i).filePath().chopped(int(qstrlen(".vxl")));
    return QString();
}

QString TripFiles::HoldingBytes(const QString &extension, const QByteArray &bytes) const
{
    for (const QFileInfo &file : found) {
        QByteArray saved;
        // The size is compared first, so only files of the same length are read, and no further
        // than that length.
        if (file.fileName().endsWith(extension) && file.size() == bytes.size() &&
            WholeFile::ReadBounded(file.filePath(), bytes.size(), saved) && saved == bytes)
            return file.filePath();
    }
    return QString();
}

} // namespace SavedSets
