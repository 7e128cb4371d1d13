#pragma once

#include <QByteArray>
#include <memory>

// A server reply's body, decoded as its bytes arrive and kept within a limit. A body sent
// compressed (Content-Encoding gzip or deflate) is inflated in small steps, so that neither the
// bytes received nor the body grow more than a few kilobytes past the limit before it is refused.
class ReplyBody
{
public:
    enum class Refusal
    {
        None,
        TooLarge,
        // An encoding other than gzip and deflate, or compressed data that is damaged or cut.
        Unreadable,
    };

    // Bytes inflated at a time: the most the body grows past its limit.
    static constexpr int kStep = 16 * 1024;

    // contentEncoding: the reply's Content-Encoding header, empty when it has none.
    ReplyBody(const QByteArray &contentEncoding, qint64 limit);
    ~ReplyBody();
    ReplyBody(const ReplyBody &) = delete;
    ReplyBody &operator=(const ReplyBody &) = delete;

    // Takes the next bytes received; false once the body is refused.
    bool Take(const QByteArray &received);
    // The reply is complete: a compressed body must have reached its end.
    void Finish();
    // A body refused for another reason (an announced length over the limit).
    void Refuse(Refusal why);
    Refusal Refused() const { return refusal; }
    // The whole body; empty once it was refused.
    QByteArray TakeBody();

private:
    void Inflate(const QByteArray &compressed);
    bool OverLimit(qint64 size) const { return size > limit; }

    struct Inflater;

    const qint64 limit;
    qint64 received = 0;
    std::unique_ptr<Inflater> inflater;
    QByteArray body;
    Refusal refusal = Refusal::None;
};
