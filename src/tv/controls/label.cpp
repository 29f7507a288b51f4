#include "tv/label.h"

#include "tv/hot_key.h"

namespace tv {

Label::Label(const Rect& bounds, std::string text, View* link)
    : View(bounds), text_(std::move(text)), link_(link)
{
    options |= ofPreProcess | ofPostProcess;
}

// The text starts one column in, as the classic labels do, so that a label placed just left
// of its control leaves the first column blank.
void Label::draw(Canvas& canvas)
{
    const bool light = link_ && link_->getState(sfFocused);
    const std::uint8_t color = mapColor(light ? dpal::labelHighlight : dpal::labelNormal);
    canvas.fill(getExtent(), ' ', color);
    canvas.hotText(1, 0, text_, color, mapColor(dpal::labelHot), size().x - 1);
}

void Label::focusLink(Event& event)
{
    if (link_ && (link_->options & ofSelectable) && !link_->getState(sfDisabled)) link_->select();
    clearEvent(event);
}

void Label::handleEvent(Event& event)
{
    View::handleEvent(event);
    if (event.what == evMouseDown) {
        focusLink(event);
    } else if (hotKeyPressed(*this, event, hotKey(text_))) {
        focusLink(event);
    }
}

} // namespace tv
