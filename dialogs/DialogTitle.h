#pragma once

#include <QString>

inline const char *const kApplicationName = "Talverin Manager";

// "Talverin Manager 1.20.10": the title of every dialog and message box.
inline QString DialogTitle()
{
    return QString("%1 %2").arg(kApplicationName, TALVERIN_VERSION);
}
