#pragma once

#include "app/ToldText.h"
#include "platform/WholeFileSets.h"

#include <QCoreApplication>
#include <QString>

// What the user is told of a journal that is not followed (WholeFile::LeftAlone), in plain
// words: what was found, what was put back, which file was changed since and left as it is, which
// was left missing, and where the earlier content of a file and the interrupted write's copy are
// kept. The audit trail keeps its English.
class JournalNotice
{
    Q_DECLARE_TR_FUNCTIONS(JournalNotice)

public:
    static ToldText Text(const WholeFile::LeftAlone &found);
    // Several found at once, in one line of the interface's language: the first one's text, then
    // the others by their paths.
    static QString Together(const QList<WholeFile::LeftAlone> &found);

private:
    static ToldText FoundText(const WholeFile::LeftAlone &found);
};
