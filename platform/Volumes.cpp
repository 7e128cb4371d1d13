#include "Volumes.h"

#include <QDir>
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
        for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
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
    const QString wanted = QDir::cleanPath(root);
    for (const Volume &volume : Mounted()) {
        if (QDir::cleanPath(volume.root) == wanted)
            return volume.label;
    }
    return QString();
}
