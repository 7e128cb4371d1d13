#pragma once

#include <QtGlobal>

// Where a mark drawn over a letter stands, as a shaper places it when the font gives no place of
// its own: by the mark's combining class above, below or inside the letter's glyph, centred on it
// or aligned with its left or right edge (Hebrew's holam and sin dot left, its shin dot right), an
// above or below mark clear of the glyph and of the marks placed before it on the same side.
// Glyph boxes are in thousandths of the font size from the point the glyph is drawn at, y up.
namespace MarkPlacement {

struct Box
{
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

// What the marks placed on one letter so far reach: the highest top above it, the lowest
// bottom below it.
struct Stack
{
    bool above = false;
    float aboveTop = 0;
    bool below = false;
    float belowBottom = 0;
};

struct Offset
{
    float x;
    float y;
};

// Where the mark's glyph is drawn from the point its letter's glyph is drawn at. letter: the
// letter's glyph box, with no height when the font does not tell it (the mark then keeps the
// font's own height); stack: the marks placed on the letter before, to which this one is added.
Offset Of(uint mark, const Box &letter, const Box &glyph, Stack &stack);

} // namespace MarkPlacement
