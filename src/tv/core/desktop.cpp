#include "tv/desktop.h"

#include "tv/background.h"

namespace tv {

Desktop::Desktop(const Rect& bounds, std::uint8_t pattern) : Group(bounds)
{
    options |= ofSelectable;
    growMode = gfGrowHiX | gfGrowHiY;
    background_ = insert(std::make_unique<Background>(getExtent(), pattern));
}

void Desktop::handleEvent(Event& event)
{
    Group::handleEvent(event);
    if (event.what != evCommand) return;
    // F6 and Shift-F6 style window cycling: the next window comes to the front.
    if (event.message.command == cmNext) {
        if (selectNext(false)) clearEvent(event);
    } else if (event.message.command == cmPrev) {
        if (selectNext(true)) clearEvent(event);
    }
}

} // namespace tv
