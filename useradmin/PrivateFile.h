#pragma once

#include <QByteArray>
#include <QString>

// Files of the user folder and of its backups: read whole, and written whole or not at all,
// readable by their owner only from the first byte on.
namespace PrivateFile {

bool Read(const QString &path, QByteArray &bytes);
bool Write(const QString &path, const QByteArray &bytes);

} // namespace PrivateFile
