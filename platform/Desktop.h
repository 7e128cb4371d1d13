#pragma once

#include <QString>
#include <QStringList>

// Hands files and links to the desktop and starts other programs.
class Desktop
{
public:
    static bool OpenFile(const QString &path);
    static bool OpenUrl(const QString &url);
    // Starts a program with an argument list; no shell ever sees the arguments.
    static bool StartProgram(const QString &program, const QStringList &arguments);
};
