#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QTextCodec>
#include <algorithm>

// The letters a PDF's pages draw and the fonts they are drawn in, read from the document as
// qpdf --qdf writes it (every stream uncompressed, one object after another), for the PDFs
// libHaru writes: text shown with Tj in fonts named by each page's resources.
namespace PdfLetters {

// A letter drawn on a page, the font it is drawn in (its base name) and whether that font has
// it: a base-14 font the letters of its code page, a CJK font those its code page decodes, an
// embedded TrueType font those its CIDToGIDMap gives a glyph of their own.
struct Letter
{
    QString letter;
    QString font;
    bool held;
};

namespace Detail {

// Bytes as Latin-1 letters, every one of them: QString::fromLatin1 of a QByteArray stops at a
// NUL, which binary streams hold.
inline QString Latin1(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.constData(), bytes.size());
}

struct Object
{
    QByteArray dictionary;
    QByteArray stream;
};

// Every object by its number; a stream's data cut to the length its dictionary gives.
inline QHash<int, Object> Objects(const QByteArray &qdf)
{
    QHash<int, Object> objects;
    static const QRegularExpression header("\\n(\\d+) 0 obj\\n");
    const QString text = Latin1(qdf);
    for (int from = 0;;) {
        // Latin-1 letters are valid UTF-16: the subject is not checked again at each object.
        const QRegularExpressionMatch match =
            header.match(text, from, QRegularExpression::NormalMatch,
                         QRegularExpression::DontCheckSubjectStringMatchOption);
        if (!match.hasMatch())
            break;
        const int start = match.capturedEnd();
        const int end = qdf.indexOf("\nendobj", start);
        if (end < 0)
            break;
        // A stream's keyword comes before its data, so before any "endobj" its data holds.
        static const QByteArray keyword("\nstream\n");
        const char *const data = qdf.constData();
        const int stream =
            int(std::search(data + start, data + end, keyword.cbegin(), keyword.cend()) - data);
        Object object;
        if (stream < end) {
            object.dictionary = qdf.mid(start, stream - start);
            const int data = stream + 8;
            const int close = qdf.indexOf("endstream\nendobj", data);
            object.stream = qdf.mid(data, close - data);
            from = close + 16;
        } else {
            object.dictionary = qdf.mid(start, end - start);
            from = end + 7;
        }
        objects.insert(match.captured(1).toInt(), object);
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

inline QByteArray Value(const QByteArray &dictionary, const QByteArray &key)
{
    const QRegularExpression entry(QRegularExpression::escape(QString::fromLatin1(key)) +
                                   " (/[^\\s/\\[\\]<>]+|\\d+ 0 R|\\[ *\\n? *\\d+ 0 R)");
    const QRegularExpressionMatch match = entry.match(Latin1(dictionary));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

inline int Reference(const QByteArray &value)
{
    static const QRegularExpression number("(\\d+) 0 R");
    return number.match(Latin1(value)).captured(1).toInt();
}

// How a font turns a shown string into letters, and which it has.
struct Font
{
    QString name;
    QTextCodec *codec = nullptr; // a code page's fonts
    QByteArray glyphs;           // an embedded font's CIDToGIDMap: codes are UTF-16 units
    bool embedded = false;

    QList<Letter> Letters(const QByteArray &bytes) const
    {
        QList<Letter> letters;
        if (embedded) {
            for (int at = 0; at + 1 < bytes.size(); at += 2) {
                const int code = quint8(bytes.at(at)) << 8 | quint8(bytes.at(at + 1));
                const bool held = 2 * code + 1 < glyphs.size() &&
                                  (glyphs.at(2 * code) != 0 || glyphs.at(2 * code + 1) != 0);
                letters.append({QString(QChar(code)), name, held});
            }
            return letters;
        }
        QTextCodec::ConverterState state;
        const QString text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
        for (const uint code : text.toUcs4())
            letters.append({QString::fromUcs4(&code, 1), name,
                            state.invalidChars == 0 && code != QChar::ReplacementCharacter &&
                                (code >= 0x20 || code == '\t')});
        return letters;
    }
};

inline Font FontOf(const QHash<int, Object> &objects, int number)
{
    const QByteArray dictionary = objects.value(number).dictionary;
    Font font;
    font.name = Latin1(Value(dictionary, "/BaseFont").mid(1));
    const QByteArray encoding = Value(dictionary, "/Encoding");
    if (encoding == "/Identity-H") {
        const QByteArray descendant =
            objects.value(Reference(Value(dictionary, "/DescendantFonts"))).dictionary;
        font.glyphs = objects.value(Reference(Value(descendant, "/CIDToGIDMap"))).stream;
        font.embedded = true;
    } else if (encoding.startsWith("/GB")) {
        font.codec = QTextCodec::codecForName("GBK");
    } else if (encoding.startsWith("/90ms")) {
        font.codec = QTextCodec::codecForName("Shift-JIS");
    } else if (encoding.startsWith("/KSC")) {
        font.codec = QTextCodec::codecForName("windows-949");
    } else if (dictionary.contains("/Differences")) {
        font.codec = QTextCodec::codecForName("windows-1250");
    } else {
        font.codec = QTextCodec::codecForName("windows-1252");
    }
    return font;
}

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

// The letters a content stream shows, each in each font once, in the fonts its names stand for.
// Text inside a marked span of its own text (/ActualText) stands for that text and is left out.
inline QList<Letter> ContentLetters(const QByteArray &content, const QHash<QByteArray, Font> &fonts)
{
    QList<Letter> letters;
    QSet<QString> seen;
    const QByteArray delimiters("()<>[]{}/% \n\r\t");
    QByteArray fontName;
    QByteArray lastName;
    QByteArray string;
    bool actualText = false;
    bool spanText = false;
    for (int at = 0; at < content.size();) {
        const char c = content.at(at);
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '[' || c == ']') {
            ++at;
        } else if (c == '(') {
            string = Literal(content, at);
        } else if (c == '<' && content.mid(at, 2) == "<<") {
            at += 2;
        } else if (c == '>' && content.mid(at, 2) == ">>") {
            at += 2;
        } else if (c == '<') {
            const int close = content.indexOf('>', at);
            string = QByteArray::fromHex(content.mid(at + 1, close - at - 1));
            at = close + 1;
        } else if (c == '/') {
            int end = at + 1;
            while (end < content.size() && !delimiters.contains(content.at(end)))
                ++end;
            lastName = content.mid(at + 1, end - at - 1);
            actualText = actualText || lastName == "ActualText";
            at = end;
        } else {
            int end = at;
            while (end < content.size() && !delimiters.contains(content.at(end)))
                ++end;
            const QByteArray word =
                QByteArray::fromRawData(content.constData() + at, qMax(1, end - at));
            at = qMax(end, at + 1);
            if (word == "Tf") {
                fontName = lastName;
            } else if (word == "Tj" && !spanText) {
                for (const Letter &letter : fonts.value(fontName).Letters(string))
                    if (!seen.contains(letter.font + letter.letter)) {
                        seen.insert(letter.font + letter.letter);
                        letters.append(letter);
                    }
            } else if (word == "BDC") {
                spanText = actualText;
                actualText = false;
            } else if (word == "EMC") {
                spanText = false;
            }
        }
    }
    return letters;
}

} // namespace Detail

// The letters each page of a document draws, each in each font once, from the document as qpdf
// --qdf writes it.
inline QList<QList<Letter>> Read(const QByteArray &qdf)
{
    using namespace Detail;
    const QHash<int, Object> objects = Objects(qdf);
    QList<QList<Letter>> pages;
    static const QRegularExpression pageHeader("%% Page \\d+\\n(?:%%[^\\n]*\\n)*(\\d+) 0 obj\\n");
    static const QRegularExpression fontEntry("/(\\w+) (\\d+) 0 R");
    const QString text = Latin1(qdf);
    QHash<int, Font> fontObjects;
    for (auto match = pageHeader.globalMatch(text); match.hasNext();) {
        const QByteArray page = objects.value(match.next().captured(1).toInt()).dictionary;
        QHash<QByteArray, Font> fonts;
        const int resources = page.indexOf("/Font <<");
        const QByteArray entries =
            resources < 0 ? QByteArray()
                          : page.mid(resources + 8, page.indexOf(">>", resources) - resources - 8);
        for (auto entry = fontEntry.globalMatch(Latin1(entries)); entry.hasNext();) {
            const QRegularExpressionMatch font = entry.next();
            const int number = font.captured(2).toInt();
            if (!fontObjects.contains(number))
                fontObjects.insert(number, FontOf(objects, number));
            fonts.insert(font.captured(1).toLatin1(), fontObjects.value(number));
        }
        pages << ContentLetters(objects.value(Reference(Value(page, "/Contents"))).stream, fonts);
    }
    return pages;
}

} // namespace PdfLetters
