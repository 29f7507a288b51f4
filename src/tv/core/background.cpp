/*
 * Fills its whole area with one pattern character in the single colour of its palette, and grows
 * with its owner to the right and downwards.
 */
#include "tv/background.h"

#include <array>

namespace tv {

namespace {
constexpr std::array<std::uint8_t, 1> backgroundPalette = {1};
}

Background::Background(const Rect& bounds, std::uint8_t pattern) : View(bounds), pattern_(pattern)
{
    growMode = gfGrowHiX | gfGrowHiY;
}

void Background::draw(Canvas& canvas)
{
    canvas.fill(getExtent(), pattern_, mapColor(1));
}

Palette Background::getPalette() const
{
    return backgroundPalette;
}

} // namespace tv
