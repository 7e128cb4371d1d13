#pragma once

#include <QByteArray>
#include <memory>

// A server reply's body, decoded as its bytes arrive and kept within a limit. A body sent
// compressed (Content-Encoding gzip or deflate) is inflated one step at a time: each call
// inflates at most kStep bytes, so that the reader can return to the event loop between steps
// and the body grows at most one step past its limit before it is refused.
class ReplyBody
{
public:
    enum class Refusal
    {
        None,
        TooLarge,
        // An encoding other than gzip and deflate, compressed data that is damaged, cut or
        // followed by anything after its end, or a reply whose status line, header or chunks
        // cannot be read.
        Unreadable,
        // An answer whose first bytes are no HTTP status line: whatever it is, it is no reply.
        NotHttp,
    };

    // Bytes inflated at a time: the most the body grows past its limit, and the most one call
    // inflates.
    static constexpr int kStep = 16 * 1024;

    // contentEncoding: the reply's Content-Encoding header, empty when it has none.
    ReplyBody(const QByteArray &contentEncoding, qint64 limit);
    ~ReplyBody();
    ReplyBody(const ReplyBody &) = delete;
    ReplyBody &operator=(const ReplyBody &) = delete;

    // Takes the next bytes of the body as sent; a compressed body inflates the first step of
    // them. False once the body is refused.
    bool Take(const QByteArray &received);
    // Compressed bytes taken are left to inflate: Inflate() does the next step.
    bool Inflating() const;
    void Inflate();
    // The reply is complete: a compressed body must have reached its end.
    void Finish();
    // A body refused for another reason (a reply over its limit).
    void Refuse(Refusal why);
    Refusal Refused() const { return refusal; }
    // The whole body; empty once it was refused.
    QByteArray TakeBody();

private:
    struct Inflater;

    const qint64 limit;
    bool received = false;
    std::unique_ptr<Inflater> inflater;
    QByteArray body;
    Refusal refusal = Refusal::None;
};
