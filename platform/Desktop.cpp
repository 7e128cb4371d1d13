#include "Desktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

bool Desktop::OpenFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool Desktop::OpenUrl(const QString &url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

bool Desktop::StartProgram(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}
