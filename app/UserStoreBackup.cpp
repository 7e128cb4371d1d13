#include "app/UserStore.h"

#include "app/JournalNotice.h"
#include "app/ReadingText.h"
#include "platform/DiskCalls.h"
#include "platform/FolderEntries.h"
#include "platform/WholeFile.h"
#include "platform/WholeFileSets.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char *const kChecksumFile = "check.txt";
const char *const kManifestFile = "manifest.sha256";
const char *const kUserFileCopy = "ua.bin";
// A backup is read whole into memory: the files of a user folder stay far below this.
constexpr qint64 kMaxBackupBytes = qint64(256) << 20;
// The manifest and the checksum file list no more than a line per file.
constexpr qint64 kMaxListBytes = qint64(1) << 20;
// A backup holds a file per audit day: this many are 27 years of them.
constexpr int kMostBackupFiles = 10000;

using BackupFiles = UserStore::BackupFiles;

// A reason a backup is refused for, told in a box and kept in English in the audit trail.
ToldText Told(const char *source)
{
    return ToldText("CUserAdmin", source);
}

// The name a file of the user folder has in a backup: without its leading dot.
QString Undotted(QString name)
{
    name.replace(".VorixManager", "VorixManager");
    return name.replace(".ua", "ua");
}

// Whether a file of a backup folder belongs to the user folder.
bool IsUserFolderCopy(const QString &name)
{
    const QString restored = "." + Undotted(name);
    return name != kManifestFile && !restored.contains(kChecksumFile) &&
           (restored.contains("Manager") || restored.contains("ua"));
}

bool IsBackupName(const QString &name)
{
    return name == kManifestFile || name == kChecksumFile || IsUserFolderCopy(name);
}

bool IsUserFolderName(const QString &name)
{
    return name.startsWith('.') && IsUserFolderCopy(Undotted(name));
}

bool Stopped(const std::atomic_bool *stop)
{
    return stop != nullptr && stop->load();
}

// A stop is looked for between pieces of this size of what is hashed or summed.
constexpr int kPieceBytes = 1 << 20;

// Every entry of folder, whatever its type, by name.
QStringList EntriesOf(const QString &folder)
{
    QStringList names;
    FolderEntries::List(folder, [&names](const QByteArray &name, FolderEntries::Type) {
        names.append(QFile::decodeName(name));
        return true;
    });
    names.sort();
    return names;
}

// Where each file of a backup is read from, by its name in the backup: the folder's own entry,
// or, in a version of a set cut short there, the file that holds it then.
using Layout = QMap<QString, QString>;

Layout LayoutOf(const QString &source, const WholeFile::SetVersion *version)
{
    Layout layout;
    const QStringList names = QDir(source).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names)
        layout.insert(name, source + "/" + name);
    if (version == nullptr)
        return layout;
    for (auto file = version->files.cbegin(); file != version->files.cend(); ++file) {
        if (file.value().isEmpty())
            layout.remove(file.key());
        else
            layout.insert(file.key(), source + "/" + file.value());
    }
    return layout;
}

// Sum of the bytes taken as signed values, wrapping at 32 bits; a raised stop ends it between
// two pieces (the sum then counts for nothing).
qint32 ByteSum(const QByteArray &bytes, const std::atomic_bool *stop = nullptr)
{
    quint32 sum = 0;
    for (int start = 0; start < bytes.size() && !Stopped(stop); start += kPieceBytes) {
        const int end = qMin(bytes.size(), start + kPieceBytes);
        for (int i = start; i < end; ++i)
            sum += quint32(qint32(qint8(bytes.at(i))));
    }
    return qint32(sum);
}

// The digest of bytes in hexadecimal; empty when a raised stop ended it between two pieces.
QByteArray Sha256(const QByteArray &bytes, const std::atomic_bool *stop = nullptr)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int start = 0; start < bytes.size(); start += kPieceBytes) {
        if (Stopped(stop))
            return QByteArray();
        hash.addData(bytes.constData() + start, qMin(kPieceBytes, bytes.size() - start));
    }
    return hash.result().toHex();
}

// The content of "check.txt": the value in upper-case hexadecimal, no line end.
QByteArray ChecksumText(qint32 value)
{
    return QByteArray::number(quint32(value), 16).toUpper();
}

