/*
 * Shows a value on a track between two arrows and lets keys and mouse change it. The value, bounds
 * and steps live in range_, which clamps the value and tells whether it changed; a real change is
 * broadcast to the owner. The orientation decides which keys apply and which way the bar is drawn.
 * A mouse press is first mapped to a part of the bar, and a loop then follows the mouse for that
 * part.
 */
#include "tv/scroll_bar.h"

#include "tv/group.h"

namespace tv {

ScrollBar::ScrollBar(const Rect& bounds) : View(bounds)
{
    range_.setParams(0, 0, 0, 1, 1);
    growMode =
        vertical() ? (gfGrowLoX | gfGrowHiX | gfGrowHiY) : (gfGrowLoY | gfGrowHiX | gfGrowHiY);
}

void ScrollBar::setParams(int value, int min, int max, int pageStep, int arrowStep)
{
    // The bar is redrawn even if the value stays, since new bounds can move the thumb; the
    // broadcast waits for a changed value.
    const bool changed = range_.setParams(value, min, max, pageStep, arrowStep);
    drawView();
    if (changed) scrollDraw();
}

void ScrollBar::setValue(int value)
{
    setParams(value, minValue(), maxValue(), pageStep(), arrowStep());
}
void ScrollBar::setRange(int min, int max)
{
    setParams(value(), min, max, pageStep(), arrowStep());
}
void ScrollBar::setSteps(int page, int arrow)
{
    setParams(value(), minValue(), maxValue(), page, arrow);
}

void ScrollBar::handleKeyboard(bool on)
{
    // Post-processing lets the bar see keys that the focused view left unused.
    if (on)
        options |= ofPostProcess;
    else
        options &= static_cast<std::uint16_t>(~ofPostProcess);
}

void ScrollBar::scrollDraw()
{
    message(owner(), evBroadcast, cmScrollBarChanged, this);
}

void ScrollBar::changeTo(int value)
{
    // At a limit the clamped value stays the same, so nothing is redrawn or broadcast.
    if (range_.setValue(value)) {
        drawView();
        scrollDraw();
    }
}

void ScrollBar::draw(Canvas& canvas)
{
    const std::uint8_t page = mapColor(dpal::scrollPage);
    const std::uint8_t arrows = mapColor(dpal::scrollArrows);
    const int len = length();
    auto put = [&](int cell, std::uint8_t ch, std::uint8_t attr) {
        if (vertical())
            canvas.put(0, cell, ch, attr);
        else
            canvas.put(cell, 0, ch, attr);
    };
    for (int i = 1; i < len - 1; ++i)
        put(i, glyph::mediumShade, page);
    put(0, vertical() ? glyph::arrowUp : glyph::arrowLeft, arrows);
    if (len > 1) put(len - 1, vertical() ? glyph::arrowDown : glyph::arrowRight, arrows);
    // Drawn last, over the shaded track; a bar of one or two cells has no room for it.
    if (len > 2) put(range_.thumbAt(len), glyph::square, arrows);
}

ScrollBar::Part ScrollBar::partAt(int cell) const
{
    // With 10 cells and the thumb at 4, cells 1 to 3 page back and 5 to 8 page forward; cells
    // beyond either end count as the arrow there.
    const int len = length();
    if (cell <= 0) return Part::arrowBack;
    if (cell >= len - 1) return Part::arrowForward;
    const int thumb = range_.thumbAt(len);
    if (cell < thumb) return Part::pageBack;
    if (cell > thumb) return Part::pageForward;
    return Part::thumb;
}

int ScrollBar::stepOf(Part part) const
{
    switch (part) {
    case Part::arrowBack:
        return -arrowStep();
    case Part::arrowForward:
        return arrowStep();
    case Part::pageBack:
        return -pageStep();
    case Part::pageForward:
        return pageStep();
    case Part::thumb:
        break;
    }
    return 0;
}

bool ScrollBar::handleKey(KeyCode key)
{
    if (vertical()) {
        switch (key) {
        case kbUp:
            changeTo(value() - arrowStep());
            return true;
        case kbDown:
            changeTo(value() + arrowStep());
            return true;
        case kbPgUp:
            changeTo(value() - pageStep());
            return true;
        case kbPgDn:
            changeTo(value() + pageStep());
            return true;
        case kbCtrlPgUp:
            changeTo(minValue());
            return true;
        case kbCtrlPgDn:
            changeTo(maxValue());
            return true;
        default:
            return false;
        }
    }
    switch (key) {
    case kbLeft:
        changeTo(value() - arrowStep());
        return true;
    case kbRight:
        changeTo(value() + arrowStep());
        return true;
    case kbCtrlLeft:
        changeTo(value() - pageStep());
        return true;
    case kbCtrlRight:
        changeTo(value() + pageStep());
        return true;
    case kbHome:
        changeTo(minValue());
        return true;
    case kbEnd:
        changeTo(maxValue());
        return true;
    default:
        return false;
    }
}

void ScrollBar::handleEvent(Event& event)
{
    View::handleEvent(event);
    if (event.what == evMouseDown) {
        // Sent before the value changes, so that a list can take the focus first.
        message(owner(), evBroadcast, cmScrollBarClicked, this);
        const Part part = partAt(along(makeLocal(event.mouse.where)));
        if (part == Part::thumb) {
            // The thumb follows the mouse along the track until the button is let go; taking
            // hold of it changes nothing.
            int last = range_.thumbAt(length());
            do {
                const int cell = along(makeLocal(event.mouse.where));
                // Without this test rounding would move the value at once: in a bar of 13 cells,
                // 37 of 0 to 100 puts the thumb at cell 5, but cell 5 converts back to 40.
                if (cell != last) changeTo(range_.valueAt(cell, length()));
                last = cell;
            } while (mouseEvent(event, evMouseMove));
        } else {
            // Steps once, and again for every repeat while the mouse stays on that part.
            do {
                // The part is worked out afresh each time, so paging stops when the thumb reaches
                // the mouse.
                if (mouseInView(event.mouse.where) &&
                    partAt(along(makeLocal(event.mouse.where))) == part)
                    changeTo(value() + stepOf(part));
            } while (mouseEvent(event, evMouseAuto));
        }
        clearEvent(event);
    } else if (event.what == evKeyDown && visible()) {
        if (handleKey(event.keyDown.keyCode)) clearEvent(event);
    }
}

} // namespace tv
