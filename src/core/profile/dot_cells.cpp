#include "core/profile/dot_cells.h"

#include <algorithm>

namespace gw {

namespace {

// CP437 half blocks.
constexpr std::uint8_t upperHalf = 0xDF;
constexpr std::uint8_t lowerHalf = 0xDC;
constexpr std::uint8_t fullBlock = 0xDB;

constexpr char32_t brailleBlank = 0x2800;
// The bit of each dot of a Braille pattern, by row and column: dots 1 2 3 7 run down the
// left column, 4 5 6 8 down the right.
constexpr std::uint8_t brailleBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

std::uint8_t halfBlock(bool upper, bool lower)
{
    if (upper && lower) return fullBlock;
    if (upper) return upperHalf;
    if (lower) return lowerHalf;
    return ' ';
}

} // namespace

CellDots cellDots(DotCells kind)
{
    return kind == DotCells::braille ? CellDots{2, 4} : CellDots{1, 2};
}

DotStyle dotStyle(DotCells kind)
{
    return kind == DotCells::braille ? DotStyle{2, 3} : DotStyle{1, 1};
}

DotGlyph dotGlyph(const DotRaster& raster, int cx, int cy, DotCells kind)
{
    const CellDots size = cellDots(kind);
    DotGlyph glyph;
    std::uint8_t bits = 0;
    bool upper = false;
    bool lower = false;
    for (int row = 0; row < size.down; ++row)
        for (int col = 0; col < size.across; ++col) {
            const Ink ink = raster.at(cx * size.across + col, cy * size.down + row);
            if (ink == Ink::none) continue;
            glyph.ink = std::max(glyph.ink, ink);
            if (kind == DotCells::braille) bits |= brailleBits[row][col];
            (row < size.down / 2 ? upper : lower) = true;
        }
    glyph.cp437 = halfBlock(upper, lower);
    if (kind == DotCells::braille && bits != 0) glyph.unicode = brailleBlank + bits;
    return glyph;
}

} // namespace gw
