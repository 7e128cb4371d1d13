/*
 * Checks that FontSubset::Close, given a flag per glyph with glyph 0 set and a callback that
 * returns each glyph's record, flags every glyph reachable through composite components and reads
 * no glyph twice. Each font is a list of records built with GlyphRecords, indexed by glyph number.
 * Close's results are checked two ways: the flags left set must equal the expected list, and a
 * per-glyph read count must be 1 wherever a read happened.
 */
#include "common/GlyphRecords.h"
#include "common/TestRegistry.h"

#include "report/FontSubset.h"

#include <QHash>
#include <QTest>

using GlyphList = QList<int>;

// The glyphs a used glyph of a font is built of, followed through its components to any depth,
// in fonts laid out as the format describes them.
class FontSubsetTest : public QObject
{
    Q_OBJECT

private slots:
    void componentsToAnyDepth_data()
    {
        using namespace GlyphRecords;
        QTest::addColumn<QList<QByteArray>>("font");
        QTest::addColumn<GlyphList>("used");
        const QByteArray simple = Simple();
        // Glyph 1 is never referenced, so only glyph 0 stays flagged.
        QTest::newRow("simple glyph") << QList<QByteArray>{simple, simple} << GlyphList{0};
        // Glyph 1 sits between the two components 2 and 3 and is left unflagged.
        QTest::newRow("word offsets and a two-by-two transform")
            << QList<QByteArray>{Composite({{kMoreComponents | kWordOffsets | kTwoByTwo, 2, 0, 0,
                                             0x4000, 0, 0, 0x4000},
                                            {kScale, 3, 0, 0x4000}}),
                                 simple, simple, simple}
            << GlyphList{0, 2, 3};
        // A chain 0, 1, 2, 3; glyph 4 is unreached.
        QTest::newRow("three deep")
            << QList<QByteArray>{Composite({{0, 1, 0}}), Composite({{kWordOffsets, 2, 0, 0}}),
                                 Composite({{0, 3, 0}}), simple, simple}
            << GlyphList{0, 1, 2, 3};
        // Glyphs 0 and 1 refer to each other; the read count shows the loop ends without reading
        // glyph 0 again.
        QTest::newRow("a circle") << QList<QByteArray>{Composite({{0, 1, 0}}),
                                                       Composite({{0, 0, 0}}), simple}
                                  << GlyphList{0, 1};
        // Component 9 lies past the two-glyph font; the component after it is still followed.
        QTest::newRow("a glyph beyond the font")
            << QList<QByteArray>{Composite({{kMoreComponents, 9, 0}, {0, 1, 0}}), simple}
            << GlyphList{0, 1};
        // The second component's flags are there, its glyph index is not.
        QTest::newRow("record cut short")
            << QList<QByteArray>{Composite({{kMoreComponents, 1, 0}}) + QByteArray(2, '\0'), simple,
                                 simple}
            << GlyphList{0, 1};
    }
    void componentsToAnyDepth()
    {
        QFETCH(QList<QByteArray>, font);
        QFETCH(GlyphList, used);
        // One flag per glyph of the font, so an index past the list has no flag to set.
        QVector<quint8> flags(font.size(), 0);
        flags[0] = 1;
        QHash<int, int> reads;
        // The callback counts reads; QList::value gives an empty record for an index outside the
        // list.
        FontSubset::Close(flags.data(), flags.size(), [&](int glyph) {
            ++reads[glyph];
            return font.value(glyph);
        });
        GlyphList marked;
        for (int glyph = 0; glyph < flags.size(); ++glyph)
            if (flags.at(glyph) != 0)
                marked << glyph;
        QCOMPARE(marked, used);
        for (auto read = reads.cbegin(); read != reads.cend(); ++read)
            QVERIFY2(
                read.value() == 1,
                qPrintable(QString("glyph %1 read %2 times").arg(read.key()).arg(read.value())));
    }
};

TALVERIN_TEST(FontSubsetTest)
#include "FontSubsetTest.moc"
