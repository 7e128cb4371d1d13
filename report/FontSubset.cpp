#include "report/FontSubset.h"

#include <QtEndian>
#include <climits>
#include <cstring>
#include <hpdf_fontdef.h>
#include <hpdf_streams.h>

namespace {

// A 'glyf' record: the number of contours and the glyph's box, then a composite's components,
// each its flags, its glyph index, its offset (two bytes or two words) and its transform.
constexpr int kHeaderSize = 10;
constexpr quint16 kArgumentsAreWords = 0x0001;
constexpr quint16 kScale = 0x0008;
constexpr quint16 kMoreComponents = 0x0020;
constexpr quint16 kXAndYScale = 0x0040;
constexpr quint16 kTwoByTwo = 0x0080;
// What is read of a record: a composite names its components first, a few bytes each.
constexpr quint32 kLongestRead = 4096;

quint16 U16(const QByteArray &bytes, int at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

int ComponentSize(quint16 flags)
{
    const int offset = (flags & kArgumentsAreWords) != 0 ? 4 : 2;
    const int transform = (flags & kScale) != 0        ? 2
                          : (flags & kXAndYScale) != 0 ? 4
                          : (flags & kTwoByTwo) != 0   ? 8
                                                       : 0;
    return 4 + offset + transform;
}

// The length of the font's 'glyf' table; 0 when it has none.
quint32 GlyfLength(const HPDF_TTFontDefAttr attr)
{
    for (int i = 0; i < attr->offset_tbl.num_tables; ++i) {
        const HPDF_TTFTable &table = attr->offset_tbl.table[i];
        if (std::memcmp(table.tag, "glyf", 4) == 0)
            return table.length;
    }
    return 0;
}

// The 'glyf' record of a glyph, read from the font's file as libHaru holds it open; empty when
// it does not lie inside the table and the file.
QByteArray RecordOf(const HPDF_TTFontDefAttr attr, quint64 glyfLength, quint64 fileSize, int glyph)
{
    const quint64 unit = attr->header.index_to_loc_format == 0 ? 2 : 1;
    const quint64 start = quint64(attr->glyph_tbl.offsets[glyph]) * unit;
    const quint64 end = quint64(attr->glyph_tbl.offsets[glyph + 1]) * unit;
    const quint64 at = attr->glyph_tbl.base_offset + start;
    if (end <= start || end > glyfLength || attr->glyph_tbl.base_offset + end > fileSize ||
        at > quint64(INT_MAX))
        return QByteArray();
    HPDF_UINT size = HPDF_UINT(qMin<quint64>(end - start, kLongestRead));
    QByteArray record(int(size), '\0');
    if (HPDF_Stream_Seek(attr->stream, HPDF_INT(at), HPDF_SEEK_SET) != HPDF_OK ||
        HPDF_Stream_Read(attr->stream, reinterpret_cast<HPDF_BYTE *>(record.data()), &size) !=
            HPDF_OK)
        return QByteArray();
    record.truncate(int(size));
    return record;
}

} // namespace

namespace FontSubset {

QVector<quint16> ComponentsOf(const QByteArray &record)
{
    QVector<quint16> components;
    if (record.size() < kHeaderSize || qint16(U16(record, 0)) >= 0)
        return components;
    for (int at = kHeaderSize; at + 4 <= record.size();) {
        const quint16 flags = U16(record, at);
        components << U16(record, at + 2);
        if ((flags & kMoreComponents) == 0)
            break;
        at += ComponentSize(flags);
    }
    return components;
}

void Close(quint8 *used, int count, const std::function<QByteArray(int glyph)> &record)
{
    // Each glyph joins the queue once: marked from the start, or when it is first marked.
    QVector<int> queue;
    for (int glyph = 0; glyph < count; ++glyph)
        if (used[glyph] != 0)
            queue << glyph;
    while (!queue.isEmpty()) {
        for (const quint16 component : ComponentsOf(record(queue.takeLast()))) {
            if (component >= count || used[component] != 0)
                continue;
            used[component] = 1;
            queue << component;
        }
    }
}

void CloseEmbedded(HPDF_Doc document, const char *fontName)
{
    const HPDF_FontDef font = fontName != nullptr ? HPDF_GetFontDef(document, fontName) : nullptr;
    if (font == nullptr || font->type != HPDF_FONTDEF_TYPE_TRUETYPE || font->attr == nullptr)
        return;
    const auto attr = static_cast<HPDF_TTFontDefAttr>(font->attr);
    if (!attr->embedding || attr->stream == nullptr || attr->stream->size_fn == nullptr ||
        attr->glyph_tbl.flgs == nullptr || attr->glyph_tbl.offsets == nullptr)
        return;
    const quint64 glyfLength = GlyfLength(attr);
    const quint64 fileSize = HPDF_Stream_Size(attr->stream);
    Close(attr->glyph_tbl.flgs, attr->num_glyphs,
          [&](int glyph) { return RecordOf(attr, glyfLength, fileSize, glyph); });
}

} // namespace FontSubset
