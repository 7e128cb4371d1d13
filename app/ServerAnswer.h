#pragma once

#include <QString>

class HttpGet;

// What the server answered to one request, as its reply's reader found it: the one account of an
// answer that every request's failure, the status line's and the production chain's alike,
// tells. An answer that came whole and in HTTP is its status; a reply that came in some other way
// is dropped unread and says why.
class ServerAnswer
{
public:
    enum class Kind
    {
        None,       // nothing came: the server was not reached, or sent nothing
        Refused,    // the server refused the connection
        Status,     // a whole HTTP reply, with its status
        Unusable,   // a whole HTTP reply that does not hold what its request asked for
        NotHttp,    // bytes that are no HTTP reply
        BrokenOff,  // a reply that ended before its end
        TooLarge,   // a reply larger than its request's limit
        Unreadable, // a reply whose form cannot be read
        Late,       // a reply not complete by its deadline
    };

    ServerAnswer() = default;
    ServerAnswer(Kind kind, int status = 0, qint64 limit = 0)
        : kind(kind), status(status), limit(limit)
    {
    }
    // The answer a GET ended with, limit the most its request takes.
    static ServerAnswer Of(const HttpGet &get, qint64 limit);

    Kind What() const { return kind; }
    // The status of a whole HTTP reply, 0 for any other answer.
    int Status() const { return status; }
    // A reply that came but was dropped unread.
    bool Dropped() const;
    // The sentence a dropped reply is told by; empty for any other answer.
    QString DropReason() const;
    // What the answer was in a few words ("HTTP status 403", "connection refused"): in the
    // interface's language, and in English for the logs.
    QString Text() const;
    QString English() const;

private:
    // The words with their number put in.
    QString Filled(const QString &words) const;

    Kind kind = Kind::None;
    int status = 0;
    qint64 limit = 0;
};
