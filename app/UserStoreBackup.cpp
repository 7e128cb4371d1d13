#include "app/UserStore.h"

#include "platform/WholeFile.h"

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

using BackupFiles = UserStore::BackupFiles;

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

QStringList FileList(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Sum of the bytes taken as signed values, wrapping at 32 bits.
qint32 ByteSum(const QByteArray &bytes)
{
    quint32 sum = 0;
    for (const char byte : bytes)
        sum += quint32(qint32(qint8(byte)));
    return qint32(sum);
}

QByteArray Sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The content of "check.txt": the value in upper-case hexadecimal, no line end.
QByteArray ChecksumText(qint32 value)
{
    return QByteArray::number(quint32(value), 16).toUpper();
}

// The number on the first line of "check.txt", hexadecimal.
bool ReadChecksum(const QString &path, qint32 &value)
{
    QByteArray text;
    if (!WholeFile::ReadBounded(path, kMaxListBytes, text))
        return false;
    bool ok = false;
    value = qint32(text.split('\n').constFirst().trimmed().toUInt(&ok, 16));
    return ok;
}

// The backup's copies of the user folder, as they are now on disk; why they cannot be read.
QString ReadCopies(const QString &source, BackupFiles &files)
{
    qint64 total = 0;
    for (const QString &name : FileList(source)) {
        if (!IsUserFolderCopy(name))
            continue;
        const QString path = source + "/" + name;
        total += QFileInfo(path).size();
        if (total > kMaxBackupBytes)
            return UserStore::tr("%1 is too large for a backup of the user folder.").arg(name);
        if (!WholeFile::ReadBounded(path, kMaxBackupBytes, files[name]))
            return UserStore::tr("%1 cannot be read.").arg(name);
    }
    return QString();
}

// The manifest lists every copy with its SHA-256, and nothing else; the first copy that does not
// agree with it.
QString ManifestProblem(const QString &source, const BackupFiles &files)
{
    QByteArray manifest;
    if (!WholeFile::ReadBounded(source + "/" + kManifestFile, kMaxListBytes, manifest))
        return UserStore::tr("The manifest (%1) cannot be read.").arg(kManifestFile);
    QMap<QString, QByteArray> listed;
    for (const QByteArray &line : manifest.split('\n')) {
        if (line.isEmpty())
            continue;
        const int gap = line.indexOf("  ");
        const QString name = QString::fromUtf8(line.mid(gap + 2));
        if (gap <= 0 || listed.contains(name))
            return UserStore::tr("The manifest (%1) is damaged.").arg(kManifestFile);
        listed.insert(name, line.left(gap));
    }
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        if (!listed.contains(file.key()))
            return UserStore::tr("%1 is not listed in the manifest.").arg(file.key());
        if (listed.value(file.key()) != Sha256(file.value()))
            return UserStore::tr("%1 differs from the copy the manifest lists: it was changed "
                                 "after the backup.")
                .arg(file.key());
    }
    for (const QString &name : listed.keys()) {
        if (!files.contains(name))
            return UserStore::tr("%1 is listed in the manifest but missing.").arg(name);
    }
    return QString();
}

QString ChecksumProblem(const QString &source, const BackupFiles &files)
{
    qint32 stored = 0;
    if (!ReadChecksum(source + "/" + kChecksumFile, stored))
        return UserStore::tr("The checksum file (%1) is missing or cannot be read.")
            .arg(kChecksumFile);
    quint32 sum = 0;
    for (const QByteArray &bytes : files)
        sum += quint32(ByteSum(bytes));
    if (qint32(sum) != ~stored)
        return UserStore::tr("The files do not add up to the checksum in %1.").arg(kChecksumFile);
    return QString();
}

// A backup without manifest (as older versions wrote) is checked by its checksum alone, and
// only when the caller accepts that.
QString IntegrityProblem(const QString &source, const BackupFiles &files,
                         UserStore::ManifestCheck check)
{
    if (!files.contains(kUserFileCopy))
        return UserStore::tr("The backup holds no user file (%1).").arg(kUserFileCopy);
    QString problem;
    if (UserStore::HasManifest(source))
        problem = ManifestProblem(source, files);
    else if (check == UserStore::ManifestRequired)
        problem = UserStore::tr("The backup has no manifest (%1).").arg(kManifestFile);
    if (problem.isEmpty())
        problem = ChecksumProblem(source, files);
    if (problem.isEmpty() && !UserStore::IsReadableUserFile(files.value(kUserFileCopy)))
        problem =
            UserStore::tr("The user file of this backup (%1) cannot be read.").arg(kUserFileCopy);
    return problem;
}

} // namespace

