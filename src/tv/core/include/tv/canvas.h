#pragma once
// Drawing into a part of the cell buffer. A view draws in its own coordinates (0,0 is its
// top-left cell); the canvas moves that to the screen and clips at the view's visible part,
// so a view never writes outside its bounds or its owners'.

#include <cstdint>
#include <string_view>

#include "tv/cell_buffer.h"
#include "tv/geometry.h"

namespace tv {

// CP437 box-drawing and symbol codes used by the framework's views.
namespace glyph {
inline constexpr std::uint8_t hLine = 0xC4, vLine = 0xB3;
inline constexpr std::uint8_t topLeft = 0xDA, topRight = 0xBF, bottomLeft = 0xC0,
                              bottomRight = 0xD9;
inline constexpr std::uint8_t teeLeft = 0xC3, teeRight = 0xB4;
inline constexpr std::uint8_t dHLine = 0xCD, dVLine = 0xBA;
inline constexpr std::uint8_t dTopLeft = 0xC9, dTopRight = 0xBB, dBottomLeft = 0xC8,
                              dBottomRight = 0xBC;
inline constexpr std::uint8_t square = 0xFE, lightShade = 0xB0, mediumShade = 0xB1;
inline constexpr std::uint8_t darkShade = 0xB2, fullBlock = 0xDB;
inline constexpr std::uint8_t arrowRight = 0x10, arrowLeft = 0x11, arrowUp = 0x1E, arrowDown = 0x1F;
} // namespace glyph

class Canvas {
public:
    // The whole buffer.
    explicit Canvas(CellBuffer& buffer);
    // An area whose (0,0) lies at `origin` on the screen, clipped to `clip` (screen
    // coordinates; clipped again to the buffer).
    Canvas(CellBuffer& buffer, Point origin, Rect clip);

    // A part of this canvas: `r` in this canvas's coordinates; clipping only narrows.
    Canvas sub(const Rect& r) const;

    Point origin() const { return origin_; }
    // The visible part in the canvas's own coordinates.
    Rect clip() const;
    bool visible(int x, int y) const;

    void put(int x, int y, std::uint8_t ch, std::uint8_t attr);
    // A Unicode character outside CP437 (the cell keeps `fallback` as its CP437 form).
    void putWide(int x, int y, char32_t c, std::uint8_t attr, std::uint8_t fallback = ' ');
    void fill(const Rect& r, std::uint8_t ch, std::uint8_t attr);
    void fill(int x, int y, int count, std::uint8_t ch, std::uint8_t attr);
    void setAttr(int x, int y, std::uint8_t attr);
    // CP437 text on one line from (x, y), at most `maxWidth` cells; returns the cells used.
    int text(int x, int y, std::string_view cp437, std::uint8_t attr, int maxWidth = 1 << 20);
    // Text whose hot letters stand between tildes ("~F~ile"): the part between a pair of
    // tildes takes `hotAttr`; the tildes take no cell. Returns the cells used.
    int hotText(int x, int y, std::string_view text, std::uint8_t attr, std::uint8_t hotAttr,
                int maxWidth = 1 << 20);
    // A cell for reading; a blank cell outside.
    Cell cellAt(int x, int y) const;

private:
    CellBuffer* buffer_;
    Point origin_;
    Rect clip_; // screen coordinates
};

// The width of a text with tildes, without them.
int hotTextWidth(std::string_view text);
// The hot letter of a text with tildes, upper case; 0 when it has none.
char hotKey(std::string_view text);

} // namespace tv
