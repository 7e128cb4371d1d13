#pragma once

#include "app/ReplyBody.h"

#include <QByteArray>
#include <memory>

// Reads a server's reply as the bytes of its connection arrive: the status line, the header
// and the body, whose end is announced by its length, by its last chunk, or is the connection's
// end. Every byte counts against the limit, the header's too, so a header that never ends is
// refused at the limit; the body is decoded within the same limit (ReplyBody). A call does a
// bounded amount of work: it reads the bytes given, and inflates at most one step.
class ReplyReader
{
public:
    explicit ReplyReader(qint64 limit);
    ~ReplyReader();
    ReplyReader(const ReplyReader &) = delete;
    ReplyReader &operator=(const ReplyReader &) = delete;

    // Takes the next bytes the connection brought.
    void Take(const QByteArray &bytes);
    // Compressed bytes taken are left to inflate: Inflate() does the next step, to be called
    // before more bytes are taken.
    bool Inflating() const;
    void Inflate();
    // The connection has ended: a body that ends with it is complete, any other reply is cut.
    void Closed();

    // Nothing more to read: the reply is complete, refused or cut.
    bool Done() const;
    bool Complete() const { return part == Part::Complete; }
    // Some byte of a reply has come.
    bool Started() const { return received > 0; }
    ReplyBody::Refusal Refused() const { return refusal; }
    // The status the reply's status line gives; 0 before it was read.
    int Status() const { return status; }
    // The whole body of a complete reply.
    QByteArray TakeBody();

private:
    enum class Part
    {
        StatusLine,
        Header,
        Body,
        BodyToTheEnd,
        ChunkSize,
        Chunk,
        ChunkEnd,
        Trailer,
        End,
        Complete,
        Cut,
    };

    int ReadLine(const QByteArray &bytes, int at);
    void TakeLine(const QByteArray &line);
    void TakeHeaderField(const QByteArray &line);
    void StartBody();
    void TakeChunkSize(const QByteArray &line);
    void Settle();
    void Refuse(ReplyBody::Refusal why);

    const qint64 limit;
    qint64 received = 0;
    // Bytes read so far: those taken but for what followed the reply's end.
    qint64 read = 0;
    Part part = Part::StatusLine;
    QByteArray line;
    int status = 0;
    qint64 contentLength = -1;
    bool chunked = false;
    QByteArray contentEncoding;
    // Bytes left of the body or of the current chunk.
    qint64 left = 0;
    std::unique_ptr<ReplyBody> body;
    ReplyBody::Refusal refusal = ReplyBody::Refusal::None;
};
