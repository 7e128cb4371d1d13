#pragma once

#include <QByteArray>
#include <QVector>
#include <functional>
#include <hpdf.h>

// The glyphs a TrueType font embedded in a PDF must carry. A glyph may be built of other glyphs
// (a composite: "ث" is a dotless body and three dots, the body itself a composite of another
// glyph), and libHaru keeps only the glyphs a text uses and the first level of their components:
// a component of a component would be embedded empty, and the letter printed without its body.
namespace FontSubset {

// The glyph indexes a 'glyf' record names as its components: those of a composite record (a
// negative number of contours), in the order written; none for a simple record, and none past
// the end of a record cut short.
QVector<quint16> ComponentsOf(const QByteArray &record);

// Marks in used (one flag a glyph, count glyphs) every glyph a marked glyph is built of, to any
// depth; record gives the 'glyf' record of a glyph index. Each glyph is read at most once, so a
// font whose components run in a circle does not hold it up.
void Close(quint8 *used, int count, const std::function<QByteArray(int glyph)> &record);

// Closes the subset of a TrueType font that the document embeds (loaded with
// HPDF_LoadTTFontFromFile and embedding on) over the components of its glyphs: called once the
// pages are drawn, before the document is saved. A record that does not lie inside the font's
// file is not read: its glyph stays as libHaru leaves it.
void CloseEmbedded(HPDF_Doc document, const char *fontName);

} // namespace FontSubset
