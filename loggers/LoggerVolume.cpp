#include "loggers/LoggerVolume.h"

#include "loggers/Families.h"
#include "platform/FolderChanges.h"
#include "platform/FolderEntries.h"
#include "platform/HiddenFolder.h"
#include "platform/Volumes.h"
#include "platform/WholeFile.h"
#include "platform/WholeFileSets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <optional>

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
    for (const LoggerFamily *family : Family::all) {
        for (const LoggerLabel &known : LoggerVolume::Labels(family->modelCode)) {
            if (known.label == label)
                return true;
        }
    }
    return false;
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
    case TakMuImage::modelCode:
        return WithRulVariant("RulMu", {"TakMu", "PendraMu", "Qv7-M"});
    case TakLcdImage::modelCode:
        return WithRulVariant("RulLcd", {"TakLcd", "Pendra"});
    case TakLcdMuImage::modelCode:
        return WithRulVariant("RulLcdMu", {"TakLcdMu", "Qv7-ML"});
    case OTubImage::modelCode:
        return {{"oTub", ".VXL"}, {"uJar", ".VXL"}};
    default:
        return {};
    }
}

namespace {

// The volumes of mounted labelled for the family, each with the label's data-file suffix.
QList<std::pair<Volume, QString>> FamilyVolumes(quint16 modelCode, const QList<Volume> &mounted)
{
    const QVector<LoggerLabel> labels = LoggerVolume::Labels(modelCode);
    QList<std::pair<Volume, QString>> found;
    for (const Volume &volume : mounted) {
        for (const LoggerLabel &label : labels) {
            if (volume.label == label.label)
                found.append({volume, label.suffix});
        }
    }
    return found;
}

} // namespace

QStringList LoggerVolume::Roots(quint16 modelCode, const QList<Volume> &mounted)
{
    QStringList roots;
    for (const auto &[volume, suffix] : FamilyVolumes(modelCode, mounted))
        roots << volume.root;
    return roots;
}

namespace {

// A logger's volume holds a handful of entries: its data file, its PDF, the command file, the
// temporary files of a write cut short and what the system adds. A listing stops after this
// many, so that listing a volume crowded with other files (at its first look and after each
// change there) costs little more than a logger's. A data file or a temporary file listed after
// them is not seen: on a logger's own FAT volume entries are listed in the order they were made,
// and the logger makes its files first; a volume that lists more entries before its data file is
// taken for no logger's.
constexpr int kMaxRootEntries = 256;

bool MayBeFile(FolderEntries::Type type)
{
    return type == FolderEntries::Type::File || type == FolderEntries::Type::Unknown;
}

// A name that is not hidden and ends with suffix in any case (the suffix is ASCII).
bool IsDataFileName(const QByteArray &name, const QByteArray &suffix)
{
    return !name.startsWith('.') && name.size() >= suffix.size() &&
           qstrnicmp(name.constData() + name.size() - suffix.size(), suffix.constData(),
                     uint(suffix.size())) == 0;
}

// The names of a volume's root that a logger and the program use, from one listing of its first
// entries that looks at no other one: the first data-file name listed (a regular file, not
// hidden; its type the only one asked) and the temporary files of interrupted writes.
struct RootNames
{
    QString dataFile;
    QStringList temporaries;
};

RootNames ListRoot(const QString &root, const QString &suffix)
{
    RootNames names;
    const QByteArray temporaryPrefix(WholeFile::kTemporaryPrefix);
    const QByteArray dataSuffix = suffix.toLatin1();
    int listed = 0;
    FolderEntries::List(root, [&](const QByteArray &entry, FolderEntries::Type type) {
        if (entry.startsWith(temporaryPrefix)) {
            names.temporaries.append(QFile::decodeName(entry));
        } else if (names.dataFile.isEmpty() && IsDataFileName(entry, dataSuffix) &&
                   MayBeFile(type)) {
            const QString name = QFile::decodeName(entry);
            if (FolderEntries::TypeOf(QDir(root).filePath(name)) == FolderEntries::Type::File)
                names.dataFile = name;
        }
        return ++listed < kMaxRootEntries;
    });
    return names;
}

// The notices of the volumes' roots, for the program's life.
FolderChanges &RootChanges()
{
    static FolderChanges changes;
    return changes;
}

// The names of a volume's root as its last listing found them while nothing was made, removed or
// renamed there since; a root whose entries may have changed is listed afresh.
RootNames LookAtRoot(const QString &root, const QString &suffix)
{
    static QHash<QString, RootNames> looked;
    const QString key = root + '\n' + suffix;
    if (RootChanges().Changed(root) || !looked.contains(key))
        looked.insert(key, ListRoot(root, suffix));
    return looked.value(key);
}

QString DataFileIn(const QString &root, const RootNames &names, const QString &suffix)
{
    return names.dataFile.endsWith(suffix) ? QDir(root).filePath(names.dataFile) : QString();
}

// What the program writes on a volume: its data file and the logger's PDF beside it, together
// (a configuration), each no larger than a family's data file or a logger's report.
WholeFile::Targets VolumeTargets(const QString &suffix)
{
    int dataFileBytes = 0;
    for (const LoggerFamily *family : Family::all)
        dataFileBytes = qMax(dataFileBytes, family->volumeFileSize);
    return {[suffix](const QString &name) {
                return name.endsWith(suffix, Qt::CaseInsensitive) ||
                       name.endsWith(".PDF", Qt::CaseInsensitive);
            },
            2, dataFileBytes + LoggerVolume::kMostPdfBytes};
}

} // namespace

