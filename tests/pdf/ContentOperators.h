#pragma once

#include <QByteArray>
#include <QList>
#include <functional>

// The operators of a PDF content stream as libHaru writes it, each with the operands that stand
// before it: its numbers, and the last string (a literal's or a hexadecimal string's bytes) and
// the names seen since the operator before. Arrays and dictionaries are read through: their
// numbers, strings and names go to the next operator.
namespace ContentOperators {

struct Operands
{
    QList<double> numbers;
    QByteArray string;
    QList<QByteArray> names;
};

// The bytes of a literal string from its "(" on; at moves past its ")".
inline QByteArray Literal(const QByteArray &content, int &at)
{
    QByteArray bytes;
    int depth = 0;
    for (++at; at < content.size(); ++at) {
        const char c = content.at(at);
        if (c == '\\' && at + 1 < content.size()) {
            const char next = content.at(++at);
            if (next >= '0' && next <= '7') {
                int value = 0;
                for (int digits = 0; digits < 3 && at < content.size() && content.at(at) >= '0' &&
                                     content.at(at) <= '7';
                     ++digits, ++at)
                    value = value * 8 + (content.at(at) - '0');
                --at;
                bytes += char(value);
            } else {
                const QByteArray escapes("n\nr\rt\tb\bf\f");
                const int known = escapes.indexOf(next);
                bytes += known >= 0 && known % 2 == 0 ? escapes.at(known + 1) : next;
            }
        } else if (c == '(') {
            ++depth;
            bytes += c;
        } else if (c == ')') {
            if (depth-- == 0) {
                ++at;
                return bytes;
            }
            bytes += c;
        } else {
            bytes += c;
        }
    }
    return bytes;
}

// Calls visit with each operator of the content and its operands, in order.
inline void Walk(const QByteArray &content,
                 const std::function<void(const QByteArray &, const Operands &)> &visit)
{
    const QByteArray delimiters("()<>[]{}/% \n\r\t");
    Operands operands;
    for (int at = 0; at < content.size();) {
        const char c = content.at(at);
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '[' || c == ']') {
            ++at;
        } else if (c == '(') {
            operands.string = Literal(content, at);
        } else if ((c == '<' || c == '>') && at + 1 < content.size() && content.at(at + 1) == c) {
            at += 2;
        } else if (c == '<') {
            const int close = content.indexOf('>', at);
            operands.string = QByteArray::fromHex(content.mid(at + 1, close - at - 1));
            at = close < 0 ? content.size() : close + 1;
        } else {
            const bool name = c == '/';
            int end = at + 1;
            while (end < content.size() && !delimiters.contains(content.at(end)))
                ++end;
            const QByteArray word = content.mid(at, end - at);
            at = end;
            bool number = false;
            const double value = word.toDouble(&number);
            if (name) {
                operands.names << word.mid(1);
            } else if (number) {
                operands.numbers << value;
            } else {
                visit(word, operands);
                operands.numbers.clear();
                operands.names.clear();
            }
        }
    }
}

} // namespace ContentOperators
