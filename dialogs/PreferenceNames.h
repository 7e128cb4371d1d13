#pragma once

#include <QString>

// The name the preferences dialog gives the preference stored under key, with its tab
// ("Graph > Show legends"), in the language shown; the key itself for a value the dialog does
// not show.
QString PreferenceName(const QString &key);
