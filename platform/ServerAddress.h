#pragma once

#include <QString>

// Base address of the maker's server: scheme, host and optional port, without
// a trailing "/". Kept in the settings store under "serverUrl".
class ServerAddress
{
public:
    static const char *const Default;
    static QString Get();
    static void Set(const QString &url);
};
