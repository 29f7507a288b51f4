/*
 * Runs a group of marked items that share one 16-bit value and one current item, sel_. Mouse,
 * arrow and hot key input is turned into an item number with the help of layout_, then goes
 * through moveTo to change the current item and press to act on it. Drawing asks mark for each
 * item's state, so a derived class decides what the value means.
 */
#include "tv/cluster.h"

#include "tv/hot_key.h"

namespace tv {

// items_ must be declared before layout_, which measures the strings already moved into it.
Cluster::Cluster(const Rect& bounds, std::vector<std::string> items)
    : View(bounds), items_(std::move(items)), layout_(items_, bounds.height())
{
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    showCursor();
    moveTo(0);
}

void Cluster::setValue(std::uint16_t value)
{
    value_ = value;
    drawView();
}

void Cluster::moveTo(int item)
{
    if (items_.empty()) return;
    sel_ = item;
    // The cursor goes to the third cell of the item, the one where draw puts the mark.
    setCursor(layout_.x(item) + 2, layout_.row(item));
    drawView();
}

void Cluster::draw(Canvas& canvas)
{
    const std::uint8_t normal = mapColor(dpal::clusterNormal);
    const std::uint8_t selected = mapColor(dpal::clusterSelected);
    const std::uint8_t hot = mapColor(dpal::clusterHot);
    canvas.fill(getExtent(), ' ', normal);
    for (int i = 0; i < layout_.count(); ++i) {
        const int x = layout_.x(i);
        const int y = layout_.row(i);
        const std::uint8_t color = (getState(sfFocused) && i == sel_) ? selected : normal;
        canvas.text(x, y, icon(), color);
        if (mark(i)) canvas.put(x + 2, y, markChar(), color);
        canvas.hotText(x + ClusterLayout::markWidth, y, items_[static_cast<std::size_t>(i)], color,
                       hot);
    }
}

void Cluster::handleEvent(Event& event)
{
    View::handleEvent(event);
    if (event.what == evMouseDown) {
        // The item under the mouse when the button is let go is pressed.
        int item = -1;
        do {
            const Point p = makeLocal(event.mouse.where);
            // Off the view or between items this is -1, so letting go there presses nothing.
            item = mouseInView(event.mouse.where) ? layout_.itemAt(p.x, p.y) : -1;
            // The current item follows the mouse while the button is held, but the value changes
            // only after the loop.
            if (item >= 0 && item != sel_) moveTo(item);
        } while (mouseEvent(event, evMouseMove));
        if (item >= 0) {
            press(item);
            drawView();
        }
        clearEvent(event);
        return;
    }
    if (event.what != evKeyDown || items_.empty()) return;

    if (getState(sfFocused)) {
        // Stays -1 for other keys, which then fall through to the hot key search below.
        int to = -1;
        switch (event.keyDown.keyCode) {
        case kbUp:
            to = layout_.up(sel_);
            break;
        case kbDown:
            to = layout_.down(sel_);
            break;
        case kbLeft:
            to = layout_.left(sel_);
            break;
        case kbRight:
            to = layout_.right(sel_);
            break;
        case kbSpace:
            press(sel_);
            drawView();
            clearEvent(event);
            return;
        default:
            break;
        }
        if (to >= 0) {
            moveTo(to);
            // Called for arrow keys only; the mouse and hot keys call press instead.
            movedTo(to);
            clearEvent(event);
            return;
        }
    }
    for (int i = 0; i < layout_.count(); ++i) {
        if (!hotKeyPressed(*this, event, hotKey(items_[static_cast<std::size_t>(i)]), true))
            continue;
        // A hot key can arrive while another view has the focus, so the cluster is selected before
        // the item is pressed.
        if (!getState(sfFocused)) select();
        moveTo(i);
        press(i);
        drawView();
        clearEvent(event);
        return;
    }
}

void Cluster::setState(std::uint16_t flags, bool enable)
{
    View::setState(flags, enable);
    if (flags & (sfSelected | sfFocused)) drawView();
}

void Cluster::getData(DataOut rec) const
{
    putU16(rec, 0, value_);
}

void Cluster::setData(DataIn rec)
{
    setValue(getU16(rec, 0));
}

} // namespace tv
