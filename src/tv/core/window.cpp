#include "tv/window.h"

#include <algorithm>

#include "tv/frame.h"

namespace tv {

Window::Window(const Rect& bounds, std::string title) : Group(bounds), title_(std::move(title))
{
    options |= ofSelectable | ofTopSelect;
    growMode = 0;
    setState(sfShadow, true);
    frame_ = insert(std::make_unique<Frame>(getExtent()));
}

void Window::setTitle(std::string title)
{
    title_ = std::move(title);
    drawView();
}

void Window::close()
{
    if (!valid(cmClose)) return;
    if (owner() != nullptr) owner()->destroy(*this);
}

void Window::dragView(Event& event)
{
    if (owner() == nullptr) return;
    const Point grab = makeLocal(event.mouse.where);
    const Rect limits = owner()->getExtent();
    setState(sfDragging, true);
    Event e = event;
    while (mouseEvent(e, evMouseMove)) {
        const Point mouse = owner()->makeLocal(e.mouse.where);
        Point p = mouse - grab;
        // Keep at least the top line on the owner, and some of the window within reach.
        p.x = std::clamp(p.x, limits.a.x - size().x + 2, limits.b.x - 2);
        p.y = std::clamp(p.y, limits.a.y, limits.b.y - 1);
        moveTo(p);
    }
    setState(sfDragging, false);
}

Palette Window::getPalette() const
{
    return windowPalette(paletteKind);
}

void Window::handleEvent(Event& event)
{
    Group::handleEvent(event);
    if (event.what == evCommand && event.message.command == cmClose && (flags & wfClose) &&
        (event.message.infoPtr == nullptr || event.message.infoPtr == this)) {
        clearEvent(event);
        if (getState(sfModal))
            putEvent(Event::command(cmCancel));
        else
            close();
        return;
    }
    if (event.what == evKeyDown) {
        if (event.keyDown.keyCode == kbTab) {
            focusNext(false);
            clearEvent(event);
        } else if (event.keyDown.keyCode == kbShiftTab) {
            focusNext(true);
            clearEvent(event);
        }
    }
}

void Window::setState(std::uint16_t stateFlags, bool enable)
{
    Group::setState(stateFlags, enable);
    if (stateFlags & sfSelected) Group::setState(sfActive, enable);
}

} // namespace tv
