/*
 * Builds the translatable notice for a journal that was left alone. FoundText picks the opening
 * sentence from the journal's kind. Text fills in the journal's native path and adds one sentence
 * per file put back, changed, missing or holding earlier content, then a closing sentence on what
 * was kept. Together shows the first notice in the interface language and names the other journals
 * only by path.
 */
#include "app/JournalNotice.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Files of a write are named by file name alone, while the journal itself is shown by its full
// native path.
QString NameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

// The context matches the class's tr context, so the strings marked with QT_TR_NOOP here belong to
// JournalNotice.
ToldText Told(const char *source)
{
    return ToldText("JournalNotice", source);
}

} // namespace

// What the journal is, its path to be filled in.
ToldText JournalNotice::FoundText(const WholeFile::LeftAlone &found)
{
    switch (found.kind) {
    case WholeFile::LeftAlone::Kind::Unproven:
        return Told(QT_TR_NOOP("%1 records a write of this program's files that was cut short, "
                               "but this installation cannot prove that it wrote it (its key was "
                               "lost, or another installation wrote it)."));
    case WholeFile::LeftAlone::Kind::Changed:
        return Told(QT_TR_NOOP("%1 records a write of this program's files that was cut short, "
                               "but the files it names were changed since."));
    case WholeFile::LeftAlone::Kind::Orphaned:
        return Told(QT_TR_NOOP("%1 holds the earlier content of a file of this program whose "
                               "write was cut short, but no journal names it (the journal was "
                               "removed): the files of that write may be a mix of earlier and new "
                               "ones."));
    // Foreign falls through to the closing text for a journal this program cannot follow.
    case WholeFile::LeftAlone::Kind::Foreign:
        break;
    }
    return Told(QT_TR_NOOP("%1 bears the name of a journal of this program, but it is none that "
                           "this program can follow."));
}

ToldText JournalNotice::Text(const WholeFile::LeftAlone &found)
{
    const ToldText space = ToldText::Plain(" ");
    // In every opening text, %1 is the journal's path.
    ToldText text = FoundText(found).Arg(QDir::toNativeSeparators(found.journal));
    if (found.unread)
        text += space + Told(QT_TR_NOOP("Its files were not looked at: the journals of its "
                                        "folder that this installation cannot prove its own took "
                                        "all the time the folder may take."));
    // copy.earlier tells whether the file put back now holds the write's earlier or its new
    // content.
    for (const WholeFile::SetCopy &copy : found.putBack)
        text += space + (copy.earlier ? Told(QT_TR_NOOP("%1 was missing: it was put back from "
                                                        "%2, which held its earlier content."))
                                      : Told(QT_TR_NOOP("%1 was missing: it was put back from "
                                                        "%2, which held its new content.")))
                            .Arg(NameOf(copy.target), NameOf(copy.path));
    for (const WholeFile::SetCopy &copy : found.changed)
        text += space +
                (copy.path.isEmpty()
                     ? Told(QT_TR_NOOP("%1 was changed since the write was cut short and was left "
                                       "as it is."))
                           .Arg(NameOf(copy.target))
                     : Told(QT_TR_NOOP("%1 was changed since the write was cut short and was left "
                                       "as it is; the copy that write was to put in its place is "
                                       "kept in %2."))
                           .Arg(NameOf(copy.target), NameOf(copy.path)));
    for (const WholeFile::SetCopy &copy : found.missing) {
        text += space + Told(QT_TR_NOOP("%1 is missing: no copy of it would make the files of the "
                                        "write all earlier or all new, so it was not put back."))
                            .Arg(NameOf(copy.target));
        // A missing file whose new content survives gets a second sentence naming where that
        // content is kept.
        if (!copy.path.isEmpty())
            text += space + Told(QT_TR_NOOP("The new content of %1 is kept in %2."))
                                .Arg(NameOf(copy.target), NameOf(copy.path));
    }
    for (const WholeFile::SetCopy &copy : found.earlier)
        text += space + Told(QT_TR_NOOP("The earlier content of %1 is kept in %2."))
                            .Arg(NameOf(copy.target), NameOf(copy.path));
    // An orphan has no journal, so only its temporary files are said to be kept. Otherwise the
    // closing sentence says "else" once something was put back.
    if (found.kind == WholeFile::LeftAlone::Kind::Orphaned)
        text += space +
                Told(QT_TR_NOOP("Nothing was changed: every temporary file beside it was kept."));
    else
        text += space + (found.putBack.isEmpty()
                             ? Told(QT_TR_NOOP("Nothing was changed: the journal and every "
                                               "temporary file beside it were kept."))
                             : Told(QT_TR_NOOP("Nothing else was changed: the journal and the "
                                               "other temporary files beside it were kept.")));
    return text;
}

QString JournalNotice::Together(const QList<WholeFile::LeftAlone> &found)
{
    // found must hold at least one entry, since first() is read before the size is checked.
    const QString first = Text(found.first()).Shown();
    if (found.size() == 1)
        return first;
    QStringList others;
    // For example, three journals give the first one's full text, then the paths of the second and
    // third, joined by commas.
    for (int i = 1; i < found.size(); ++i)
        others.append(QDir::toNativeSeparators(found.at(i).journal));
    return tr("%1 More journals that are not followed were found and left alone: %2.")
        .arg(first, others.join(", "));
}