// The number on the first line of the text of "check.txt", hexadecimal.
bool ParseChecksum(const QByteArray &text, qint32 &value)
{
    bool ok = false;
    value = qint32(text.split('\n').constFirst().trimmed().toUInt(&ok, 16));
    return ok;
}

bool ReadChecksum(const QString &path, qint32 &value)
{
    QByteArray text;
    return WholeFile::ReadBounded(path, kMaxListBytes, text) && ParseChecksum(text, value);
}

// The backup's copies of the user folder (those the manifest lists, when there is one), sized up
// before any is read, each a regular file, never through a link; why they cannot be read. A raised
// stop ends the reading between two pieces of a file.
ToldText ReadCopies(const Layout &layout, const QStringList &names, BackupFiles &files,
                    const std::atomic_bool *stop)
{
    qint64 total = 0;
    for (const QString &name : names) {
        const QString path = layout.value(name);
        const WholeFile::Reading found = WholeFile::Probe(path, kMaxBackupBytes);
        if (found != WholeFile::Reading::Read && found != WholeFile::Reading::TooLarge)
            return ReadingText::Told(found, name);
        total += QFileInfo(path).size();
        if (found == WholeFile::Reading::TooLarge || total > kMaxBackupBytes)
            return Told(QT_TRANSLATE_NOOP("CUserAdmin",
                                          "%1 is too large for a backup of the user folder."))
                .Arg(name);
    }
    for (const QString &name : names) {
        const WholeFile::Reading found =
            WholeFile::ReadEntry(layout.value(name), kMaxBackupBytes, files[name], stop);
        if (found != WholeFile::Reading::Read)
            return ReadingText::Told(found, name);
    }
    return ToldText();
}

// Why a backup lacks the file name, which its layout does not hold: missing (told as missing),
// or what stands at its name in source (a folder, or a link to one, which no layout holds).
ToldText Absent(const QString &source, const QString &name, const ToldText &missing)
{
    const WholeFile::Reading found = WholeFile::Probe(source + "/" + name, kMaxBackupBytes);
    const ToldText standing = ReadingText::Told(found, name);
    return found == WholeFile::Reading::Missing || standing.IsEmpty() ? missing : standing;
}

// The manifest's lines: the SHA-256 of each file by its name; why it cannot be read.
ToldText ReadManifest(const Layout &layout, QMap<QString, QByteArray> &listed)
{
    QByteArray manifest;
    const WholeFile::Reading found =
        WholeFile::ReadEntry(layout.value(kManifestFile), kMaxListBytes, manifest);
    if (found != WholeFile::Reading::Read)
        return ReadingText::Told(found, kManifestFile);
    for (const QByteArray &line : manifest.split('\n')) {
        if (line.isEmpty())
            continue;
        const int gap = line.indexOf("  ");
        const QString name = QString::fromUtf8(line.mid(gap + 2));
        if (gap <= 0 || listed.contains(name))
            return Told(QT_TRANSLATE_NOOP("CUserAdmin", "The manifest (%1) is damaged."))
                .Arg(kManifestFile);
        listed.insert(name, line.left(gap));
    }
    return ToldText();
}

// The manifest lists every copy in the backup of source, and nothing else; the first name that
// does not agree with it.
ToldText ListingProblem(const QString &source, const QStringList &copies,
                        const QMap<QString, QByteArray> &listed)
{
    for (const QString &name : copies) {
        if (!listed.contains(name))
            return Told(QT_TRANSLATE_NOOP("CUserAdmin", "%1 is not listed in the manifest."))
                .Arg(name);
    }
    for (const QString &name : listed.keys()) {
        if (!copies.contains(name))
            return Absent(
                source, name,
                Told(QT_TRANSLATE_NOOP("CUserAdmin", "%1 is listed in the manifest but missing."))
                    .Arg(name));
    }
    return ToldText();
}

// The first copy whose SHA-256 is not the one the manifest lists.
ToldText DigestProblem(const BackupFiles &files, const QMap<QString, QByteArray> &listed,
                       const std::atomic_bool *stop)
{
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        if (listed.value(file.key()) != Sha256(file.value(), stop))
            return Told(QT_TRANSLATE_NOOP("CUserAdmin",
                                          "%1 differs from the copy the manifest lists: it was "
                                          "changed after the backup."))
                .Arg(file.key());
    }
    return ToldText();
}

