#pragma once

#include "pdf/ContentOperators.h"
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

// The letters a content stream shows, each in each font once, in the fonts its names stand for.
// Text inside a marked span of its own text (/ActualText) stands for that text and is left out.
inline QList<Letter> ContentLetters(const QByteArray &content, const QHash<QByteArray, Font> &fonts)
{
    QList<Letter> letters;
    QSet<QPair<QString, uint>> seen;
    Font font;
    bool spanText = false;
    ContentOperators::Walk(
        content, [&](const QByteArray &op, const ContentOperators::Operands &operands) {
            if (op == "Tf" && !operands.names.isEmpty()) {
                font = fonts.value(operands.names.last());
            } else if (op == "Tj" && !spanText) {
                for (const Font::Code &code : font.Codes(operands.string))
                    if (!seen.contains({font.name, code.code})) {
                        seen.insert({font.name, code.code});
                        letters.append({font.Text(code.code), font.name, code.held});
                    }
            } else if (op == "BDC") {
                spanText = operands.names.contains("ActualText");
            } else if (op == "EMC") {
                spanText = false;
            }
        });
    return letters;
}

} // namespace Detail

// A marked span of a page that stands for a text of its own (/ActualText) and every letter it
// draws, in order.
struct Span
{
    QString text;
    QList<Letter> letters;
};

namespace Detail {

// The spans of a content stream that stand for a text of their own.
inline QList<Span> ContentSpans(const QByteArray &content, const QHash<QByteArray, Font> &fonts)
{
    QList<Span> spans;
    Font font;
    bool inSpan = false;
    ContentOperators::Walk(content, [&](const QByteArray &op,
                                        const ContentOperators::Operands &operands) {
        if (op == "Tf" && !operands.names.isEmpty()) {
            font = fonts.value(operands.names.last());
        } else if (op == "BDC" && operands.names.contains("ActualText")) {
            // The text string: UTF-16BE after its byte-order mark.
            QString text;
            for (int i = 2; i + 1 < operands.string.size(); i += 2)
                text +=
                    QChar(quint8(operands.string.at(i)) << 8 | quint8(operands.string.at(i + 1)));
            spans.append({text, {}});
            inSpan = true;
        } else if (op == "EMC") {
            inSpan = false;
        } else if (op == "Tj" && inSpan) {
            for (const Font::Code &code : font.Codes(operands.string))
                spans.last().letters.append({font.Text(code.code), font.name, code.held});
        }
    });
    return spans;
}

} // namespace Detail

// The spans that stand for a text of their own on each page of a document.
inline QList<QList<Span>> Spans(const QdfDocument &document)
{
    QList<QList<Span>> pages;
    const QList<QHash<QByteArray, Detail::Font>> fonts =
        document.PageFonts<Detail::Font>(&Detail::FontOf);
    for (int number = 0; number < document.PageCount(); ++number)
        pages << Detail::ContentSpans(document.Contents(number), fonts.at(number));
    return pages;
}

// The letters each page of a document draws, each in each font once.
inline QList<QList<Letter>> Read(const QdfDocument &document)
{
    QList<QList<Letter>> pages;
    const QList<QHash<QByteArray, Detail::Font>> fonts =
        document.PageFonts<Detail::Font>(&Detail::FontOf);
    for (int number = 0; number < document.PageCount(); ++number)
        pages << Detail::ContentLetters(document.Contents(number), fonts.at(number));
    return pages;
}

// The same from the document's bytes as qpdf --qdf writes them.
inline QList<QList<Letter>> Read(const QByteArray &qdf)
{
    return Read(QdfDocument(qdf));
}

} // namespace PdfLetters
