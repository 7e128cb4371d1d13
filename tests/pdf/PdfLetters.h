#pragma once

#include "pdf/QdfDocument.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QTextCodec>
#include <QVector>

// The letters a PDF's pages draw and the fonts they are drawn in, read from the document as
// qpdf --qdf writes it (QdfDocument), for the PDFs libHaru writes: text shown with Tj in fonts
// named by each page's resources.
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

// How a font turns a shown string into letters, and which it has.
struct Font
{
    QString name;
    QTextCodec *codec = nullptr; // a code page's fonts
    QByteArray glyphs;           // an embedded font's CIDToGIDMap: codes are UTF-16 units
    bool embedded = false;

    struct Code
    {
        uint code; // a UTF-16 unit of an embedded font, a code point of a code page's
        bool held;
    };

    // The codes of a shown string's letters and whether the font has each.
    QVector<Code> Codes(const QByteArray &bytes) const
    {
        QVector<Code> codes;
        if (embedded) {
            for (int at = 0; at + 1 < bytes.size(); at += 2) {
                const int code = quint8(bytes.at(at)) << 8 | quint8(bytes.at(at + 1));
                const bool held = 2 * code + 1 < glyphs.size() &&
                                  (glyphs.at(2 * code) != 0 || glyphs.at(2 * code + 1) != 0);
                codes.append({uint(code), held});
            }
            return codes;
        }
        QTextCodec::ConverterState state;
        const QString text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
        for (const uint code : text.toUcs4())
            codes.append({code, state.invalidChars == 0 && code != QChar::ReplacementCharacter &&
                                    (code >= 0x20 || code == '\t')});
        return codes;
    }

    QString Text(uint code) const
    {
        return embedded ? QString(QChar(code)) : QString::fromUcs4(&code, 1);
    }
};

inline Font FontOf(const QdfDocument &document, int number)
{
    const QByteArray dictionary = document.At(number).dictionary;
    Font font;
    font.name = QdfDocument::Latin1(QdfDocument::Value(dictionary, "/BaseFont").mid(1));
    const QByteArray encoding = QdfDocument::Value(dictionary, "/Encoding");
    if (encoding == "/Identity-H") {
        const QByteArray descendant =
            document.At(QdfDocument::Reference(QdfDocument::Value(dictionary, "/DescendantFonts")))
                .dictionary;
        font.glyphs =
            document.At(QdfDocument::Reference(QdfDocument::Value(descendant, "/CIDToGIDMap")))
                .stream;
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
    QSet<QPair<QString, uint>> seen;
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
        } else if ((c == '<' || c == '>') && at + 1 < content.size() && content.at(at + 1) == c) {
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
            const int size = qMax(1, end - at);
            auto is = [&content, at, size](const char *word) {
                return size == int(qstrlen(word)) &&
                       qstrncmp(content.constData() + at, word, uint(size)) == 0;
            };
            if (is("Tf")) {
                fontName = lastName;
            } else if (is("Tj") && !spanText) {
                const Font font = fonts.value(fontName);
                for (const Font::Code &code : font.Codes(string))
                    if (!seen.contains({font.name, code.code})) {
                        seen.insert({font.name, code.code});
                        letters.append({font.Text(code.code), font.name, code.held});
                    }
            } else if (is("BDC")) {
                spanText = actualText;
                actualText = false;
            } else if (is("EMC")) {
                spanText = false;
            }
            at = qMax(end, at + 1);
        }
    }
    return letters;
}

} // namespace Detail

// The letters each page of a document draws, each in each font once.
inline QList<QList<Letter>> Read(const QdfDocument &document)
{
    using namespace Detail;
    QList<QList<Letter>> pages;
    static const QRegularExpression fontEntry("/(\\w+) (\\d+) 0 R");
    QHash<int, Font> fontObjects;
    for (int number = 0; number < document.PageCount(); ++number) {
        const QByteArray page = document.Page(number);
        QHash<QByteArray, Font> fonts;
        const int resources = page.indexOf("/Font <<");
        const QByteArray entries =
            resources < 0 ? QByteArray()
                          : page.mid(resources + 8, page.indexOf(">>", resources) - resources - 8);
        for (auto entry = fontEntry.globalMatch(QdfDocument::Latin1(entries)); entry.hasNext();) {
            const QRegularExpressionMatch font = entry.next();
            const int object = font.captured(2).toInt();
            if (!fontObjects.contains(object))
                fontObjects.insert(object, FontOf(document, object));
            fonts.insert(font.captured(1).toLatin1(), fontObjects.value(object));
        }
        pages << ContentLetters(document.Contents(number), fonts);
    }
    return pages;
}

// The same from the document's bytes as qpdf --qdf writes them.
inline QList<QList<Letter>> Read(const QByteArray &qdf)
{
    return Read(QdfDocument(qdf));
}

} // namespace PdfLetters