ToldText ChecksumProblem(const QString &source, const Layout &layout, const BackupFiles &files,
                         const std::atomic_bool *stop)
{
    const ToldText missing =
        Told(
            QT_TRANSLATE_NOOP("CUserAdmin", "The checksum file (%1) is missing or cannot be read."))
            .Arg(kChecksumFile);
    if (!layout.contains(kChecksumFile))
        return Absent(source, kChecksumFile, missing);
    QByteArray text;
    const WholeFile::Reading found =
        WholeFile::ReadEntry(layout.value(kChecksumFile), kMaxListBytes, text);
    if (found != WholeFile::Reading::Read)
        return found == WholeFile::Reading::Missing ? missing
                                                    : ReadingText::Told(found, kChecksumFile);
    qint32 stored = 0;
    if (!ParseChecksum(text, stored))
        return Told(QT_TRANSLATE_NOOP("CUserAdmin", "The checksum file (%1) is damaged."))
            .Arg(kChecksumFile);
    quint32 sum = 0;
    for (const QByteArray &bytes : files)
        sum += quint32(ByteSum(bytes, stop));
    if (qint32(sum) != ~stored)
        return Told(QT_TRANSLATE_NOOP("CUserAdmin",
                                      "The files do not add up to the checksum in %1."))
            .Arg(kChecksumFile);
    return ToldText();
}

// The backup of source laid out in layout, read and checked: its names and the manifest's list
// first, then the copies it lists, sized up before they are read; a backup without manifest (as
// older versions wrote) is checked by its checksum alone, and only when the caller accepts that.
// Why it cannot be restored.
ToldText ReadBackupIn(const QString &source, const Layout &layout, UserStore::ManifestCheck check,
                      BackupFiles &files, const std::atomic_bool *stop)
{
    QStringList copies;
    for (const QString &name : layout.keys()) {
        if (IsUserFolderCopy(name))
            copies.append(name);
    }
    if (!copies.contains(kUserFileCopy))
        return Absent(source, kUserFileCopy,
                      Told(QT_TRANSLATE_NOOP("CUserAdmin", "The backup holds no user file (%1)."))
                          .Arg(kUserFileCopy));
    const bool manifest = layout.contains(kManifestFile);
    if (!manifest && check == UserStore::ManifestRequired)
        return Absent(source, kManifestFile,
                      Told(QT_TRANSLATE_NOOP("CUserAdmin", "The backup has no manifest (%1)."))
                          .Arg(kManifestFile));
    QMap<QString, QByteArray> listed;
    ToldText problem = manifest ? ReadManifest(layout, listed) : ToldText();
    if (problem.IsEmpty() && manifest)
        problem = ListingProblem(source, copies, listed);
    if (problem.IsEmpty())
        problem = ReadCopies(layout, copies, files, stop);
    if (problem.IsEmpty() && manifest)
        problem = DigestProblem(files, listed, stop);
    if (problem.IsEmpty())
        problem = ChecksumProblem(source, layout, files, stop);
    if (!problem.IsEmpty())
        return problem;
    switch (UserStore::UseOf(files.value(kUserFileCopy))) {
    case UserStore::UserFileUse::Usable:
        return ToldText();
    case UserStore::UserFileUse::WithoutAdministrator:
        return Told(QT_TRANSLATE_NOOP("CUserAdmin", "The user file of this backup (%1) holds no "
                                                    "administrator who can log in."))
            .Arg(kUserFileCopy);
    case UserStore::UserFileUse::Unreadable:
        break;
    }
    return Told(
               QT_TRANSLATE_NOOP("CUserAdmin", "The user file of this backup (%1) cannot be read."))
        .Arg(kUserFileCopy);
}

// Why the entry at path, which a backup or a restore replaces, may not be replaced by the rule of
// every whole-file write: a file marked read-only, or an entry that is no regular file; empty
// when it may be.
ToldText ReplaceProblem(const QString &path)
{
    if (WholeFile::MayReplace(path))
        return ToldText();
    const QString shown = QDir::toNativeSeparators(path);
    if (!DiskCalls::IsFile(path))
        return ReadingText::Told(WholeFile::Probe(path, kMaxBackupBytes), shown);
    return Told(QT_TRANSLATE_NOOP("CUserAdmin",
                                  "%1 is marked read-only and is never replaced: make it "
                                  "writable, or move it out of the folder."))
        .Arg(shown);
}

