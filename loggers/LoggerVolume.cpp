#include "loggers/LoggerVolume.h"

#include "loggers/ModelTraits.h"
#include "platform/HiddenFolder.h"
#include "platform/Volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

QVector<LoggerLabel> WithRulVariant(const QString &rul, const QStringList &others)
{
    QVector<LoggerLabel> labels;
    for (const QString &label : others)
        labels.append({label, ".VXL"});
    labels.insert(1, {rul, ".WYL"});
    return labels;
}

bool IsLoggerLabel(const QString &label)
{
    for (quint16 code : {16, 17, 18, 33}) {
        for (const LoggerLabel &known : LoggerVolume::Labels(code)) {
            if (known.label == label)
                return true;
        }
    }
    return false;
}

// Whether a volume file may be replaced: absent, or a regular file (no link) not marked
// read-only, which is kept even for a user whom the system lets write it.
bool MayReplace(const QString &path, mode_t *mode)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT;
    *mode = status.st_mode & 0777;
    return S_ISREG(status.st_mode) && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// Writes all of data to a new file beside path, synced, when the volume has room for it; its
// path, or empty (nothing left behind) when it cannot be written whole.
QString WriteBeside(const QString &path, const QByteArray &data)
{
    mode_t mode = 0644;
    const QString folder = LoggerVolume::FolderOf(path);
    if (!MayReplace(path, &mode) || QStorageInfo(folder).bytesAvailable() < data.size())
        return QString();
    QByteArray name = QFile::encodeName(folder + ".talverin-XXXXXX");
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return QString();
    bool ok = ::fchmod(fd, mode) == 0;
    qint64 written = 0;
    while (ok && written < data.size()) {
        const ssize_t count =
            ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        ok = count > 0;
        if (ok)
            written += count;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(name.constData());
        return QString();
    }
    return QFile::decodeName(name);
}

