#include "platform/IniText.h"

#include <QMetaType>
#include <QRegularExpression>
#include <algorithm>

namespace IniText {

namespace {

const QByteArray kVariant = "@Variant(";

bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

int DigitValue(char c, int base)
{
    const int value = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : base;
    return value < base ? value : -1;
}

// 1 when the line break at i is the first of a "\r\n" or "\n\r" pair, else 0.
int PairedLineEnd(const QByteArray &text, int i)
{
    return i + 1 < text.size() && IsLineEnd(text.at(i + 1)) && text.at(i + 1) != text.at(i) ? 1 : 0;
}

// The characters of one logical line with its escapes resolved: "\xhhhh" and
// "\ooo" as their code (low byte), a backslash before a line break joins lines.
QByteArray Unescaped(const QByteArray &line)
{
    QByteArray text;
    for (int i = 0; i < line.size(); ++i) {
        if (line.at(i) != '\\' || i + 1 == line.size()) {
            text.append(line.at(i));
            continue;
        }
        const char next = line.at(++i);
        const bool hex = next == 'x';
        const int base = hex ? 16 : 8;
        int start = hex ? i + 1 : i;
        int code = 0;
        int digits = 0;
        while (start < line.size() && digits < (hex ? 4 : 3) &&
               DigitValue(line.at(start), base) >= 0) {
            code = code * base + DigitValue(line.at(start++), base);
            ++digits;
        }
        if (digits > 0) {
            text.append(char(code & 0xFF));
            i = start - 1;
        } else if (IsLineEnd(next)) {
            i += PairedLineEnd(line, i);
        } else {
            text.append(next);
        }
    }
    return text;
}

int VariantCount(const QByteArray &text)
{
    int count = 0;
    for (int at = text.indexOf(kVariant); at >= 0; at = text.indexOf(kVariant, at + 1))
        count += at == 0 || text.at(at - 1) != '@' ? 1 : 0;
    return count;
}

// A value of a fixed-size type exactly as QSettings writes it ("key=@Variant(\0\0\0\x14..."
// for a QRectF): numbers, date and time, rectangles, sizes, lines and points.
bool IsFixedSizeVariant(const QByteArray &line)
{
    static const QRegularExpression form(
        "^[^=\\\\]*=@Variant\\(\\\\0\\\\0\\\\0\\\\x([0-9a-f]{1,2})(?![0-9a-fA-F])");
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(line));
    if (!match.hasMatch())
        return false;
    const int type = match.captured(1).toInt(nullptr, 16);
    return (type >= QMetaType::Bool && type <= QMetaType::QChar) ||
           (type >= QMetaType::QDate && type <= QMetaType::QDateTime) ||
           (type >= QMetaType::QRect && type <= QMetaType::QPointF);
}

bool LineHoldsVariant(const QByteArray &line)
{
    const int count = VariantCount(Unescaped(line));
    return count > 1 || (count == 1 && !IsFixedSizeVariant(line));
}

// Calls visit with the start and end of each logical line (a line break after a
// backslash continues the line), line break included.
template <typename Visit> void ForEachLine(const QByteArray &text, const Visit &visit)
{
    const char *const bytes = text.constData();
    const int size = text.size();
    int start = 0;
    for (int i = 0; i < size; ++i) {
        if (bytes[i] == '\\') {
            ++i;
            if (i < size && IsLineEnd(bytes[i]))
                i += PairedLineEnd(text, i);
            continue;
        }
        if (IsLineEnd(bytes[i])) {
            visit(start, i + 1);
            start = i + 1;
        }
    }
    if (start < size)
        visit(start, size);
}

// Only a line with "@" or an escape can make QSettings decode a variant.
bool HoldsVariant(const QByteArray &text, int start, int end)
{
    const char *const bytes = text.constData();
    if (std::none_of(bytes + start, bytes + end, [](char c) { return c == '@' || c == '\\'; }))
        return false;
    return LineHoldsVariant(text.mid(start, end - start));
}

} // namespace

bool HoldsVariant(const QByteArray &text)
{
    bool holds = false;
    ForEachLine(text, [&](int start, int end) { holds = holds || HoldsVariant(text, start, end); });
    return holds;
}

QByteArray WithoutVariants(const QByteArray &text, int *dropped)
{
    QByteArray kept;
    *dropped = 0;
    ForEachLine(text, [&](int start, int end) {
        if (HoldsVariant(text, start, end))
            ++*dropped;
        else
            kept.append(text.constData() + start, end - start);
    });
    return kept;
}

} // namespace IniText