// Why a backup of the files named targets cannot go into destination, as it stands: each entry
// at a target's name must be a regular file of a backup's size that may be read (what the backup
// replaces, which it keeps until the new files are all in place), and no other file that Restore
// takes for a part of the backup may stay beside it (an audit day of an earlier backup that the
// user folder no longer holds, say): Restore would refuse the folder.
ToldText DestinationProblem(const QString &destination, const QStringList &targets)
{
    for (const QString &name : EntriesOf(destination)) {
        const QString path = destination + "/" + name;
        const QString shown = QDir::toNativeSeparators(path);
        if (targets.contains(name)) {
            const WholeFile::Reading found = WholeFile::Probe(path, kMaxBackupBytes);
            if (found != WholeFile::Reading::Read)
                return ReadingText::Told(found, shown) + ToldText::Plain(" ") +
                       Told(QT_TRANSLATE_NOOP("CUserAdmin",
                                              "A backup cannot replace it: move it out of the "
                                              "folder, or choose another folder."));
            if (const ToldText problem = ReplaceProblem(path); !problem.IsEmpty())
                return problem;
        } else if (IsBackupName(name) &&
                   FolderEntries::TypeOf(path) != FolderEntries::Type::Folder) {
            return Told(QT_TRANSLATE_NOOP("CUserAdmin",
                                          "%1 would stay beside the new backup, and Restore "
                                          "would then refuse the folder: move it out of the "
                                          "folder, or back up into an empty folder."))
                .Arg(shown);
        }
    }
    return ToldText();
}

} // namespace

// The user folder's own files (dotted names) as a backup holds them. An entry that is no regular
// file is not copied, and never followed or opened; a file that cannot be read whole, or more
// than a backup holds, makes no backup.
UserStore::BackupSet UserStore::ReadUserFolder() const
{
    BackupSet set;
    qint64 total = 0;
    for (const QString &name : EntriesOf(uaDir)) {
        if (!IsUserFolderName(name))
            continue;
        const QString path = uaDir + "/" + name;
        QByteArray bytes;
        const WholeFile::Reading found = WholeFile::ReadEntry(path, kMaxBackupBytes, bytes);
        if (found == WholeFile::Reading::Read) {
            total += bytes.size();
            set.copies.insert(Undotted(name), bytes);
        } else if (found == WholeFile::Reading::Link || found == WholeFile::Reading::Special ||
                   found == WholeFile::Reading::Folder) {
            set.notCopied.append({path, found});
        } else if (found != WholeFile::Reading::Missing) {
            set.problem = ReadingText::Told(found, QDir::toNativeSeparators(path));
            return set;
        }
        if (total > kMaxBackupBytes) {
            set.problem =
                Told(QT_TRANSLATE_NOOP("CUserAdmin",
                                       "%1 is too large for a backup of the user folder."))
                    .Arg(name);
            return set;
        }
    }
    return set;
}

// The copies, the manifest and the checksum replace an earlier backup in the destination
// together, or not at all, once the folder is found to take them; the folder is then read back as
// Restore reads it. The folder's journals were looked at before (BackupFolderRecovered).
UserStore::BackupWritten UserStore::WriteBackup(const QString &destination, const BackupSet &set,
                                                const std::atomic_bool *stop)
{
    if (!set.problem.IsEmpty())
        return {BackupOutcome::Refused, set.problem};
    quint32 sum = 0;
    QByteArray manifest;
    QList<WholeFile::Content> contents;
    for (auto copy = set.copies.cbegin(); copy != set.copies.cend(); ++copy) {
        sum += quint32(ByteSum(copy.value(), stop));
        manifest += Sha256(copy.value(), stop) + "  " + copy.key().toUtf8() + "\n";
        contents.append({destination + "/" + copy.key(), copy.value()});
    }
    contents.append({destination + "/" + kManifestFile, manifest});
    contents.append({destination + "/" + kChecksumFile, ChecksumText(qint32(~sum))});
    QStringList targets = set.copies.keys();
    targets << kManifestFile << kChecksumFile;
    const ToldText problem = DestinationProblem(destination, targets);
    if (!problem.IsEmpty())
        return {BackupOutcome::Refused, problem};
    if (Stopped(stop))
        return {BackupOutcome::Cancelled, ToldText()};
    if (!WholeFile::WriteAll(contents, WholeFile::Access::OwnerOnly))
        return {BackupOutcome::NotWritten, ToldText()};
    BackupFiles written;
    const ToldText unrestorable =
        ReadBackupIn(destination, LayoutOf(destination, nullptr), ManifestRequired, written, stop);
    if (Stopped(stop))
        return {BackupOutcome::Unchecked, ToldText()};
    if (!unrestorable.IsEmpty())
        return {BackupOutcome::Unrestorable, unrestorable};
    return {BackupOutcome::Done, ToldText()};
}

