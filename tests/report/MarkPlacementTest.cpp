#include "common/TestRegistry.h"

#include "report/MarkPlacement.h"

#include <QTest>

Q_DECLARE_METATYPE(MarkPlacement::Box)

// A mark over its letter, from the glyph boxes of the fonts the documents embed (thousandths of
// the size): DejaVu Sans's Arabic, Liberation Mono's Hebrew and combining tilde.
class MarkPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void markOverItsLetter_data()
    {
        QTest::addColumn<uint>("mark");
        QTest::addColumn<MarkPlacement::Box>("letter");
        QTest::addColumn<MarkPlacement::Box>("glyph");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        // Initial meem; fatha above, centred, low enough already.
        QTest::newRow("fatha centred") << 0x064Eu << MarkPlacement::Box{-9, -24, 456, 303}
                                       << MarkPlacement::Box{107, 590, 392, 708} << -26.f << 0.f;
        // Shin; shin dot on its right edge, raised clear of it.
        QTest::newRow("shin dot on the right")
            << 0x05C1u << MarkPlacement::Box{12, -4, 583, 599}
            << MarkPlacement::Box{261, 656, 338, 734} << 245.f << 3.f;
        // Vav; holam on its left edge.
        QTest::newRow("holam on the left")
            << 0x05B9u << MarkPlacement::Box{254, 0, 345, 599}
            << MarkPlacement::Box{261, 636, 338, 714} << -7.f << 23.f;
        // Shin; qamats below, centred, clear of it.
        QTest::newRow("qamats below") << 0x05B8u << MarkPlacement::Box{12, -4, 583, 599}
                                      << MarkPlacement::Box{220, -169, 379, -61} << -2.f << -3.f;
        // Shin; dagesh inside, centred, at the font's height.
        QTest::newRow("dagesh inside") << 0x05BCu << MarkPlacement::Box{12, -4, 583, 599}
                                       << MarkPlacement::Box{261, 305, 338, 381} << -2.f << 0.f;
        // A letter of a font that tells its advance only: the tilde centred on it, at the
        // font's height.
        QTest::newRow("tilde over a letter of no height")
            << 0x0303u << MarkPlacement::Box{0, 0, 600, 0}
            << MarkPlacement::Box{-467, 748, -117, 878} << 592.f << 0.f;
    }
    void markOverItsLetter()
    {
        QFETCH(uint, mark);
        QFETCH(MarkPlacement::Box, letter);
        QFETCH(MarkPlacement::Box, glyph);
        QFETCH(float, x);
        QFETCH(float, y);
        MarkPlacement::Stack stack;
        const MarkPlacement::Offset offset = MarkPlacement::Of(mark, letter, glyph, stack);
        QCOMPARE(offset.x, x);
        QCOMPARE(offset.y, y);
    }

    // A second mark above one letter stands clear above the first.
    void marksOfOneSideStacked()
    {
        // Medial meem, fatha, then shadda.
        const MarkPlacement::Box meem{-9, -24, 587, 303};
        MarkPlacement::Stack stack;
        const MarkPlacement::Offset fatha =
            MarkPlacement::Of(0x064E, meem, {107, 590, 392, 708}, stack);
        const MarkPlacement::Offset shadda =
            MarkPlacement::Of(0x0651, meem, {97, 599, 402, 869}, stack);
        QCOMPARE(fatha.y, 0.f);
        QCOMPARE(shadda.y, 169.f);
        QCOMPARE(shadda.x + (97 + 402) / 2.f, fatha.x + (107 + 392) / 2.f);
    }
};

TALVERIN_TEST(MarkPlacementTest)
#include "MarkPlacementTest.moc"
