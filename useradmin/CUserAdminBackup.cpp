#include "CUserAdmin.h"

#include "useradmin/PrivateFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTextStream>

namespace {

const char *const kChecksumFile = "check.txt";
const char *const kManifestFile = "manifest.sha256";
const char *const kUserFileCopy = "ua.bin";

using BackupFiles = QMap<QString, QByteArray>;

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

// The number on the first line of "check.txt", hexadecimal.
bool ReadChecksum(const QString &path, qint32 &value)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool ok = false;
    value = qint32(QTextStream(&file).readLine().trimmed().toUInt(&ok, 16));
    return ok;
}

// The backup's copies of the user folder, as they are now on disk.
bool ReadBackup(const QString &source, BackupFiles &files)
{
    for (const QString &name : FileList(source)) {
        if (IsUserFolderCopy(name) && !PrivateFile::Read(source + "/" + name, files[name]))
            return false;
    }
    return true;
}

// The manifest lists every copy with its SHA-256, and nothing else.
bool MatchesManifest(const QString &source, const BackupFiles &files)
{
    QByteArray manifest;
    if (!PrivateFile::Read(source + "/" + kManifestFile, manifest))
        return false;
    QMap<QString, QByteArray> listed;
    for (const QByteArray &line : manifest.split('\n')) {
        if (line.isEmpty())
            continue;
        const int gap = line.indexOf("  ");
        if (gap <= 0)
            return false;
        const QString name = QString::fromUtf8(line.mid(gap + 2));
        if (listed.contains(name))
            return false;
        listed.insert(name, line.left(gap));
    }
    if (listed.keys() != files.keys())
        return false;
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        if (listed.value(file.key()) != Sha256(file.value()))
            return false;
    }
    return true;
}

bool MatchesChecksum(const QString &source, const BackupFiles &files)
{
    qint32 stored = 0;
    if (!ReadChecksum(source + "/" + kChecksumFile, stored))
        return false;
    quint32 sum = 0;
    for (const QByteArray &bytes : files)
        sum += quint32(ByteSum(bytes));
    return qint32(sum) == ~stored;
}

// A backup without manifest (as older versions wrote) is checked by its checksum alone, and
// only when the caller accepts that.
bool IsIntact(const QString &source, const BackupFiles &files, CUserAdmin::ManifestCheck check)
{
    if (!files.contains(kUserFileCopy) ||
        !CUserAdmin::IsReadableUserFile(files.value(kUserFileCopy)))
        return false;
    if (CUserAdmin::HasManifest(source) ? !MatchesManifest(source, files)
                                        : check == CUserAdmin::ManifestRequired)
        return false;
    return MatchesChecksum(source, files);
}

} // namespace

bool CUserAdmin::Backup(const QString &destination)
{
    quint32 sum = 0;
    QByteArray manifest;
    for (const QString &name : FileList(uaDir)) {
        const QString copy = Undotted(name);
        if (!IsUserFolderCopy(copy))
            continue;
        QByteArray bytes;
        if (!PrivateFile::Read(uaDir + "/" + name, bytes) ||
            !PrivateFile::Write(destination + "/" + copy, bytes))
            return false;
        sum += quint32(ByteSum(bytes));
        manifest += Sha256(bytes) + "  " + copy.toUtf8() + "\n";
    }
    return PrivateFile::Write(destination + "/" + kManifestFile, manifest) &&
           WriteChecksumFile(destination + "/" + kChecksumFile, qint32(~sum));
}

bool CUserAdmin::HasManifest(const QString &source)
{
    return QFile::exists(source + "/" + kManifestFile);
}

bool CUserAdmin::HasReadableUserFile(const QString &source)
{
    QByteArray bytes;
    return PrivateFile::Read(source + "/" + kUserFileCopy, bytes) && IsReadableUserFile(bytes);
}

bool CUserAdmin::CheckRestoreIntegrity(const QString &source, ManifestCheck check) const
{
    BackupFiles files;
    return ReadBackup(source, files) && IsIntact(source, files, check);
}

bool CUserAdmin::Restore(const QString &source, ManifestCheck check)
{
    BackupFiles files;
    if (!ReadBackup(source, files) || !IsIntact(source, files, check))
        return false;
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        if (!RestoreFile("." + Undotted(file.key()), file.value()))
            return false;
    }
    return true;
}

// The user file is replaced; an audit day that exists here is kept and a differing copy from the
// backup is written beside it.
bool CUserAdmin::RestoreFile(const QString &name, const QByteArray &bytes)
{
    QString path = uaDir + "/" + name;
    if (name.startsWith(kAuditFilePrefix)) {
        const QString stem = path.left(path.lastIndexOf('.'));
        const QString suffix = path.mid(stem.size());
        for (int copy = 1;; ++copy) {
            QByteArray existing;
            if (!QFile::exists(path))
                break;
            if (PrivateFile::Read(path, existing) && existing == bytes)
                return true;
            path = stem + "-restored" + (copy > 1 ? QString::number(copy) : QString()) + suffix;
        }
    }
    return PrivateFile::Write(path, bytes);
}

int CUserAdmin::FileChecksum(const QString &path)
{
    QByteArray bytes;
    return PrivateFile::Read(path, bytes) ? ByteSum(bytes) : -1;
}

bool CUserAdmin::WriteChecksumFile(const QString &path, int value)
{
    return PrivateFile::Write(path, QByteArray::number(quint32(value), 16).toUpper());
}

int CUserAdmin::ReadChecksumFile(const QString &path)
{
    qint32 value = -1;
    return ReadChecksum(path, value) ? value : -1;
}
