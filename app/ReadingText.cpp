/*
 * Maps each WholeFile::Reading outcome to a sentence marked for translation under the ReadingText
 * context. It wraps that sentence in a ToldText with the entry's name as %1. Told is the single
 * builder; Of and English only pick the shown or the English rendering of its result.
 * WhereFolderIs reuses Told except where a folder, or something the code takes as a file, was
 * found.
 */
#include "app/ReadingText.h"

namespace {

using WholeFile::Reading;

// Returns nullptr for a successful read, so Told can give an empty ToldText instead of a sentence.
const char *Sentence(Reading found)
{
    switch (found) {
    case Reading::Read:
        return nullptr;
    case Reading::Missing:
        return QT_TRANSLATE_NOOP("ReadingText", "%1 is missing.");
    case Reading::Link:
        return QT_TRANSLATE_NOOP("ReadingText", "%1 is a symbolic link, which is never followed.");
    case Reading::Special:
        return QT_TRANSLATE_NOOP("ReadingText",
                                 "%1 is a FIFO, a socket or a device, which is never read.");
    case Reading::Folder:
        return QT_TRANSLATE_NOOP("ReadingText", "%1 is a folder, not a file.");
    case Reading::TooLarge:
        return QT_TRANSLATE_NOOP("ReadingText", "%1 is larger than any file of its kind.");
    case Reading::Unreadable:
        return QT_TRANSLATE_NOOP("ReadingText", "%1 cannot be read.");
    case Reading::NoFolder:
        return QT_TRANSLATE_NOOP("ReadingText",
                                 "%1 cannot be reached: a folder on its way is none (a file, a "
                                 "link that leads nowhere or a loop of links stands there).");
    case Reading::Stopped:
        return QT_TRANSLATE_NOOP("ReadingText", "%1 was not read: the reading was stopped.");
    }
    // Reached only for a value outside the listed cases, which is then treated like a read: no
    // sentence.
    return nullptr;
}

} // namespace

ToldText ReadingText::Told(Reading found, const QString &name)
{
    const char *sentence = Sentence(found);
    return sentence == nullptr ? ToldText() : ToldText("ReadingText", sentence).Arg(name);
}

QString ReadingText::Of(Reading found, const QString &name)
{
    return Told(found, name).Shown();
}

QString ReadingText::English(Reading found, const QString &name)
{
    return Told(found, name).English();
}

ToldText ReadingText::WhereFolderIs(Reading found, const QString &name)
{
    // A folder is what was looked for here, so it gives nothing. Read, too large and unreadable
    // all mean a file stands there, and they are told alike because size and readability do not
    // matter where a folder is expected. Every other outcome falls back to Told's sentence.
    switch (found) {
    case Reading::Folder:
        return ToldText();
    case Reading::Read:
    case Reading::TooLarge:
    case Reading::Unreadable:
        return ToldText("ReadingText",
                        QT_TRANSLATE_NOOP("ReadingText", "%1 is a file, not a folder."))
            .Arg(name);
    default:
        return Told(found, name);
    }
}
