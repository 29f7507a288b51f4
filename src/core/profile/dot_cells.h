#pragma once
// Dots in character cells. A terminal that speaks UTF-8 shows 2 by 4 dots a cell with the
// Braille patterns; any other shows 1 by 2 with the PC's half blocks. Terminal cells are
// about twice as tall as wide, so the dots are square either way.

#include <cstdint>

#include "core/profile/dot_raster.h"

namespace gw {

enum class DotCells { braille, halfBlocks };

struct CellDots {
    int across;
    int down;
};
CellDots cellDots(DotCells kind);

// The marks drawn in cells of each kind, in dots.
DotStyle dotStyle(DotCells kind);

struct DotGlyph {
    char32_t unicode = 0;     // a Braille pattern, 0 when the cell takes the CP437 form
    std::uint8_t cp437 = ' '; // the half-block form (also the stand-in of a Braille cell)
    Ink ink = Ink::none;      // the strongest ink among the cell's dots
    bool empty() const { return ink == Ink::none; }
};

// The glyph of the cell at column cx, row cy of the raster's cells.
DotGlyph dotGlyph(const DotRaster& raster, int cx, int cy, DotCells kind);

} // namespace gw
