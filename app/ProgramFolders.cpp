#include "app/ProgramFolders.h"

#include "app/UserStore.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <sys/stat.h>

namespace {

// Dangling links followed in a row before a path is taken as it is written.
constexpr int kLinkDepth = 8;

struct Identity
{
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const Identity &other) const
    {
        return device == other.device && inode == other.inode;
    }
};

// The file system's own identity of what path leads to, links followed.
std::optional<Identity> IdentityOf(const QString &path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

QString Joined(const QString &folder, const QString &name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// The existing folder a file written at path lands in (or that path names, as a folder to save
// into), as the system resolves it: each link before the ".." that follows it, never by the
// path's letters. Names that do not exist yet are made as plain folders, so that a ".." among
// them steps back over them alone.
QString LandingFolder(const QString &path, int depth = 0)
{
    const QString absolute = QDir::isAbsolutePath(path) ? path : Joined(QDir::currentPath(), path);
    const QStringList names = absolute.split('/', Qt::SkipEmptyParts);
    QString existing = "/";
    int used = 0;
    while (used < names.size() && IdentityOf(Joined(existing, names.at(used))))
        existing = Joined(existing, names.at(used++));
    const QString dangling = used < names.size() ? Joined(existing, names.at(used)) : QString();
    if (!dangling.isEmpty() && QFileInfo(dangling).isSymLink() && depth < kLinkDepth) {
        const QStringList rest = names.mid(used + 1);
        return LandingFolder(Joined(QFileInfo(dangling).symLinkTarget(), rest.join('/')),
                             depth + 1);
    }
    QString folder = QFileInfo(existing).canonicalFilePath();
    if (used == names.size() && !QFileInfo(folder).isDir())
        return QFileInfo(folder).path();
    const QString rest = QDir::cleanPath(names.mid(used).join('/'));
    for (const QString &name : rest.split('/', Qt::SkipEmptyParts)) {
        if (name != "..")
            break;
        folder = QFileInfo(folder).path();
    }
    return folder;
}

// The folder itself and each folder it lies in, up to the root.
QStringList FolderAndParents(QString folder)
{
    QStringList folders{folder};
    while (folder != "/" && !folder.isEmpty()) {
        folder = QFileInfo(folder).path();
        folders.append(folder);
    }
    return folders;
}

} // namespace

// Decided by the folders' identities, so that a bind mount of a program folder, a link or a ".."
// path all lead to the same answer.
QString ProgramFolders::Holding(const QString &path, const QString &userFolder)
{
    const QString landing = LandingFolder(path);
    const QString settingsFolder = QFileInfo(SettingsStore::FileName()).absolutePath();
    QList<std::pair<QString, Identity>> programFolders;
    for (const QString &folder : {userFolder, settingsFolder})
        if (const auto identity = IdentityOf(folder))
            programFolders.append({folder, *identity});
    for (const QString &folder : FolderAndParents(landing)) {
        const auto identity = IdentityOf(folder);
        for (const auto &programFolder : std::as_const(programFolders))
            if (identity && *identity == programFolder.second)
                return programFolder.first;
    }
    return UserStore::IsBackup(landing) ? landing : QString();
}

ToldText ProgramFolders::Refusal(const QString &path, const QString &userFolder)
{
    const QString folder = Holding(path, userFolder);
    if (folder.isEmpty())
        return ToldText();
    return ToldText("ProgramFolders",
                    QT_TR_NOOP("%1 holds the program's own files (users, audit trail, settings or "
                               "a backup of them): no file is saved or exported there."))
        .Arg(QDir::toNativeSeparators(folder));
}

// A backup's folder takes no save afterwards: a folder that holds anything else would turn from
// one files are saved into into a refused one.
ToldText ProgramFolders::BackupRefusal(const QString &destination, const QString &userFolder)
{
    if (Holding(destination, userFolder) == userFolder)
        return Refusal(destination, userFolder);
    const QDir folder(destination);
    if (UserStore::IsBackup(destination) ||
        folder.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        return ToldText();
    return ToldText("ProgramFolders",
                    QT_TR_NOOP("%1 holds other files. A backup goes into an empty folder of its "
                               "own (or the folder of an earlier backup): no file is saved into a "
                               "backup's folder afterwards."))
        .Arg(QDir::toNativeSeparators(destination));
}
