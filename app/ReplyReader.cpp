#include "app/ReplyReader.h"

#include <QRegularExpression>

namespace {

// A chunk's size in hexadecimal digits: 15 hold any size below 2^60.
constexpr int kMostSizeDigits = 15;
// What every status line starts with.
const QByteArray kHttpName("HTTP/");

// Whether the first bytes of a status line can still be, or are, an HTTP status line's.
bool MayBeHttp(const QByteArray &start)
{
    const int compared = qMin(start.size(), kHttpName.size());
    return start.left(compared) == kHttpName.left(compared);
}

bool IsDigits(const QByteArray &text, int base)
{
    static const QRegularExpression decimal("^[0-9]+$");
    static const QRegularExpression hexadecimal("^[0-9A-Fa-f]+$");
    return (base == 16 ? hexadecimal : decimal).match(QString::fromLatin1(text)).hasMatch();
}

} // namespace

ReplyReader::ReplyReader(qint64 limit) : limit(limit) {}

ReplyReader::~ReplyReader() = default;

bool ReplyReader::Done() const
{
    return refusal != ReplyBody::Refusal::None || part == Part::Complete || part == Part::Cut;
}

bool ReplyReader::Inflating() const
{
    return !Done() && body != nullptr && body->Inflating();
}

void ReplyReader::Take(const QByteArray &bytes)
{
    if (Done())
        return;
    received += bytes.size();
    if (received > limit)
        return Refuse(ReplyBody::Refusal::TooLarge);
    QByteArray bodyBytes;
    int at = 0;
    while (at < bytes.size() && !Done() && part != Part::End) {
        if (part == Part::BodyToTheEnd || part == Part::Body || part == Part::Chunk) {
            const qint64 available = bytes.size() - at;
            const int taken = int(part == Part::BodyToTheEnd ? available : qMin(left, available));
            bodyBytes += bytes.mid(at, taken);
            at += taken;
            read += taken;
            left -= taken;
            if (part == Part::Body && left == 0)
                part = Part::End;
            else if (part == Part::Chunk && left == 0)
                part = Part::ChunkEnd;
        } else {
            at = ReadLine(bytes, at);
        }
    }
    if (!bodyBytes.isEmpty() && !Done() && !body->Take(bodyBytes))
        Refuse(body->Refused());
    Settle();
}

// Adds the bytes up to the next line feed to the line, and takes the line once it is whole.
int ReplyReader::ReadLine(const QByteArray &bytes, int at)
{
    const int lineFeed = bytes.indexOf('\n', at);
    const int end = lineFeed < 0 ? bytes.size() : lineFeed + 1;
    line.append(bytes.constData() + at, end - at);
    read += end - at;
    // An answer that starts as no HTTP reply is known as such at its first bytes.
    if (part == Part::StatusLine && !MayBeHttp(line)) {
        Refuse(ReplyBody::Refusal::NotHttp);
        return end;
    }
    if (lineFeed < 0)
        return end;
    line.chop(line.endsWith("\r\n") ? 2 : 1);
    TakeLine(line);
    line.clear();
    return end;
}

void ReplyReader::TakeLine(const QByteArray &text)
{
    // A status is three digits, its first naming its class, 1 to 5.
    static const QRegularExpression statusLine("^HTTP/1\\.[0-9] ([1-5][0-9]{2})( .*)?$");
    switch (part) {
    case Part::StatusLine: {
        const QRegularExpressionMatch match = statusLine.match(QString::fromLatin1(text));
        if (!match.hasMatch())
            return Refuse(ReplyBody::Refusal::Unreadable);
        status = match.captured(1).toInt();
        part = Part::Header;
        return;
    }
    case Part::Header:
        return text.isEmpty() ? StartBody() : TakeHeaderField(text);
    case Part::ChunkSize:
        return TakeChunkSize(text);
    case Part::ChunkEnd:
        if (!text.isEmpty())
            return Refuse(ReplyBody::Refusal::Unreadable);
        part = Part::ChunkSize;
        return;
    case Part::Trailer:
        if (text.isEmpty())
            part = Part::End;
        return;
    default:
        return;
    }
}

// Keeps the fields that frame and encode the body; a line that is no field is passed over.
void ReplyReader::TakeHeaderField(const QByteArray &text)
{
    const int colon = text.indexOf(':');
    if (colon <= 0)
        return;
    const QByteArray name = QByteArray::fromRawData(text.constData(), colon).trimmed();
    const auto value = [&text, colon]() { return text.mid(colon + 1).trimmed(); };
    if (name.compare("content-length", Qt::CaseInsensitive) == 0) {
        bool fits = false;
        const qint64 length = value().toLongLong(&fits);
        if (!IsDigits(value(), 10) || (contentLength >= 0 && length != contentLength))
            return Refuse(ReplyBody::Refusal::Unreadable);
        if (!fits)
            return Refuse(ReplyBody::Refusal::TooLarge);
        contentLength = length;
    } else if (name.compare("transfer-encoding", Qt::CaseInsensitive) == 0) {
        const QByteArray coding = value().toLower();
        if (coding != "chunked" && coding != "identity")
            return Refuse(ReplyBody::Refusal::Unreadable);
        chunked = coding == "chunked";
    } else if (name.compare("content-encoding", Qt::CaseInsensitive) == 0) {
        contentEncoding = value();
    }
}

// The header has ended: the body comes in chunks, in the length announced (refused at once when
// that is over the limit), or up to the connection's end.
void ReplyReader::StartBody()
{
    body = std::make_unique<ReplyBody>(contentEncoding, limit);
    if (body->Refused() != ReplyBody::Refusal::None)
        return Refuse(body->Refused());
    if (chunked) {
        part = Part::ChunkSize;
    } else if (contentLength < 0) {
        part = Part::BodyToTheEnd;
    } else if (contentLength > limit - read) {
        Refuse(ReplyBody::Refusal::TooLarge);
    } else {
        left = contentLength;
        part = left > 0 ? Part::Body : Part::End;
    }
}

void ReplyReader::TakeChunkSize(const QByteArray &text)
{
    const int extension = text.indexOf(';');
    const QByteArray digits = (extension < 0 ? text : text.left(extension)).trimmed();
    if (digits.size() > kMostSizeDigits || !IsDigits(digits, 16))
        return Refuse(ReplyBody::Refusal::Unreadable);
    left = digits.toLongLong(nullptr, 16);
    if (left > limit)
        return Refuse(ReplyBody::Refusal::TooLarge);
    part = left > 0 ? Part::Chunk : Part::Trailer;
}

void ReplyReader::Inflate()
{
    if (!Inflating())
        return;
    body->Inflate();
    if (body->Refused() != ReplyBody::Refusal::None)
        return Refuse(body->Refused());
    Settle();
}

void ReplyReader::Closed()
{
    if (Done())
        return;
    if (part == Part::BodyToTheEnd)
        part = Part::End;
    else if (part != Part::End)
        part = Part::Cut;
    Settle();
}

// A reply read to its end is complete once its body is wholly inflated.
void ReplyReader::Settle()
{
    if (part != Part::End || Done() || body->Inflating())
        return;
    body->Finish();
    if (body->Refused() != ReplyBody::Refusal::None)
        return Refuse(body->Refused());
    part = Part::Complete;
}

void ReplyReader::Refuse(ReplyBody::Refusal why)
{
    refusal = why;
    line.clear();
    line.squeeze();
    body.reset();
}

QByteArray ReplyReader::TakeBody()
{
    return Complete() ? body->TakeBody() : QByteArray();
}
