/*
 * Finds serialised values in the store's INI text the way QSettings would split and unescape it,
 * without QSettings ever decoding them. WithoutSerialised walks the text one logical line at a
 * time with NextLine, and section lines set the key prefix through GroupPrefix. Each value is
 * split by Elements and tested by IsSerialised. A matching line's key is unescaped into damaged
 * and the line's bytes are left out of kept; all other bytes are copied in order. Parsing never
 * stops at a fault: it only turns the result false.
 */
#include "platform/SettingsText.h"

#include <QString>

namespace SettingsText {

namespace {

// One logical line of the text as QSettings delimits it: a quoted value and an escaped line end
// go on over the next physical line, a ";" outside quotes ends it (a comment follows).
struct Line
{
    // First byte of the line after leading space and skipped comment lines.
    int start = 0;
    // Where the line stops, exclusive: before its unquoted line end or its unquoted ';'.
    int end = 0;
    // Index of the first '=' outside quotes; -1 when the line has none.
    int equals = -1;
};

bool IsSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v';
}

void SkipComment(const QByteArray &data, int &i)
{
    while (i < data.size() && data.at(i) != '\n' && data.at(i) != '\r')
        ++i;
    while (i < data.size() && IsSpace(data.at(i)))
        ++i;
}

bool NextLine(const QByteArray &data, int &pos, Line &line)
{
    line = Line();
    line.start = pos;
    while (line.start < data.size() && IsSpace(data.at(line.start)))
        ++line.start;
    bool inQuotes = false;
    int i = line.start;
    while (i < data.size()) {
        const char ch = data.at(i++);
        if (ch == '=') {
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            // A line break as the line's first byte moves the start past it rather than ending an
            // empty line.
            if (i == line.start + 1) {
                ++line.start;
            } else if (!inQuotes) {
                // Steps back so the line end is left to the next call, which passes it as leading
                // space.
                --i;
                break;
            }
        } else if (ch == '\\') {
            // A backslash takes the next byte with it, so an escaped '=', quote, ';' or line end
            // neither counts nor ends the line; an escaped CR LF or LF CR takes both bytes, going
            // on over the next physical line.
            if (i < data.size()) {
                const char escaped = data.at(i++);
                if (i < data.size()) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == ';') {
            // For "a=1;c\nb=2" the first call stops before ';' at 3; the next meets ';' first,
            // passes "c" and the line end, and starts its line at 6 on "b=2".
            if (i == line.start + 1) {
                SkipComment(data, i);
                line.start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line.end = i;
    // False when only space and comments remained, which ends WithoutSerialised's loop.
    return line.end > line.start;
}

int HexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// The value's elements unescaped as QSettings does (a list where unquoted commas part them).
QStringList Elements(const QByteArray &data, int from, int to)
{
    // Single-letter escapes and the byte each stands for.
    static const char codes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                    {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                    {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QStringList elements;
    QString current;
    bool inQuotes = false;
    int i = from;
    auto skipSpaces = [&] {
        while (i < to && (data.at(i) == ' ' || data.at(i) == '\t'))
            ++i;
    };
    skipSpaces();
    while (i < to) {
        const char ch = data.at(i);
        if (ch == '\\') {
            // A backslash as the value's last byte is dropped.
            if (++i >= to)
                break;
            const char code = data.at(i++);
            bool known = false;
            for (const auto &pair : codes) {
                if (code == pair[0]) {
                    current += QLatin1Char(pair[1]);
                    known = true;
                }
            }
            if (known)
                continue;
            // \x takes every hex digit that follows, four bits each, kept in 16 bits: \x41 gives
            // 'A'; with no digit nothing is added.
            if (code == 'x') {
                uint value = 0;
                const int digits = i;
                while (i < to && HexDigit(data.at(i)) >= 0)
                    value = (value << 4) | uint(HexDigit(data.at(i++)));
                if (i > digits)
                    current += QChar(ushort(value));
            } else if ((code == '\n' || code == '\r') && i < to &&
                       (data.at(i) == '\n' || data.at(i) == '\r') && data.at(i) != code) {
                ++i;
            } else if (code >= '0' && code <= '7') {
                uint value = uint(code - '0');
                while (i < to && data.at(i) >= '0' && data.at(i) <= '7')
                    value = (value << 3) | uint(data.at(i++) - '0');
                current += QChar(ushort(value));
            }
        } else if (ch == '"') {
            // Quotes are not kept; spaces after a closing quote are passed.
            ++i;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
        } else if (ch == ',' && !inQuotes) {
            elements.append(current);
            current.clear();
            ++i;
            skipSpaces();
        } else {
            current += QLatin1Char(ch);
            ++i;
        }
    }
    // The last element is appended even when empty, so an empty value gives one empty string.
    elements.append(current);
    return elements;
}

// A key or a group's name as QSettings unescapes it: "\\" parts groups, "%XX" and "%UXXXX" are
// the hexadecimal code of a letter; anything else stands for itself.
QString UnescapedKey(const QByteArray &data, int from, int to)
{
    QString key;
    int i = from;
    while (i < to) {
        const char ch = data.at(i);
        if (ch == '\\') {
            key += QLatin1Char('/');
            ++i;
            continue;
        }
        // A '%' as the last byte stands for itself.
        if (ch != '%' || i == to - 1) {
            key += QLatin1Char(ch);
            ++i;
            continue;
        }
        // %U takes four digits after the U, any other % two: %41 and %U0041 both give 'A'. With
        // too few bytes left, or digits toInt rejects, the '%' stays as a letter and scanning
        // resumes after it.
        const int digits = data.at(i + 1) == 'U' ? 4 : 2;
        const int first = i + 1 + (digits == 4 ? 1 : 0);
        bool ok = first + digits <= to;
        const int code = ok ? data.mid(first, digits).toInt(&ok, 16) : 0;
        if (!ok) {
            key += QLatin1Char('%');
            ++i;
            continue;
        }
        key += QChar(ushort(code));
        i = first + digits;
    }
    return key;
}

// What QSettings puts before the keys of a section: nothing for "[General]", the group's name
// and "/" for any other.
QString GroupPrefix(const QByteArray &written)
{
    const QByteArray name = written.trimmed();
    // "[General]" in any case means no group; "[%General]" names a group called General, its '%'
    // dropped.
    if (qstricmp(name.constData(), "general") == 0)
        return QString();
    if (qstricmp(name.constData(), "%general") == 0)
        return QString::fromLatin1(name.mid(1)) + '/';
    return UnescapedKey(name, 0, name.size()) + '/';
}

// A serialised value that a data stream decodes (with or without its closing parenthesis, which
// QSettings asks for); QRect and QRectF (type 19, 20) read fixed sizes.
bool IsStreamed(const QString &element)
{
    if (element.startsWith(QLatin1String("@DateTime(")))
        return true;
    if (!element.startsWith(QLatin1String("@Variant(")))
        return false;
    // The four bytes after "@Variant(" (nine letters) are the type number; each letter of the
    // element holds one byte of the text.
    const QByteArray type = element.mid(9, 4).toLatin1();
    return type != QByteArray("\0\0\0\x13", 4) && type != QByteArray("\0\0\0\x14", 4);
}

bool IsSerialised(const QStringList &elements)
{
    // One streamed element leaves out the whole list it belongs to.
    for (const QString &element : elements) {
        if (IsStreamed(element))
            return true;
    }
    return false;
}

} // namespace

bool WithoutSerialised(const QByteArray &text, QByteArray &kept, QStringList &damaged)
{
    // A UTF-8 byte order mark is copied to kept as it is; lines are read after it.
    const int bom = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    kept = text.left(bom);
    bool parsed = true;
    int pos = bom;
    int copied = bom;
    QString group;
    Line line;
    while (NextLine(text, pos, line)) {
        // A section with no ']' before its line's end makes the result false, yet still names a
        // group from what follows '['.
        if (text.at(line.start) == '[') {
            const int close = text.indexOf(']', line.start);
            const bool closed = close >= 0 && close < line.end;
            parsed = parsed && closed;
            group =
                GroupPrefix(text.mid(line.start + 1, (closed ? close : line.end) - line.start - 1));
            continue;
        }
        if (line.equals < 0) {
            parsed = parsed && text.at(line.start) == ';';
            continue;
        }
        if (!IsSerialised(Elements(text, line.equals + 1, line.end)))
            continue;
        // Spaces and tabs before '=' are not part of the key: "Path = @Variant(...)" under [Other]
        // gives "Other/Path".
        int keyEnd = line.equals;
        while (keyEnd > line.start && (text.at(keyEnd - 1) == ' ' || text.at(keyEnd - 1) == '\t'))
            --keyEnd;
        damaged.append(group + UnescapedKey(text, line.start, keyEnd));
        // Bytes since the last left-out line are copied up to this line's start, and copying
        // resumes at its end, so only the line's own text is dropped; its line break stays.
        kept += text.mid(copied, line.start - copied);
        copied = line.end;
    }
    kept += text.mid(copied);
    return parsed;
}

} // namespace SettingsText
