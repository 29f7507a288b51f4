#include "tv/frame.h"

#include <algorithm>

#include "tv/window.h"

namespace tv {

Frame::Frame(const Rect& bounds) : View(bounds)
{
    growMode = gfGrowHiX | gfGrowHiY;
    eventMask |= evBroadcast;
}

void Frame::draw(Canvas& canvas)
{
    const auto* w = dynamic_cast<const Window*>(owner());
    const bool active = getState(sfActive) && !getState(sfDragging);
    const std::uint8_t border = mapColor(active ? wpal::frameActive : wpal::framePassive);
    const std::uint8_t icon = mapColor(wpal::frameIcon);
    const int width = size().x;
    const int height = size().y;
    // A double line marks the active window, a single line the others.
    const std::uint8_t h = active ? glyph::dHLine : glyph::hLine;
    const std::uint8_t v = active ? glyph::dVLine : glyph::vLine;
    canvas.fill(getExtent(), ' ', border);
    canvas.fill(0, 0, width, h, border);
    canvas.fill(0, height - 1, width, h, border);
    for (int y = 1; y < height - 1; ++y) {
        canvas.put(0, y, v, border);
        canvas.put(width - 1, y, v, border);
    }
    canvas.put(0, 0, active ? glyph::dTopLeft : glyph::topLeft, border);
    canvas.put(width - 1, 0, active ? glyph::dTopRight : glyph::topRight, border);
    canvas.put(0, height - 1, active ? glyph::dBottomLeft : glyph::bottomLeft, border);
    canvas.put(width - 1, height - 1, active ? glyph::dBottomRight : glyph::bottomRight, border);

    if (w == nullptr) return;
    int titleRoom = width - 10; // the close icon and the corners stay free
    if (!w->title().empty() && titleRoom > 0) {
        const std::string& t = w->title();
        const int len = std::min(static_cast<int>(t.size()), titleRoom - 2);
        if (len > 0) {
            const int x = (width - len) / 2;
            canvas.put(x - 1, 0, ' ', border);
            canvas.text(x, 0, t, border, len);
            canvas.put(x + len, 0, ' ', border);
        }
    }
    if (active && (w->flags & wfClose)) {
        canvas.put(closeIconLeft, 0, '[', border);
        canvas.put(closeIconLeft + 1, 0, glyph::square, icon);
        canvas.put(closeIconLeft + 2, 0, ']', border);
    }
}

void Frame::handleEvent(Event& event)
{
    View::handleEvent(event);
    if (event.what != evMouseDown) return;
    auto* w = dynamic_cast<Window*>(owner());
    if (w == nullptr) return;
    const Point p = makeLocal(event.mouse.where);
    if (p.y != 0) return;
    if ((w->flags & wfClose) && getState(sfActive) && p.x >= closeIconLeft &&
        p.x < closeIconLeft + closeIconWidth) {
        // The close icon acts on release over it, as a button does.
        Event e = event;
        while (mouseEvent(e, evMouseMove | evMouseAuto)) {
        }
        if (makeLocal(e.mouse.where).y == 0) {
            const int x = makeLocal(e.mouse.where).x;
            if (x >= closeIconLeft && x < closeIconLeft + closeIconWidth)
                putEvent(Event::command(cmClose, w));
        }
        clearEvent(event);
        return;
    }
    if (w->flags & wfMove) {
        w->dragView(event);
        clearEvent(event);
    }
}

void Frame::setState(std::uint16_t flags, bool enable)
{
    View::setState(flags, enable);
    if (flags & (sfActive | sfDragging)) drawView();
}

} // namespace tv
