/*
 * Turns the outcome of an HttpGet into one ServerAnswer and into the words for it. Of chooses the
 * kind in a fixed order: late, then a refusal of the reply, then a read status, then a reply
 * broken off, then a refused connection. The words live in one table marked with
 * QT_TRANSLATE_NOOP, so Text translates them at run time while English uses the source string;
 * Filled puts the answer's one number in. DropReason gives a longer sentence just for the kinds
 * whose reply was dropped.
 */
#include "app/ServerAnswer.h"

#include "app/HttpGet.h"

#include <QCoreApplication>

namespace {

// The limit is held in bytes and shown in KB.
constexpr qint64 kBytesPerKb = 1024;

// The words of an answer, with its one number (a status, a size) as %1.
const char *WordsOf(ServerAnswer::Kind kind)
{
    using Kind = ServerAnswer::Kind;
    switch (kind) {
    case Kind::None:
        // QT_TRANSLATE_NOOP only marks the text for translation and yields it unchanged.
        return QT_TRANSLATE_NOOP("ServerAnswer", "no answer");
    case Kind::Refused:
        return QT_TRANSLATE_NOOP("ServerAnswer", "connection refused");
    case Kind::Status:
        return QT_TRANSLATE_NOOP("ServerAnswer", "HTTP status %1");
    case Kind::Unusable:
        return QT_TRANSLATE_NOOP("ServerAnswer", "HTTP status %1, not what was asked for");
    case Kind::NotHttp:
        return QT_TRANSLATE_NOOP("ServerAnswer", "no HTTP reply");
    case Kind::BrokenOff:
        return QT_TRANSLATE_NOOP("ServerAnswer", "reply broken off");
    case Kind::TooLarge:
        return QT_TRANSLATE_NOOP("ServerAnswer", "reply larger than %1 KB");
    case Kind::Unreadable:
        return QT_TRANSLATE_NOOP("ServerAnswer", "reply unreadable");
    case Kind::Late:
        return QT_TRANSLATE_NOOP("ServerAnswer", "reply not in time");
    }
    // Reached only for a value outside the listed kinds.
    return "";
}

} // namespace

ServerAnswer ServerAnswer::Of(const HttpGet &get, qint64 limit)
{
    // Lateness wins over everything, even a status already read.
    if (get.IsLate())
        return Kind::Late;
    switch (get.Refused()) {
    case ReplyBody::Refusal::TooLarge:
        // The size limit, not a status, is the number this answer carries.
        return ServerAnswer(Kind::TooLarge, 0, limit);
    case ReplyBody::Refusal::Unreadable:
        return Kind::Unreadable;
    case ReplyBody::Refusal::NotHttp:
        return Kind::NotHttp;
    case ReplyBody::Refusal::None:
        break;
    }
    // With no refusal, a read status line is the answer even when the reply broke off after it.
    if (get.Status() != 0)
        return ServerAnswer(Kind::Status, get.Status());
    // Bytes came but no status line: the reply broke off.
    if (get.Answered())
        return Kind::BrokenOff;
    return get.ConnectionRefused() ? Kind::Refused : Kind::None;
}

bool ServerAnswer::Dropped() const
{
    return !DropReason().isEmpty();
}

QString ServerAnswer::DropReason() const
{
    // Dropped is true just for these five kinds.
    switch (kind) {
    case Kind::Late:
        return QCoreApplication::translate(
            "CDownloader", "The server's reply did not arrive in time and was dropped.");
    case Kind::TooLarge:
        return QCoreApplication::translate(
                   "CDownloader", "The server's reply was larger than %1 KB and was dropped.")
            .arg(limit / kBytesPerKb);
    case Kind::Unreadable:
        return QCoreApplication::translate("CDownloader",
                                           "The server's reply came in a form that cannot be "
                                           "read and was dropped.");
    case Kind::NotHttp:
        return QCoreApplication::translate(
            "CDownloader", "The server's answer was no HTTP reply and was dropped.");
    case Kind::BrokenOff:
        return QCoreApplication::translate(
            "CDownloader", "The server's reply broke off before its end and was dropped.");
    default:
        return QString();
    }
}

QString ServerAnswer::Text() const
{
    return Filled(QCoreApplication::translate("ServerAnswer", WordsOf(kind)));
}

QString ServerAnswer::English() const
{
    return Filled(QString::fromLatin1(WordsOf(kind)));
}

QString ServerAnswer::Filled(const QString &words) const
{
    if (!words.contains("%1"))
        return words;
    // TooLarge shows the limit in KB, every other kind its status; e.g. Status with 404 gives
    // "HTTP status 404".
    return words.arg(kind == Kind::TooLarge ? limit / kBytesPerKb : qint64(status));
}
