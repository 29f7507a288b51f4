#include "tv/button.h"

#include "tv/group.h"
#include "tv/hot_key.h"

namespace tv {

namespace {
// Half blocks that make the shadow of a button look half a line deep.
constexpr std::uint8_t shadowTop = 0xDC;    // lower half block
constexpr std::uint8_t shadowBottom = 0xDF; // upper half block
} // namespace

Button::Button(const Rect& bounds, std::string title, Command command, std::uint8_t flags)
    : View(bounds), title_(std::move(title)), command_(command), flags_(flags),
      amDefault_((flags & bfDefault) != 0)
{
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    eventMask |= evBroadcast;
}

void Button::draw(Canvas& canvas)
{
    drawFace(canvas, down_);
}

// The face takes all but the last column and the last row; the shadow takes those. A pressed
// button moves one column right onto its shadow.
void Button::drawFace(Canvas& canvas, bool down)
{
    const int w = size().x;
    const int h = size().y;
    const std::uint8_t shadow = mapColor(dpal::buttonShadow);
    std::uint8_t face = mapColor(dpal::buttonNormal);
    if (getState(sfDisabled))
        face = mapColor(dpal::buttonDisabled);
    else if (getState(sfFocused))
        face = mapColor(dpal::buttonSelected);
    else if (amDefault_)
        face = mapColor(dpal::buttonDefault);
    const std::uint8_t hot = getState(sfDisabled) ? face : mapColor(dpal::buttonHot);

    canvas.fill(getExtent(), ' ', shadow);
    const int faceWidth = w - 1;
    const int left = down ? 1 : 0;
    for (int y = 0; y + 1 < h || (h == 1 && y == 0); ++y) {
        canvas.fill(left, y, faceWidth, ' ', face);
        if (!down) canvas.put(w - 1, y, y == 0 ? shadowTop : 0xDB, shadow);
    }
    if (!down && h > 1) canvas.fill(1, h - 1, w - 1, shadowBottom, shadow);

    const int titleRow = h > 1 ? (h - 2) / 2 : 0;
    const int width = hotTextWidth(title_);
    int x = (flags_ & bfLeftJust) ? 1 : (faceWidth - width) / 2;
    if (x < 0) x = 0;
    canvas.hotText(left + x, titleRow, title_, face, hot, faceWidth - x);
}

void Button::handleEvent(Event& event)
{
    if (event.what == evMouseDown && getState(sfDisabled)) {
        clearEvent(event);
        return;
    }
    View::handleEvent(event);
    switch (event.what) {
    case evMouseDown: {
        // Follow the mouse while the button is held: the face is down while the mouse is on
        // it, and the button acts when it is let go there.
        bool inside = false;
        do {
            const bool now = mouseInView(event.mouse.where);
            if (now != inside) {
                inside = now;
                down_ = inside;
                drawView();
            }
        } while (mouseEvent(event, evMouseMove));
        down_ = false;
        drawView();
        if (inside) press();
        clearEvent(event);
        break;
    }
    case evKeyDown:
        if (getState(sfDisabled)) break;
        if (hotKeyPressed(*this, event, hotKey(title_)) ||
            (getState(sfFocused) && event.keyDown.keyCode == kbSpace)) {
            press();
            clearEvent(event);
        }
        break;
    case evBroadcast:
        switch (event.message.command) {
        case cmDefault:
            if (amDefault_ && !getState(sfDisabled)) {
                press();
                clearEvent(event);
            }
            break;
        case cmGrabDefault:
        case cmReleaseDefault:
            if (flags_ & bfDefault) {
                amDefault_ = event.message.command == cmReleaseDefault;
                drawView();
            }
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

void Button::setState(std::uint16_t flags, bool enable)
{
    View::setState(flags, enable);
    if (flags & (sfSelected | sfActive | sfDisabled)) drawView();
    if (flags & sfFocused) makeDefault(enable);
}

void Button::makeDefault(bool enable)
{
    if (flags_ & bfDefault) return;
    message(owner(), evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
    amDefault_ = enable;
    drawView();
}

void Button::press()
{
    if (flags_ & bfBroadcast) {
        message(owner(), evBroadcast, command_, this);
    } else {
        putEvent(Event::command(command_, this));
    }
}

} // namespace tv
