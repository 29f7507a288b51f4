/*
 * Draws characters and colours into a cell buffer in local coordinates. The origin maps local
 * cells to buffer cells, and the clip, kept in buffer coordinates, is cut to the buffer so that
 * drawing outside it is dropped. sub gives a nested area its own origin and a clip no larger than
 * the parent's. Texts may mark a hot letter with tildes, which take no column.
 */
#include "tv/canvas.h"

#include <cctype>

namespace tv {

Canvas::Canvas(CellBuffer& buffer) : buffer_(&buffer), origin_{}, clip_(buffer.extent()) {}

Canvas::Canvas(CellBuffer& buffer, Point origin, Rect clip)
    : buffer_(&buffer), origin_(origin), clip_(clip)
{
    clip_.intersect(buffer.extent());
}

Canvas Canvas::sub(const Rect& r) const
{
    Rect area = r;
    area.move(origin_.x, origin_.y);
    area.intersect(clip_);
    // The origin uses the uncut corner, so an area starting at column -2 shows its own column 2 at
    // the parent's column 0.
    return Canvas(*buffer_, origin_ + r.a, area);
}

Rect Canvas::clip() const
{
    Rect r = clip_;
    r.move(-origin_.x, -origin_.y);
    return r;
}

bool Canvas::visible(int x, int y) const
{
    return clip_.contains({origin_.x + x, origin_.y + y});
}

void Canvas::put(int x, int y, std::uint8_t ch, std::uint8_t attr)
{
    if (!visible(x, y)) return;
    buffer_->at(origin_.x + x, origin_.y + y) = Cell{ch, attr, 0};
}

void Canvas::putWide(int x, int y, char32_t c, std::uint8_t attr, std::uint8_t fallback)
{
    if (!visible(x, y)) return;
    // The cell keeps both the Unicode character and a CP437 byte for readers that use only the
    // byte.
    buffer_->at(origin_.x + x, origin_.y + y) = Cell{fallback, attr, c};
}

void Canvas::fill(const Rect& r, std::uint8_t ch, std::uint8_t attr)
{
    Rect area = r;
    area.move(origin_.x, origin_.y);
    area.intersect(clip_);
    for (int y = area.a.y; y < area.b.y; ++y)
        for (int x = area.a.x; x < area.b.x; ++x)
            buffer_->at(x, y) = Cell{ch, attr, 0};
}

void Canvas::fill(int x, int y, int count, std::uint8_t ch, std::uint8_t attr)
{
    fill(Rect(x, y, x + count, y + 1), ch, attr);
}

void Canvas::setAttr(int x, int y, std::uint8_t attr)
{
    if (visible(x, y)) buffer_->at(origin_.x + x, origin_.y + y).attr = attr;
}

// The result counts clipped characters as well.
int Canvas::text(int x, int y, std::string_view cp437, std::uint8_t attr, int maxWidth)
{
    int n = 0;
    for (char c : cp437) {
        if (n >= maxWidth) break;
        put(x + n, y, static_cast<std::uint8_t>(c), attr);
        ++n;
    }
    return n;
}

int Canvas::hotText(int x, int y, std::string_view text, std::uint8_t attr, std::uint8_t hotAttr,
                    int maxWidth)
{
    int n = 0;
    bool hot = false;
    for (char c : text) {
        if (c == '~') {
            hot = !hot;
            continue;
        }
        if (n >= maxWidth) break;
        put(x + n, y, static_cast<std::uint8_t>(c), hot ? hotAttr : attr);
        ++n;
    }
    return n;
}

Cell Canvas::cellAt(int x, int y) const
{
    if (!visible(x, y)) return Cell{};
    return buffer_->at(origin_.x + x, origin_.y + y);
}

int hotTextWidth(std::string_view text)
{
    int n = 0;
    for (char c : text)
        if (c != '~') ++n;
    return n;
}

char hotKey(std::string_view text)
{
    const auto p = text.find('~');
    // No tilde, one at the end or two together give 0 for no hot key; "O~K~" gives K.
    if (p == std::string_view::npos || p + 1 >= text.size() || text[p + 1] == '~') return 0;
    // The cast matters because toupper is undefined for most negative values, which codes above
    // 127 become where char is signed.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text[p + 1])));
}

} // namespace tv
