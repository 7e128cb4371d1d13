#pragma once

#include <QString>

// A text from a logger or a file used as one file or folder name: path
// separators and control characters become "_", and "." or ".." become
// underscores, so the name never leaves its folder. Ordinary names are unchanged.
QString SafeFileNameComponent(const QString &text);
