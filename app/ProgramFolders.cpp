#include "app/ProgramFolders.h"

#include "app/UserStore.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The path with its longest existing part resolved (links, ".."), the rest appended as given.
QString Resolved(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    while (!QFileInfo(existing).exists() && !QFileInfo(existing).isSymLink()) {
        const int slash = existing.lastIndexOf('/');
        if (slash <= 0)
            return existing + rest;
        rest.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    // A link that leads nowhere resolves to nothing: it is taken as written.
    return (canonical.isEmpty() ? existing : canonical) + rest;
}

bool IsInside(const QString &resolvedPath, const QString &folder)
{
    const QString resolvedFolder = Resolved(folder);
    return resolvedPath == resolvedFolder || resolvedPath.startsWith(resolvedFolder + "/");
}

} // namespace

QString ProgramFolders::Holding(const QString &path, const QString &userFolder)
{
    const QString resolved = Resolved(path);
    for (const QString &folder :
         {userFolder, QFileInfo(SettingsStore::FileName()).absolutePath()}) {
        if (IsInside(resolved, folder))
            return folder;
    }
    for (const QString &folder : {resolved, QFileInfo(resolved).absolutePath()})
        if (UserStore::IsBackup(folder))
            return folder;
    return QString();
}

QString ProgramFolders::Refusal(const QString &path, const QString &userFolder)
{
    const QString folder = Holding(path, userFolder);
    if (folder.isEmpty())
        return QString();
    return tr("%1 holds the program's own files (users, audit trail, settings or a backup of "
              "them): no file is saved or exported there.")
        .arg(QDir::toNativeSeparators(folder));
}

QString ProgramFolders::BackupRefusal(const QString &destination, const QString &userFolder)
{
    return Holding(destination, userFolder) == userFolder ? Refusal(destination, userFolder)
                                                          : QString();
}
