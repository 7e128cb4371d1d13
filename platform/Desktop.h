#pragma once

#include <QString>

// Hands files and links to the desktop.
class Desktop
{
public:
    static bool OpenFile(const QString &path);
    static bool OpenUrl(const QString &url);
};
