#include "platform/SettingsText.h"

#include <QString>

namespace SettingsText {

namespace {

// One logical line of the text as QSettings delimits it: a quoted value and an escaped line end
// go on over the next physical line, a ";" outside quotes ends it (a comment follows).
struct Line
{
    int start = 0;
    int end = 0;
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
            if (i == line.start + 1) {
                ++line.start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (ch == '\\') {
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
    elements.append(current);
    return elements;
}

// A serialised value that a data stream decodes (with or without its closing parenthesis, which
// QSettings asks for); QRect and QRectF (type 19, 20) read fixed sizes.
bool IsStreamed(const QString &element)
{
    if (element.startsWith(QLatin1String("@DateTime(")))
        return true;
    if (!element.startsWith(QLatin1String("@Variant(")))
        return false;
    const QByteArray type = element.mid(9, 4).toLatin1();
    return type != QByteArray("\0\0\0\x13", 4) && type != QByteArray("\0\0\0\x14", 4);
}

bool IsSerialised(const QStringList &elements)
{
    for (const QString &element : elements) {
        if (IsStreamed(element))
            return true;
    }
    return false;
}

} // namespace

bool WithoutSerialised(const QByteArray &text, QByteArray &kept, QStringList &damaged)
{
    const int bom = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    kept = text.left(bom);
    bool parsed = true;
    int pos = bom;
    int copied = bom;
    Line line;
    while (NextLine(text, pos, line)) {
        if (text.at(line.start) == '[') {
            const int close = text.indexOf(']', line.start);
            parsed = parsed && close >= 0 && close < line.end;
            continue;
        }
        if (line.equals < 0) {
            parsed = parsed && text.at(line.start) == ';';
            continue;
        }
        if (!IsSerialised(Elements(text, line.equals + 1, line.end)))
            continue;
        damaged.append(QString::fromUtf8(text.mid(line.start, line.equals - line.start)).trimmed());
        kept += text.mid(copied, line.start - copied);
        copied = line.end;
    }
    kept += text.mid(copied);
    return parsed;
}

} // namespace SettingsText
