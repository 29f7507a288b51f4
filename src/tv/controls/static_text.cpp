/*
 * Fills its area and draws the laid-out text from the top row down, asking for the text at each
 * draw and dropping lines below the bottom edge.
 */
#include "tv/static_text.h"

#include "tv/text_layout.h"

namespace tv {

StaticText::StaticText(const Rect& bounds, std::string text) : View(bounds), text_(std::move(text))
{
}

void StaticText::draw(Canvas& canvas)
{
    const std::uint8_t color = textColor();
    canvas.fill(getExtent(), ' ', color);
    int y = 0;
    for (const auto& line : layoutText(text(), size().x)) {
        if (y >= size().y) break;
        canvas.text(line.x, y++, line.text, color, size().x - line.x);
    }
}

} // namespace tv
