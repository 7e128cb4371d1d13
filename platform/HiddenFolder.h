#pragma once

#include <QString>

// A folder kept out of sight: a dot name, readable by its owner only.
class HiddenFolder
{
public:
    // The hidden folder "name" inside "parent" (parent/.name).
    static QString PathFor(const QString &parent, const QString &name);
    // Creates the folder when missing and restricts it to its owner.
    static bool Hide(const QString &path);
};
