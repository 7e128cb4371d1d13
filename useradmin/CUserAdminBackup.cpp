#include "CUserAdmin.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSaveFile>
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

bool ReadWhole(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// Written beside the target and renamed onto it, so a failed copy leaves the old file whole.
bool WriteWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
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
        if (IsUserFolderCopy(name) && !ReadWhole(source + "/" + name, files[name]))
            return false;
    }
    return true;
}

// The manifest lists every copy with its SHA-256, and nothing else.
bool MatchesManifest(const QString &source, const BackupFiles &files)
{
    QByteArray manifest;
    if (!ReadWhole(source + "/" + kManifestFile, manifest))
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

bool IsIntact(const QString &source, const BackupFiles &files)
{
    return files.contains(kUserFileCopy) && MatchesManifest(source, files) &&
           MatchesChecksum(source, files);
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
        if (!ReadWhole(uaDir + "/" + name, bytes) || !WriteWhole(destination + "/" + copy, bytes))
            return false;
        sum += quint32(ByteSum(bytes));
        manifest += Sha256(bytes) + "  " + copy.toUtf8() + "\n";
    }
    return WriteWhole(destination + "/" + kManifestFile, manifest) &&
           WriteChecksumFile(destination + "/" + kChecksumFile, qint32(~sum));
}

bool CUserAdmin::CheckRestoreIntegrity(const QString &source) const
{
    BackupFiles files;
    return ReadBackup(source, files) && IsIntact(source, files);
}

bool CUserAdmin::Restore(const QString &source)
{
    BackupFiles files;
    if (!ReadBackup(source, files) || !IsIntact(source, files))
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
            if (ReadWhole(path, existing) && existing == bytes)
                return true;
            path = stem + "-restored" + (copy > 1 ? QString::number(copy) : QString()) + suffix;
        }
    }
    return WriteWhole(path, bytes) &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

int CUserAdmin::FileChecksum(const QString &path)
{
    QByteArray bytes;
    return ReadWhole(path, bytes) ? ByteSum(bytes) : -1;
}

bool CUserAdmin::WriteChecksumFile(const QString &path, int value)
{
    return WriteWhole(path, QByteArray::number(quint32(value), 16).toUpper());
}

int CUserAdmin::ReadChecksumFile(const QString &path)
{
    qint32 value = -1;
    return ReadChecksum(path, value) ? value : -1;
}