// The copies, the manifest and the checksum replace an earlier backup in the destination
// together, or not at all; an earlier refresh that a crash cut short is finished first.
bool UserStore::Backup(const QString &destination)
{
    RecoverBackupFolder(destination);
    quint32 sum = 0;
    QByteArray manifest;
    QList<WholeFile::Content> copies;
    for (const QString &name : FileList(uaDir)) {
        const QString copy = Undotted(name);
        if (!IsUserFolderCopy(copy))
            continue;
        QByteArray bytes;
        if (!WholeFile::ReadBounded(uaDir + "/" + name, kMaxBackupBytes, bytes))
            return false;
        sum += quint32(ByteSum(bytes));
        manifest += Sha256(bytes) + "  " + copy.toUtf8() + "\n";
        copies.append({destination + "/" + copy, bytes});
    }
    copies.append({destination + "/" + kManifestFile, manifest});
    copies.append({destination + "/" + kChecksumFile, ChecksumText(qint32(~sum))});
    return WholeFile::WriteAll(copies, WholeFile::Access::OwnerOnly);
}

bool UserStore::IsUserFolderName(const QString &name)
{
    return name.startsWith('.') && IsUserFolderCopy(Undotted(name));
}

bool UserStore::IsBackupName(const QString &name)
{
    return name == kManifestFile || name == kChecksumFile || IsUserFolderCopy(name);
}

void UserStore::RecoverBackupFolder(const QString &folder)
{
    QStringList leftAlone;
    WholeFile::Recover(folder, IsBackupName, WholeFile::Folder::Outside, &leftAlone);
    for (const QString &journal : std::as_const(leftAlone))
        AddAudit("Backup folder: " + QDir::toNativeSeparators(journal) +
                 " is not a record of the program's writes: it and what it names were left alone");
}

bool UserStore::HasManifest(const QString &source)
{
    return QFile::exists(source + "/" + kManifestFile);
}

bool UserStore::IsBackup(const QString &folder)
{
    const QDir backup(folder);
    return backup.exists(kUserFileCopy) &&
           (backup.exists(kManifestFile) || backup.exists(kChecksumFile));
}

// A refresh of the backup that a crash cut short is finished before the backup is read.
QString UserStore::ReadBackup(const QString &source, ManifestCheck check, BackupFiles &files)
{
    RecoverBackupFolder(source);
    const QString problem = ReadCopies(source, files);
    return problem.isEmpty() ? IntegrityProblem(source, files, check) : problem;
}

bool UserStore::CheckRestoreIntegrity(const QString &source, ManifestCheck check)
{
    BackupFiles files;
    return ReadBackup(source, check, files).isEmpty();
}

bool UserStore::Restore(const QString &source, ManifestCheck check)
{
    BackupFiles files;
    return ReadBackup(source, check, files).isEmpty() && RestoreFiles(files).isEmpty();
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
    return index >= 0 && content.active.at(index).Has(UserRecord::Admin);
}

// The user file is replaced; an audit day that exists here is kept and a differing copy from the
// backup is written beside it. Every file is written, or none.
QString UserStore::RestoreFiles(const BackupFiles &files)
{
    QList<WholeFile::Content> restored;
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        const QString path = RestoredPath("." + Undotted(file.key()), file.value());
        if (!path.isEmpty())
            restored.append({path, file.value()});
    }
    if (WholeFile::WriteAll(restored, WholeFile::Access::OwnerOnly))
        return QString();
    return tr("The files of the backup cannot be written into %1 (is the disk full?). The user "
              "folder keeps its earlier files: make room on the disk, then restore again.")
        .arg(QDir::toNativeSeparators(uaDir));
}

// Where a file of the backup goes in the user folder; empty when the same audit day is there.
QString UserStore::RestoredPath(const QString &name, const QByteArray &bytes) const
{
    QString path = uaDir + "/" + name;
    if (!name.startsWith(kAuditFilePrefix))
        return path;
    const QString stem = path.left(path.lastIndexOf('.'));
    const QString suffix = path.mid(stem.size());
    for (int copy = 1; QFile::exists(path); ++copy) {
        QByteArray existing;
        if (WholeFile::Read(path, existing) && existing == bytes)
            return QString();
        path = stem + "-restored" + (copy > 1 ? QString::number(copy) : QString()) + suffix;
    }
    return path;
}

int UserStore::FileChecksum(const QString &path)
{
    QByteArray bytes;
    return WholeFile::Read(path, bytes) ? ByteSum(bytes) : -1;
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