QString LoggerVolume::FindDataFile(quint16 modelCode)
{
    for (const auto &[volume, suffix] : FamilyVolumes(modelCode, Volumes::Mounted())) {
        const QString path = DataFileIn(volume.root, ListRoot(volume.root, suffix), suffix);
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

// The logger reads nothing but its own files: every temporary file left on the volume goes.
LoggerVolume::Scan LoggerVolume::ScanVolumes(quint16 modelCode, const DataFileReader &read,
                                             VolumeTurns *tick)
{
    std::optional<VolumeTurns> own;
    if (tick == nullptr)
        tick = &own.emplace(Volumes::Mounted());
    Scan scan;
    for (const auto &[volume, suffix] : FamilyVolumes(modelCode, tick->Mounted())) {
        RootNames names = LookAtRoot(volume.root, suffix);
        // A set completed or undone, or a missing file put back, is listed afresh. Journals that
        // the tick cannot afford wait for a later one, and the volume's data file with them.
        if (names.temporaries.isEmpty()) {
            tick->Settled(volume.root);
        } else {
            const WholeFile::Targets targets = VolumeTargets(suffix);
            WholeFile::Look share = tick->ShareFor(volume.root, targets);
            const bool repaired =
                WholeFile::Recover(volume.root, names.temporaries, targets,
                                   WholeFile::Folder::Outside, &scan.leftAlone, &share);
            tick->Looked(volume.root, share);
            if (repaired)
                scan.repaired.append(volume.root);
            if (share.unfinished)
                continue;
            names = LookAtRoot(volume.root, suffix);
        }
        const QString dataFile = DataFileIn(volume.root, names, suffix);
        if (dataFile.isEmpty())
            continue;
        if (!read || read(dataFile)) {
            scan.dataFile = dataFile;
            break;
        }
        scan.unreadable.append(dataFile);
    }
    return scan;
}

SeenFolder LoggerVolume::SeeRoot(const QString &dataFile)
{
    return RootChanges().See(QFileInfo(dataFile).absolutePath());
}

bool LoggerVolume::StillRoot(const SeenFolder &root)
{
    return root.IsEmpty() || RootChanges().StillSeen(root);
}

QString LoggerVolume::TemporaryFolder()
{
    const QString folder = HiddenFolder::PathFor(QDir::homePath(), "talverin-temp");
    return HiddenFolder::Hide(folder) ? folder : QString();
}

bool LoggerVolume::IsVolumeFilePath(const QString &path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString bestRoot;
    QString bestLabel;
    for (const Volume &volume : Volumes::Mounted()) {
        QString root = QDir::cleanPath(volume.root);
        if (!root.endsWith('/'))
            root += '/';
        if (absolute.startsWith(root) && root.size() > bestRoot.size()) {
            bestRoot = root;
            bestLabel = volume.label;
        }
    }
    if (bestRoot.isEmpty() || !IsLoggerLabel(bestLabel) || absolute.size() <= bestRoot.size())
        return false;
    const QStringList parts = absolute.mid(bestRoot.size()).split('/');
    QString current = bestRoot;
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

QString LoggerVolume::RootHolding(const QString &path)
{
    QString existing = AbsolutePath(path);
    while (!QFileInfo::exists(existing) && existing != "/")
        existing = QFileInfo(existing).path();
    const QString landing = QFileInfo(existing).canonicalFilePath() + '/';
    for (const Volume &volume : Volumes::Mounted()) {
        const QString root = QFileInfo(volume.root).canonicalFilePath();
        if (IsLoggerLabel(volume.label) && !root.isEmpty() && landing.startsWith(root + '/'))
            return volume.root;
    }
    return QString();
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
    QByteArray bytes;
    if (!copied || !WholeFile::ReadBounded(temporary.fileName(), data.size(), bytes) ||
        bytes != data || !IsVolumeFilePath(path))
        return false;
    if (QStorageInfo(FolderOf(path)).bytesAvailable() < bytes.size())
        return false;
    const QString written = WholeFile::WriteBeside(path, bytes);
    if (written.isEmpty())
        return false;
    if (HeldVolumeWrites *holder = HeldVolumeWrites::HolderOf(path))
        holder->replacements.append({written, path});
    else if (!WholeFile::Replace(written, path))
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
        QFile::remove(replacement.written);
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

bool HeldVolumeWrites::Commit()
{
    Release();
    QList<WholeFile::Placement> placements;
    for (const Replacement &replacement : std::as_const(replacements))
        placements.append({replacement.written, replacement.path});
    replacements.clear();
    return WholeFile::ReplaceAll(placements);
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
