/*
 * Lists mounted volumes: when the environment variable names a folder, its sub-folders, sorted by
 * name, become volumes labelled with their names; otherwise the system's valid, ready mounts do.
 * Each root ends in "/". Label searches Mounted afresh on every call.
 */
#include "platform/Volumes.h"

#include "platform/FolderEntries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

QString VolumesFolder()
{
    return qEnvironmentVariable("TALVERIN_VOLUMES_DIR");
}

} // namespace

QList<Volume> Volumes::Mounted()
{
    QList<Volume> volumes;
    const QString folder = VolumesFolder();
    if (!folder.isEmpty()) {
        const QDir dir(folder);
        QStringList names;
        FolderEntries::List(folder, [&](const QByteArray &entry, FolderEntries::Type type) {
            const QString name = QFile::decodeName(entry);
            // An entry typed neither folder nor file (a link, or a type the listing left unknown)
            // is followed, so a link to a folder counts as a volume.
            if (type == FolderEntries::Type::Folder ||
                (type != FolderEntries::Type::File && QFileInfo(dir.filePath(name)).isDir()))
                names.append(name);
            return true;
        });
        names.sort();
        for (const QString &name : std::as_const(names))
            volumes.append({dir.absoluteFilePath(name) + "/", name});
        return volumes;
    }
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes()) {
        if (!storage.isValid() || !storage.isReady())
            continue;
        QString root = storage.rootPath();
        if (!root.endsWith('/'))
            root += '/';
        volumes.append({root, storage.name()});
    }
    return volumes;
}

QString Volumes::Label(const QString &root)
{
    // cleanPath drops a trailing slash, so "/mnt/a" matches the root "/mnt/a/"; an empty label
    // means no volume matched.
    const QString wanted = QDir::cleanPath(root);
    for (const Volume &volume : Mounted()) {
        if (QDir::cleanPath(volume.root) == wanted)
            return volume.label;
    }
    return QString();
}
