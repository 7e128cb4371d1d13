#include "platform/WholeFile.h"

#include <QFileInfo>
#include <QSaveFile>

bool WholeFile::Write(const QString &path, const QByteArray &bytes)
{
    const QFileInfo existing(path);
    if (existing.isSymLink() ||
        (existing.exists() && !(existing.permissions() & QFileDevice::WriteOwner)))
        return false;
    QSaveFile file(path);
    // The explicit flush reports a short write of the last buffered bytes (a full disk), which
    // commit alone lets pass; an uncommitted file is discarded.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
           file.commit();
}