bool UserStore::Backup(const QString &destination)
{
    return WriteBackup(destination, ReadUserFolder()).outcome == BackupOutcome::Done;
}

// A restore writes the files of a backup.
WholeFile::Targets UserStore::UserFolderTargets()
{
    return {IsUserFolderName, kMostBackupFiles, kMaxBackupBytes};
}

WholeFile::Targets UserStore::BackupTargets()
{
    return {IsBackupName, kMostBackupFiles + 2, kMaxBackupBytes + 2 * kMaxListBytes};
}

// A look at a backup folder affords one journal of a backup's: a folder holds one such journal
// at a time. The others are left alone unread, with every temporary file, and told; so are those
// a stopped look had not decided, which its caller tells.
QStringList UserStore::BackupFolderRecovered(const QString &folder, const std::atomic_bool *stop)
{
    QList<WholeFile::LeftAlone> leftAlone;
    WholeFile::Look look = WholeFile::Look::OfOneJournal(BackupTargets());
    look.stop = stop;
    WholeFile::Recover(folder, BackupTargets(), WholeFile::Folder::Outside, &leftAlone, &look);
    QStringList notes;
    for (const WholeFile::LeftAlone &journal : std::as_const(leftAlone))
        notes.append("Backup folder: " + JournalNotice::Text(journal).English());
    if (look.unfinished && !Stopped(stop))
        notes.append("Backup folder: " +
                     QString("%1 holds more journals than one look reads: those not read were "
                             "left alone, with every temporary file beside them.")
                         .arg(QDir::toNativeSeparators(folder)));
    return notes;
}

namespace {

QList<WholeFile::SetVersion> BackupVersions(const QString &source, const std::atomic_bool *stop)
{
    WholeFile::Look look = WholeFile::Look::OfOneJournal(UserStore::BackupTargets());
    look.stop = stop;
    return WholeFile::SetVersions(source, UserStore::BackupTargets(), &look);
}

// The first whole version of a set cut short in source, read into read.
void ReadVersions(const QString &source, UserStore::ManifestCheck check,
                  const std::atomic_bool *stop, UserStore::BackupRead &read)
{
    for (const WholeFile::SetVersion &version : BackupVersions(source, stop)) {
        BackupFiles files;
        if (!ReadBackupIn(source, LayoutOf(source, &version), check, files, stop).IsEmpty())
            continue;
        read.files = files;
        read.problem = ToldText();
        read.notes.append(
            "Backup folder: " +
            QString("%1 holds a backup whose refresh was cut short: the %2 backup "
                    "was read, from the files its journal names.")
                .arg(QDir::toNativeSeparators(source), version.earlier ? "earlier" : "new"));
        break;
    }
}

} // namespace

// A manifest in the folder, or in a version of a set cut short there.
bool UserStore::HasManifest(const QString &source, const std::atomic_bool *stop)
{
    if (DiskCalls::Exists(source + "/" + kManifestFile))
        return true;
    for (const WholeFile::SetVersion &version : BackupVersions(source, stop)) {
        if (!version.files.value(kManifestFile).isEmpty())
            return true;
    }
    return false;
}

// Whatever stands at those names, a link that leads nowhere included.
bool UserStore::IsBackup(const QString &folder)
{
    const auto there = [&folder](const char *name) {
        return DiskCalls::Exists(folder + "/" + name);
    };
    return there(kUserFileCopy) && (there(kManifestFile) || there(kChecksumFile));
}

