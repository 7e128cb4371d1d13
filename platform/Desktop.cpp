/*
 * Hands a local file path or a URL to QDesktopServices; true when the desktop accepted it.
 */
#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QUrl>

bool Desktop::OpenFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool Desktop::OpenUrl(const QString &url)
{
    return QDesktopServices::openUrl(QUrl(url));
}
