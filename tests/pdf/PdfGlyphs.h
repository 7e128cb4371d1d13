#pragma once

#include "pdf/ContentOperators.h"
#include "pdf/QdfDocument.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVector>
#include <memory>

// Where the glyphs a PDF's pages draw stand, read from the document as qpdf --qdf writes it
// (QdfDocument), for the PDFs libHaru writes: text objects positioned with Td and Tm, scaled with
// Tz and shown with Tj in fonts named by each page's resources, with no transformation of the
// page around them; text of the invisible rendering mode (3 Tr) shows no glyph. An embedded
// TrueType font gives each glyph's own ink box (its program read with QRawFont); Courier, every
// letter 600 thousandths wide, the box of its advance.
namespace PdfGlyphs {

// A glyph drawn on a page: its code (a UTF-16 unit of an embedded font, which maps each code to
// itself, a byte of a base-14 font), its font's base name and its box in the page's points, y
// up: its ink, or in a font without a program its advance from baseline to size.
struct Glyph
{
    uint code;
    QString font;
    QRectF box;
    bool ink;
};

namespace Detail {

// What a font tells of its glyphs: their widths in thousandths and, for an embedded program,
// their glyph indexes and ink; fixed, the width of every glyph where the font gives none.
struct Font
{
    QString name;
    bool twoBytes = false;
    QHash<uint, double> widths;
    double defaultWidth = 0;
    QByteArray glyphIndexes; // CIDToGIDMap: two bytes a code
    std::shared_ptr<QRawFont> program;

    double Width(uint code) const { return widths.value(code, defaultWidth); }

    // The program's glyph index of a code; 0 (the missing glyph) past the map's end.
    quint32 GlyphIndex(uint code) const
    {
        if (2 * int(code) + 1 >= glyphIndexes.size())
            return 0;
        return quint32(quint8(glyphIndexes.at(2 * int(code)))) << 8 |
               quint8(glyphIndexes.at(2 * int(code) + 1));
    }