// A refresh of the backup that a crash cut short is finished before the backup is read. One
// whose journal cannot be followed (see WholeFile::LeftAlone) leaves the folder as it is: the
// backup is then read as the journal records it, its new files or else its earlier ones,
// whichever is whole, and the audit trail says which. A stop is looked for between the steps,
// and within the looks at the journals between pieces of what they hash.
UserStore::BackupRead UserStore::ReadBackupFolder(const QString &source, ManifestCheck check,
                                                  const std::atomic_bool *stop)
{
    BackupRead read;
    read.notes = BackupFolderRecovered(source, stop);
    if (!Stopped(stop))
        read.problem = ReadBackupIn(source, LayoutOf(source, nullptr), check, read.files, stop);
    if (!Stopped(stop) && !read.problem.IsEmpty())
        ReadVersions(source, check, stop, read);
    if (Stopped(stop)) {
        read.files.clear();
        read.problem = ToldText();
    }
    return read;
}

ToldText UserStore::ReadBackup(const QString &source, ManifestCheck check, BackupFiles &files)
{
    const BackupRead read = ReadBackupFolder(source, check);
    WriteNotes(read.notes);
    files = read.files;
    return read.problem;
}

void UserStore::WriteNotes(const QStringList &notes)
{
    for (const QString &note : notes)
        AddAudit(note);
}

bool UserStore::CheckRestoreIntegrity(const QString &source, ManifestCheck check)
{
    BackupFiles files;
    return ReadBackup(source, check, files).IsEmpty();
}

bool UserStore::Restore(const QString &source, ManifestCheck check)
{
    BackupFiles files;
    return ReadBackup(source, check, files).IsEmpty() && RestoreFiles(files).IsEmpty();
}

bool UserStore::IsAdministratorOf(const BackupFiles &files, const QString &name,
                                  const QString &password)
{
    UserFileContent content;
    QBuffer buffer;
    buffer.setData(files.value(kUserFileCopy));
    if (!buffer.open(QIODevice::ReadOnly) || !ReadUserFile(&buffer, content))
        return false;
    const int index = FindLogin(content.active, name, password);
    return index >= 0 &&
           IsAdministratorWhoCanLogIn(content.active.at(index), QDateTime::currentDateTime());
}

// The user file is replaced; an audit day that exists here is kept and a differing copy from the
// backup is written beside it. Every file is written, or none.
ToldText UserStore::RestoreFiles(const BackupFiles &files)
{
    QList<WholeFile::Content> restored;
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        const QString path = RestoredPath("." + Undotted(file.key()), file.value());
        if (!path.isEmpty())
            restored.append({path, file.value()});
    }
    for (const WholeFile::Content &file : std::as_const(restored))
        if (const ToldText problem = ReplaceProblem(file.first); !problem.IsEmpty())
            return problem;
    if (WholeFile::WriteAll(restored, WholeFile::Access::OwnerOnly))
        return ToldText();
    return Told(QT_TRANSLATE_NOOP("CUserAdmin",
                                  "The files of the backup cannot be written into %1 (is the "
                                  "disk full?). The user folder keeps its earlier files: make "
                                  "room on the disk, then restore again."))
        .Arg(QDir::toNativeSeparators(uaDir));
}

// Where a file of the backup goes in the user folder; empty when the same audit day is there.
QString UserStore::RestoredPath(const QString &name, const QByteArray &bytes) const
{
    QString path = uaDir + "/" + name;
    if (!name.startsWith(kAuditFilePrefix))
        return path;
    const QString stem = path.left(path.lastIndexOf('.'));
    const QString suffix = path.mid(stem.size());
    for (int copy = 1; DiskCalls::Exists(path); ++copy) {
        QByteArray existing;
        if (WholeFile::ReadBounded(path, kMaxBackupBytes, existing) && existing == bytes)
            return QString();
        path = stem + "-restored" + (copy > 1 ? QString::number(copy) : QString()) + suffix;
    }
    return path;
}

int UserStore::FileChecksum(const QString &path)
{
    QByteArray bytes;
    return WholeFile::ReadBounded(path, kMaxBackupBytes, bytes) ? ByteSum(bytes) : -1;
}

bool UserStore::WriteChecksumFile(const QString &path, int value)
{
    return WholeFile::Write(path, ChecksumText(value), WholeFile::Access::OwnerOnly);
}

int UserStore::ReadChecksumFile(const QString &path)
{
    qint32 value = -1;
    return ReadChecksum(path, value) ? value : -1;
}
