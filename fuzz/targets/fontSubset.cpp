// Fuzz target: the components of a font's glyph records, followed to any depth from a used glyph.
#include "report/FontSubset.h"
#include "common/GlyphRecords.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

#include <QVector>

namespace {

// The input is a font's glyph records, each after a byte that gives its length.
QList<QByteArray> RecordsOf(const QByteArray &input)
{
    QList<QByteArray> records;
    for (int at = 0; at < input.size();) {
        const int size = quint8(input.at(at));
        records << input.mid(at + 1, size);
        at += 1 + size;
    }
    return records;
}

void Run(const uint8_t *data, size_t size)
{
    const QByteArray input = InputBytes(data, size);
    FontSubset::ComponentsOf(input);
    const QList<QByteArray> records = RecordsOf(input);
    QVector<quint8> used(records.size(), 0);
    if (used.isEmpty())
        return;
    used[0] = 1;
    FontSubset::Close(used.data(), used.size(), [&records](int glyph) {
        if (glyph < 0 || glyph >= records.size())
            qFatal("a glyph outside the font was read");
        return records.at(glyph);
    });
}

QByteArray Font(const QList<QByteArray> &records)
{
    QByteArray font;
    for (const QByteArray &record : records)
        font += char(record.size()) + record;
    return font;
}

// A simple glyph; a composite of word offsets and a two-by-two transform naming two simple
// ones; a chain of composites three deep; two composites naming each other.
QList<QByteArray> Seeds()
{
    using namespace GlyphRecords;
    const QByteArray simple = Simple();
    return {Font({simple}),
            Font({Composite(
                      {{kMoreComponents | kWordOffsets | kTwoByTwo, 1, 0, 0, 0x4000, 0, 0, 0x4000},
                       {0, 2, 0}}),
                  simple, simple}),
            Font({Composite({{0, 1, 0}}), Composite({{kWordOffsets, 2, 0, 0}}),
                  Composite({{kScale, 3, 0, 0x4000}}), simple}),
            Font({Composite({{0, 1, 0}}), Composite({{0, 0, 0}})})};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"fontSubset", Run, Seeds});

} // namespace
