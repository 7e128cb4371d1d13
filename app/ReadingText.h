#pragma once

#include "app/ToldText.h"
#include "platform/WholeFile.h"

#include <QCoreApplication>
#include <QString>

// What the bounded reader found instead of a file it could read (WholeFile::Reading), as a
// sentence naming the entry: in the interface's language for a box or a view, and in English for
// the audit trail, which is English whatever the interface's language. Empty for a file read.
class ReadingText
{
    Q_DECLARE_TR_FUNCTIONS(ReadingText)

public:
    static ToldText Told(WholeFile::Reading found, const QString &name);
    static QString Of(WholeFile::Reading found, const QString &name);
    static QString English(WholeFile::Reading found, const QString &name);
    // What stands where a folder is looked for, as the bounded reader found it there: a file is
    // told as one; empty for a folder.
    static ToldText WhereFolderIs(WholeFile::Reading found, const QString &name);
};
