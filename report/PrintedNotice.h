#pragma once

#include <QString>

// The one rule by which an act that writes a PDF tells what it could not print of the user's
// texts (CPdf::UnprintedNote): the letters first, then what the act says of its file, so that a
// status line cut to its width keeps the letters; the act alone when it printed every letter.
inline QString PrintedNotice(const QString &unprinted, const QString &told)
{
    if (unprinted.isEmpty())
        return told;
    return told.isEmpty() ? unprinted : unprinted + ' ' + told;
}