bool Rename(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

void Remove(const QString &path)
{
    ::unlink(QFile::encodeName(path).constData());
}

void SyncFolderOf(const QString &path)
{
    const int folder = ::open(QFile::encodeName(LoggerVolume::FolderOf(path)).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

// Puts the file written beside path in its place.
bool Replace(const QString &written, const QString &path)
{
    if (!Rename(written, path)) {
        Remove(written);
        return false;
    }
    SyncFolderOf(path);
    return true;
}

// Moves the file at path to a new name beside it; that name, or empty when it could not be moved.
QString SetAside(const QString &path)
{
    QByteArray name = QFile::encodeName(LoggerVolume::FolderOf(path) + ".talverin-old-XXXXXX");
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return QString();
    ::close(fd);
    const QString aside = QFile::decodeName(name);
    if (Rename(path, aside))
        return aside;
    Remove(aside);
    return QString();
}

// The mounted volume whose root holds the absolute path (the deepest one), its root ending with
// "/"; an empty root when none does.
Volume VolumeOf(const QString &absolute)
{
    Volume best;
    for (const Volume &volume : Volumes::Mounted()) {
        QString root = QDir::cleanPath(volume.root);
        if (!root.endsWith('/'))
            root += '/';
        if (absolute.startsWith(root) && root.size() > best.root.size())
            best = {root, volume.label};
    }
    return best;
}

QString AbsolutePath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

QVector<LoggerLabel> LoggerVolume::Labels(quint16 modelCode)
{
    switch (modelCode) {
    case CTakMu::modelCode:
        return WithRulVariant("RulMu", {"TakMu", "PendraMu", "Qv7-M"});
    case CTakLcd::modelCode:
        return WithRulVariant("RulLcd", {"TakLcd", "Pendra"});
    case CTakLcdMu::modelCode:
        return WithRulVariant("RulLcdMu", {"TakLcdMu", "Qv7-ML"});
    case CoTub::modelCode:
        return {{"oTub", ".VXL"}, {"uJar", ".VXL"}};
    default:
        return {};
    }
}

QString LoggerVolume::FindDataFile(quint16 modelCode)
{
    const QVector<LoggerLabel> labels = Labels(modelCode);
    for (const Volume &volume : Volumes::Mounted()) {
        for (const LoggerLabel &label : labels) {
            if (volume.label != label.label)
                continue;
            const QDir root(volume.root);
            const QStringList names = root.entryList(
                {"*" + label.suffix.toLower()}, QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
            if (!names.isEmpty() && names.first().endsWith(label.suffix))
                return root.filePath(names.first());
        }
    }
    return QString();
}

QString LoggerVolume::TemporaryFolder()
{
    const QString folder = HiddenFolder::PathFor(QDir::homePath(), "talverin-temp");
    return HiddenFolder::Hide(folder) ? folder : QString();
}

bool LoggerVolume::IsVolumeFilePath(const QString &path)
{
    const QString absolute = AbsolutePath(path);
    const Volume volume = VolumeOf(absolute);
    if (volume.root.isEmpty() || !IsLoggerLabel(volume.label) ||
        absolute.size() <= volume.root.size())
        return false;
    const QStringList parts = absolute.mid(volume.root.size()).split('/');
    QString current = volume.root;
    for (int i = 0; i < parts.size(); ++i) {
        current += parts.at(i);
        const QFileInfo info(current);
        if (info.isSymLink())
            return false;
        if (i + 1 < parts.size() && !info.isDir())
            return false;
        current += '/';
    }
    return true;
}

bool LoggerVolume::WriteFile(const QString &path, const QByteArray &data)
{
    const QString folder = TemporaryFolder();
    if (folder.isEmpty())
        return false;
    // The copy is removed when this returns, whatever the outcome.
    QTemporaryFile temporary(folder + "/temp-XXXXXX." + QFileInfo(path).suffix());
    if (!temporary.open())
        return false;
    const bool copied = temporary.write(data) == data.size() && temporary.flush();
    temporary.close();
    QFile copy(temporary.fileName());
    if (!copied || !copy.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = copy.readAll();
    copy.close();
    if (bytes != data || !IsVolumeFilePath(path))
        return false;
    const QString written = WriteBeside(path, bytes);
    if (written.isEmpty())
        return false;
    if (HeldVolumeWrites *holder = HeldVolumeWrites::HolderOf(path))
        holder->replacements.append({written, path});
    else if (!Replace(written, path))
        return false;
    return true;
}

QVector<HeldVolumeWrites *> HeldVolumeWrites::holders;

HeldVolumeWrites::HeldVolumeWrites(const QString &path)
{
    const QString absolute = AbsolutePath(path);
    const Volume volume = VolumeOf(absolute);
    if (IsLoggerLabel(volume.label))
        root = volume.root;
}

HeldVolumeWrites::~HeldVolumeWrites()
{
    Release();
    for (const Replacement &replacement : replacements)
        Remove(replacement.written);
}

void HeldVolumeWrites::Hold()
{
    if (!root.isEmpty() && !holders.contains(this))
        holders.append(this);
}

void HeldVolumeWrites::Release()
{
    holders.removeAll(this);
}

HeldVolumeWrites *HeldVolumeWrites::HolderOf(const QString &path)
{
    const QString absolute = AbsolutePath(path);
    for (auto holder = holders.crbegin(); holder != holders.crend(); ++holder) {
        if (absolute.startsWith((*holder)->root))
            return *holder;
    }
    return nullptr;
}

// Each file in its place in the order written, the file it replaces set aside; when one cannot
// be put in place, those already placed are taken back and the set-aside files restored.
bool HeldVolumeWrites::Commit()
{
    Release();
    struct Placed
    {
        QString path;
        QString aside; // empty when nothing was there
    };
    QVector<Placed> placed;
    bool complete = true;
    for (const Replacement &replacement : std::as_const(replacements)) {
        if (!complete) {
            Remove(replacement.written);
            continue;
        }
        const bool existed = QFileInfo::exists(replacement.path);
        const QString aside = existed ? SetAside(replacement.path) : QString();
        complete = (!existed || !aside.isEmpty()) && Rename(replacement.written, replacement.path);
        if (complete) {
            placed.append({replacement.path, aside});
            continue;
        }
        Remove(replacement.written);
        if (!aside.isEmpty())
            Rename(aside, replacement.path);
    }
    replacements.clear();
    for (auto file = placed.crbegin(); file != placed.crend(); ++file) {
        if (!complete && file->aside.isEmpty())
            Remove(file->path);
        else if (!complete)
            Rename(file->aside, file->path);
        else if (!file->aside.isEmpty())
            Remove(file->aside);
        SyncFolderOf(file->path);
    }
    return complete;
}

QString LoggerVolume::FolderOf(const QString &path)
{
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString LoggerVolume::ReplaceDataSuffix(const QString &path, const QString &newSuffix, bool withWyl)
{
    const bool replaceable = path.endsWith(".vxl", Qt::CaseInsensitive) ||
                             (withWyl && path.endsWith(".wyl", Qt::CaseInsensitive));
    if (!replaceable || FolderOf(path).size() == path.size() - 4)
        return QString();
    return path.left(path.size() - 4) + newSuffix;
}
