#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <algorithm>

// A PDF as qpdf --qdf writes it (every stream uncompressed, one object after another, each page
// announced by a "%% Page" comment), read once: its objects by number and its pages in order.
class QdfDocument
{
public:
    struct Object
    {
        QByteArray dictionary;
        QByteArray stream;
    };

    explicit QdfDocument(const QByteArray &qdf) : objects(ObjectsOf(qdf)), pages(PagesOf(qdf)) {}

    // Bytes as Latin-1 letters, every one of them: QString::fromLatin1 of a QByteArray stops at
    // a NUL, which binary streams hold.
    static QString Latin1(const QByteArray &bytes)
    {
        return QString::fromLatin1(bytes.constData(), bytes.size());
    }

    // The value of a dictionary's entry: a name, a reference or an array's first reference.
    static QByteArray Value(const QByteArray &dictionary, const QByteArray &key)
    {
        static QHash<QByteArray, QRegularExpression> entries;
        auto entry = entries.find(key);
        if (entry == entries.end())
            entry = entries.insert(
                key, QRegularExpression(QRegularExpression::escape(QString::fromLatin1(key)) +
                                        " (/[^\\s/\\[\\]<>]+|\\d+ 0 R|\\[ *\\n? *\\d+ 0 R)"));
        const QRegularExpressionMatch match = entry->match(Latin1(dictionary));
        return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
    }

    static int Reference(const QByteArray &value)
    {
        static const QRegularExpression number("(\\d+) 0 R");
        return number.match(Latin1(value)).captured(1).toInt();
    }

    Object At(int number) const { return objects.value(number); }

    // The fonts each page names, by their names in its resources: each font object read once,
    // by fontOf(document, object number).
    template <typename Font, typename FontOf>
    QList<QHash<QByteArray, Font>> PageFonts(FontOf fontOf) const
    {
        static const QRegularExpression fontEntry("/(\\w+) (\\d+) 0 R");
        QList<QHash<QByteArray, Font>> pages;
        QHash<int, Font> read;
        for (int number = 0; number < PageCount(); ++number) {
            const QByteArray page = Page(number);
            const int resources = page.indexOf("/Font <<");
            const QByteArray entries =
                resources < 0
                    ? QByteArray()
                    : page.mid(resources + 8, page.indexOf(">>", resources) - resources - 8);
            QHash<QByteArray, Font> fonts;
            for (auto entry = fontEntry.globalMatch(Latin1(entries)); entry.hasNext();) {
                const QRegularExpressionMatch font = entry.next();
                const int object = font.captured(2).toInt();
                if (!read.contains(object))
                    read.insert(object, fontOf(*this, object));
                fonts.insert(font.captured(1).toLatin1(), read.value(object));
            }
            pages << fonts;
        }
        return pages;
    }

    int PageCount() const { return int(pages.size()); }

    // The dictionary of a page (from 0).
    QByteArray Page(int page) const { return objects.value(pages.value(page)).dictionary; }

    // The content stream of a page (from 0).
    QByteArray Contents(int page) const
    {
        return objects.value(Reference(Value(Page(page), "/Contents"))).stream;
    }

private:
    // The number of an object whose header "\n<number> 0 obj\n" ends at end (its " 0 obj\n"
    // found there), or -1 when no line of digits starts at or after from.
    static int HeaderNumber(const QByteArray &qdf, int from, int end)
    {
        int digits = end;
        while (digits > 0 && qdf.at(digits - 1) >= '0' && qdf.at(digits - 1) <= '9')
            --digits;
        if (digits == end || digits - 1 < from || qdf.at(digits - 1) != '\n')
            return -1;
        return qdf.mid(digits, end - digits).toInt();
    }

    // Every object by its number; a stream's data cut to the length its dictionary gives.
    static QHash<int, Object> ObjectsOf(const QByteArray &qdf)
    {
        static const QByteArray header(" 0 obj\n");
        static const QByteArray keyword("\nstream\n");
        QHash<int, Object> objects;
        for (int from = 0;;) {
            int number = -1;
            int found = qdf.indexOf(header, from);
            for (; found >= 0; found = qdf.indexOf(header, found + 1))
                if ((number = HeaderNumber(qdf, from, found)) >= 0)
                    break;
            if (found < 0)
                break;
            const int start = found + header.size();
            const int end = qdf.indexOf("\nendobj", start);
            if (end < 0)
                break;
            // A stream's keyword comes before its data, so before any "endobj" its data holds.
            const char *const data = qdf.constData();
            const int stream =
                int(std::search(data + start, data + end, keyword.cbegin(), keyword.cend()) - data);
            Object object;
            if (stream < end) {
                object.dictionary = qdf.mid(start, stream - start);
                const int streamData = stream + keyword.size();
                const int close = qdf.indexOf("endstream\nendobj", streamData);
                object.stream = qdf.mid(streamData, close - streamData);
                from = close + 16;
            } else {
                object.dictionary = qdf.mid(start, end - start);
                from = end + 7;
            }
            objects.insert(number, object);
        }
        static const QRegularExpression length("/Length (\\d+) 0 R");
        for (Object &object : objects) {
            const QRegularExpressionMatch match = length.match(Latin1(object.dictionary));
            if (match.hasMatch())
                object.stream.truncate(
                    objects.value(match.captured(1).toInt()).dictionary.trimmed().toInt());
        }
        return objects;
    }

    // The numbers of the page objects in page order: each follows its "%% Page <n>" line and
    // any further comment lines.
    static QList<int> PagesOf(const QByteArray &qdf)
    {
        static const QByteArray comment("%% Page ");
        QList<int> pages;
        for (int at = qdf.indexOf(comment); at >= 0; at = qdf.indexOf(comment, at)) {
            int line = at + comment.size();
            int digits = line;
            while (digits < qdf.size() && qdf.at(digits) >= '0' && qdf.at(digits) <= '9')
                ++digits;
            if (digits == line || digits >= qdf.size() || qdf.at(digits) != '\n') {
                ++at;
                continue;
            }
            line = digits + 1;
            while (qdf.mid(line, 2) == "%%" && qdf.indexOf('\n', line) >= 0)
                line = qdf.indexOf('\n', line) + 1;
            int end = line;
            while (end < qdf.size() && qdf.at(end) >= '0' && qdf.at(end) <= '9')
                ++end;
            if (end == line || qdf.mid(end, 7) != " 0 obj\n") {
                ++at;
                continue;
            }
            pages << qdf.mid(line, end - line).toInt();
            at = end + 7;
        }
        return pages;
    }

    QHash<int, Object> objects;
    QList<int> pages;
};
