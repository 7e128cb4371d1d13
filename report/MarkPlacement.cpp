#include "report/MarkPlacement.h"

#include <QChar>

namespace MarkPlacement {

namespace {

// Room kept between a letter and a mark, and between two marks on one side.
constexpr float kGap = 60;

enum class Side
{
    Inside,
    Above,
    Below
};

enum class Align
{
    Centre,
    Left,
    Right
};

struct Place
{
    Side side;
    Align align;
};

// The place of a mark by its combining class: the classes of fixed position (Hebrew points,
// Arabic harakat) to the side they stand on, then the positional classes of every script.
Place PlaceOf(uint mark)
{
    switch (QChar::combiningClass(mark)) {
    case 10: // sheva
    case 11: // hataf segol
    case 12: // hataf patah
    case 13: // hataf qamats
    case 14: // hiriq
    case 15: // tsere
    case 16: // segol
    case 17: // patah
    case 18: // qamats
    case 20: // qubuts
    case 22: // meteg
    case 29: // kasratan
    case 32: // kasra
    case 202:
    case 220:
        return {Side::Below, Align::Centre};
    case 19: // holam
    case 25: // sin dot
    case 228:
        return {Side::Above, Align::Left};
    case 24: // shin dot
    case 216:
    case 232:
        return {Side::Above, Align::Right};
    case 23: // rafe
    case 26: // point varika
    case 27: // fathatan
    case 28: // dammatan
    case 30: // fatha
    case 31: // damma
    case 33: // shadda
    case 34: // sukun
    case 35: // superscript alef
    case 214:
    case 230:
        return {Side::Above, Align::Centre};
    case 200:
    case 218:
        return {Side::Below, Align::Left};
    case 222:
        return {Side::Below, Align::Right};
    default: // dagesh, overlays and the classes of no side
        return {Side::Inside, Align::Centre};
    }
}

} // namespace

Offset Of(uint mark, const Box &letter, const Box &glyph, Stack &stack)
{
    const Place place = PlaceOf(mark);
    const float letterWidth = letter.right - letter.left;
    const float glyphWidth = glyph.right - glyph.left;
    Offset offset{letter.left - glyph.left, 0};
    if (place.align == Align::Centre)
        offset.x += (letterWidth - glyphWidth) / 2;
    else if (place.align == Align::Right)
        offset.x += letterWidth - glyphWidth;
    const bool letterHeight = letter.top > letter.bottom;
    if (place.side == Side::Above) {
        if (letterHeight)
            offset.y = qMax(0.f, letter.top + kGap - glyph.bottom);
        if (stack.above)
            offset.y = qMax(offset.y, stack.aboveTop + kGap - glyph.bottom);
        stack.above = true;
        stack.aboveTop = glyph.top + offset.y;
    } else if (place.side == Side::Below) {
        if (letterHeight)
            offset.y = qMin(0.f, letter.bottom - kGap - glyph.top);
        if (stack.below)
            offset.y = qMin(offset.y, stack.belowBottom - kGap - glyph.top);
        stack.below = true;
        stack.belowBottom = glyph.bottom + offset.y;
    }
    return offset;
}

} // namespace MarkPlacement