    // The glyph's ink in thousandths of the size, y up; empty without a program.
    QRectF Ink(uint code) const
    {
        if (!program || !program->isValid() || 2 * int(code) + 1 >= glyphIndexes.size())
            return QRectF();
        const QRectF pixels = program->boundingRect(GlyphIndex(code));
        return QRectF(pixels.left(), -pixels.bottom(), pixels.width(), pixels.height());
    }
};

// The numbers of a PDF array as qpdf writes it: "c [w ...]" runs and "first last w" ranges of a
// /W entry give the widths of their codes.
inline QHash<uint, double> CidWidths(const QByteArray &array)
{
    QHash<uint, double> widths;
    QList<double> loose;
    QList<double> inner;
    bool nested = false;
    QByteArray number;
    auto flush = [&] {
        if (number.isEmpty())
            return;
        (nested ? inner : loose) << number.toDouble();
        number.clear();
    };
    for (const char c : array) {
        if ((c >= '0' && c <= '9') || c == '.' || c == '-') {
            number += c;
            continue;
        }
        flush();
        if (c == '[') {
            nested = true;
            inner.clear();
        } else if (c == ']' && nested) {
            nested = false;
            if (!loose.isEmpty())
                for (int i = 0; i < inner.size(); ++i)
                    widths.insert(uint(loose.last()) + uint(i), inner.at(i));
            loose.clear();
        }
        if (!nested && loose.size() == 3) {
            for (uint code = uint(loose.at(0)); code <= uint(loose.at(1)); ++code)
                widths.insert(code, loose.at(2));
            loose.clear();
        }
    }
    return widths;
}

// The bracketed value of a dictionary entry: "/W [ ... ]" with its nested arrays.
inline QByteArray ArrayValue(const QByteArray &dictionary, const QByteArray &key)
{
    const int at = dictionary.indexOf(key + " [");
    if (at < 0)
        return QByteArray();
    int depth = 0;
    for (int end = at + key.size() + 1; end < dictionary.size(); ++end) {
        depth += dictionary.at(end) == '[' ? 1 : dictionary.at(end) == ']' ? -1 : 0;
        if (depth == 0)
            return dictionary.mid(at + key.size() + 1, end - at - key.size());
    }
    return QByteArray();
}

inline Font FontOf(const QdfDocument &document, int number)
{
    const QByteArray dictionary = document.At(number).dictionary;
    Font font;
    font.name = QdfDocument::Latin1(QdfDocument::Value(dictionary, "/BaseFont").mid(1));
    if (QdfDocument::Value(dictionary, "/Encoding") != "/Identity-H") {
        // Courier and Courier-Bold draw every letter 600 thousandths wide.
        font.defaultWidth = font.name.startsWith("Courier") ? 600 : 0;
        return font;
    }
    font.twoBytes = true;
    const QByteArray descendant =
        document.At(QdfDocument::Reference(QdfDocument::Value(dictionary, "/DescendantFonts")))
            .dictionary;
    font.defaultWidth = QdfDocument::Latin1(descendant)
                            .section("/DW ", 1, 1)
                            .section(QRegularExpression("\\s"), 0, 0)
                            .toDouble();
    font.widths = CidWidths(ArrayValue(descendant, "/W"));
    font.glyphIndexes =
        document.At(QdfDocument::Reference(QdfDocument::Value(descendant, "/CIDToGIDMap"))).stream;
    const QByteArray descriptor =
        document.At(QdfDocument::Reference(QdfDocument::Value(descendant, "/FontDescriptor")))
            .dictionary;
    const QByteArray program =
        document.At(QdfDocument::Reference(QdfDocument::Value(descriptor, "/FontFile2"))).stream;
    if (!program.isEmpty())
        font.program = std::make_shared<QRawFont>(program, 1000);
    return font;
}

// The glyphs of one page's content in the fonts its resources name.
inline QList<Glyph> ContentGlyphs(const QByteArray &content, const QHash<QByteArray, Font> &fonts)
{
    QList<Glyph> glyphs;
    Font font;
    double size = 0;
    double scale = 1;
    bool invisible = false; // text rendering mode 3
    QTransform line;
    QTransform matrix;
    ContentOperators::Walk(content, [&](const QByteArray &op,
                                        const ContentOperators::Operands &operands) {
        const QList<double> &numbers = operands.numbers;
        if (op == "BT") {
            line = matrix = QTransform();
        } else if (op == "Td" && numbers.size() >= 2) {
            line = QTransform::fromTranslate(numbers.at(numbers.size() - 2), numbers.last()) * line;
            matrix = line;
        } else if (op == "Tm" && numbers.size() >= 6) {
            const QList<double> m = numbers.mid(numbers.size() - 6);
            line = matrix = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
        } else if (op == "Tf" && !numbers.isEmpty() && !operands.names.isEmpty()) {
            font = fonts.value(operands.names.last());
            size = numbers.last();
        } else if (op == "Tz" && !numbers.isEmpty()) {
            scale = numbers.last() / 100;
        } else if (op == "Tr" && !numbers.isEmpty()) {
            invisible = numbers.last() == 3;
        } else if (op == "Tj") {
            const QByteArray &string = operands.string;
            const int step = font.twoBytes ? 2 : 1;
            for (int i = 0; i + step <= string.size(); i += step) {
                const uint code = font.twoBytes
                                      ? uint(quint8(string.at(i))) << 8 | quint8(string.at(i + 1))
                                      : quint8(string.at(i));
                const double advance = font.Width(code) * size / 1000;
                const QRectF ink = font.Ink(code);
                const QRectF box =
                    ink.isValid()
                        ? QRectF(ink.left() * size / 1000 * scale, ink.top() * size / 1000,
                                 ink.width() * size / 1000 * scale, ink.height() * size / 1000)
                        : QRectF(0, 0, advance * scale, size);
                if (!invisible)
                    glyphs.append({code, font.name, matrix.mapRect(box), ink.isValid()});
                matrix = QTransform::fromTranslate(advance * scale, 0) * matrix;
            }
        }
    });
    return glyphs;
}

} // namespace Detail

// The glyphs each page of a document draws, in the order drawn.
inline QList<QList<Glyph>> Read(const QdfDocument &document)
{
    QList<QList<Glyph>> pages;
    const QList<QHash<QByteArray, Detail::Font>> fonts =
        document.PageFonts<Detail::Font>(&Detail::FontOf);
    for (int number = 0; number < document.PageCount(); ++number)
        pages << Detail::ContentGlyphs(document.Contents(number), fonts.at(number));
    return pages;
}

} // namespace PdfGlyphs
