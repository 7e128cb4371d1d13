/*
 * Builds a dot-prefixed child path, creates it with its parents, then limits the folder itself to
 * owner read, write and search.
 */
#include "platform/HiddenFolder.h"

#include <QDir>
#include <QFile>

QString HiddenFolder::PathFor(const QString &parent, const QString &name)
{
    const QString dotName = name.startsWith('.') ? name : "." + name;
    return QDir(parent).filePath(dotName);
}

bool HiddenFolder::Hide(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
