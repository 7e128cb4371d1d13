#pragma once

#include "pdf/PdfGlyphs.h"
#include "pdf/QdfDocument.h"

#include "platform/UnicodeFonts.h"

#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <QSet>
#include <memory>

// The outlines of the glyphs a PDF draws from its embedded TrueType programs, beside the same
// glyphs of the installed font file each program was cut from: the file whose metrics and
// character map the program carries, tables a subset keeps as they are. FreeType reads both
// (QRawFont), building a composite glyph from its components to any depth, so a component the
// program lost leaves its glyph with fewer path elements than the file's.
namespace EmbeddedOutlines {

struct Glyph
{
    QString font; // the program's base name
    uint code;    // as the page draws it
    quint32 index;
    int embedded;  // path elements of the glyph in the program
    int installed; // in the installed file; -1 when no installed file matches the program
};

// An installed font file read once.
inline const QRawFont &InstalledFont(const QString &file)
{
    static QHash<QString, std::shared_ptr<QRawFont>> fonts;
    std::shared_ptr<QRawFont> &font = fonts[file];
    if (!font)
        font = std::make_shared<QRawFont>(file, 1000);
    return *font;
}

// The installed file a program was cut from; empty when none is.
inline QString SourceOf(const QRawFont &program)
{
    const QByteArray metrics = program.fontTable("hmtx");
    const QByteArray characters = program.fontTable("cmap");
    for (const UnicodeFonts &set : UnicodeFonts::Installed())
        for (const QString &file : {set.regular, set.bold, set.italic}) {
            const QRawFont &font = InstalledFont(file);
            if (!metrics.isEmpty() && font.fontTable("hmtx") == metrics &&
                font.fontTable("cmap") == characters)
                return file;
        }
    return QString();
}

// Each glyph the document's pages draw visibly in an embedded program, once.
inline QList<Glyph> Read(const QdfDocument &document)
{
    const QList<QHash<QByteArray, PdfGlyphs::Detail::Font>> fonts =
        document.PageFonts<PdfGlyphs::Detail::Font>(&PdfGlyphs::Detail::FontOf);
    const QList<QList<PdfGlyphs::Glyph>> pages = PdfGlyphs::Read(document);
    QList<Glyph> glyphs;
    QSet<QPair<QString, uint>> seen;
    for (int page = 0; page < pages.size(); ++page) {
        QHash<QString, PdfGlyphs::Detail::Font> named;
        for (const PdfGlyphs::Detail::Font &font : fonts.value(page))
            named.insert(font.name, font);
        for (const PdfGlyphs::Glyph &drawn : pages.at(page)) {
            const auto font = named.constFind(drawn.font);
            if (font == named.cend() || !font->program || seen.contains({drawn.font, drawn.code}))
                continue;
            seen.insert({drawn.font, drawn.code});
            const quint32 index = font->GlyphIndex(drawn.code);
            const QString source = SourceOf(*font->program);
            glyphs << Glyph{
                drawn.font, drawn.code, index, font->program->pathForGlyph(index).elementCount(),
                source.isEmpty() ? -1 : InstalledFont(source).pathForGlyph(index).elementCount()};
        }
    }
    return glyphs;
}

} // namespace EmbeddedOutlines
