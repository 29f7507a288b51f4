/*
 * Draws a scrollable list and moves its focus by keyboard, mouse or scroll bar, while a derived
 * class supplies the row texts. The scroll state holds the focused and top rows; after a change
 * the bar is updated from it and the view redrawn. The bar reports its own changes by broadcast,
 * which moves the focus in turn. Choosing a row by double click or space sends a broadcast to the
 * owner.
 */
#include "tv/list_viewer.h"

#include "tv/group.h"

#include "tv/scroll_bar.h"

namespace tv {

ListViewer::ListViewer(const Rect& bounds, ScrollBar* vScrollBar)
    : View(bounds), vScrollBar_(vScrollBar)
{
    options |= ofSelectable | ofFirstClick;
    // The scroll bar reports through broadcasts, so the mask must let them in.
    eventMask |= evBroadcast;
    scroll_.setPageRows(size().y);
    updateScrollBar();
}

std::string ListViewer::getText(int, int) const
{
    return {};
}

void ListViewer::setRange(int rows)
{
    scroll_.setCount(rows);
    updateScrollBar();
    drawView();
}

void ListViewer::focusItem(int item)
{
    scroll_.focus(item);
    updateScrollBar();
    drawView();
}

void ListViewer::selectItem(int)
{
    // The item number is not passed on; the broadcast carries the list, and the callers here
    // choose its focused row.
    message(owner(), evBroadcast, cmListItemSelected, this);
}

void ListViewer::changeBounds(const Rect& bounds)
{
    View::changeBounds(bounds);
    // The new height is known only once the base has taken the bounds.
    scroll_.setPageRows(size().y);
    updateScrollBar();
}

void ListViewer::setState(std::uint16_t flags, bool enable)
{
    View::setState(flags, enable);
    if (flags & (sfSelected | sfFocused | sfActive)) drawView();
}

// The bar's value is the focused row; a page is one row less than the list shows, so that
// the row at the edge stays in view.
void ListViewer::updateScrollBar()
{
    if (vScrollBar_) vScrollBar_->setParams(focused(), 0, range() - 1, size().y - 1, 1);
}

void ListViewer::draw(Canvas& canvas)
{
    const std::uint8_t normal = mapColor(dpal::listNormal);
    const std::uint8_t focusedColor = mapColor(dpal::listFocused);
    const std::uint8_t selectedColor = mapColor(dpal::listSelected);
    const bool active = getState(sfFocused);
    const int width = size().x;
    canvas.fill(getExtent(), ' ', normal);
    if (range() == 0) {
        canvas.text(1, 0, "<empty>", normal, width - 1);
        return;
    }
    for (int y = 0; y < size().y; ++y) {
        const int item = topItem() + y;
        if (item >= range()) break;
        // The focus bar is bright while the list has the focus, and stays visible without it.
        std::uint8_t color = normal;
        if (item == focused()) color = active ? focusedColor : selectedColor;
        canvas.fill(0, y, width, ' ', color);
        canvas.text(1, y, getText(item, width - 1), color, width - 1);
    }
    setCursor(1, focused() - topItem());
}

bool ListViewer::handleKey(KeyCode key)
{
    switch (key) {
    case kbUp:
        scroll_.up();
        break;
    case kbDown:
        scroll_.down();
        break;
    case kbPgUp:
        scroll_.pageUp();
        break;
    case kbPgDn:
        scroll_.pageDown();
        break;
    case kbHome:
        scroll_.pageTop();
        break;
    case kbEnd:
        scroll_.pageBottom();
        break;
    case kbCtrlPgUp:
        scroll_.first();
        break;
    case kbCtrlPgDn:
        scroll_.last();
        break;
    case kbSpace:
        // Space is consumed even in an empty list, but then chooses nothing.
        if (range() > 0) selectItem(focused());
        return true;
    default:
        return false;
    }
    updateScrollBar();
    drawView();
    return true;
}

void ListViewer::focusRowAt(Point global)
{
    const Point p = makeLocal(global);
    // Above or below the list, the focus steps towards the mouse, which scrolls the list.
    if (p.y < 0)
        scroll_.up();
    else if (p.y >= size().y)
        scroll_.down();
    else
        scroll_.focus(topItem() + p.y);
    updateScrollBar();
    drawView();
}

void ListViewer::handleEvent(Event& event)
{
    View::handleEvent(event);
    switch (event.what) {
    case evMouseDown: {
        if (event.mouse.doubleClick) {
            focusRowAt(event.mouse.where);
            // A click below the last row focuses that row but must not choose it: with 3 rows and
            // the top at 0, y = 5 fails the test 5 < 3.
            if (range() > 0 && makeLocal(event.mouse.where).y < range() - topItem())
                selectItem(focused());
            clearEvent(event);
            break;
        }
        // Focuses once on the press and again for each move or repeat, so holding the button above
        // or below the list keeps it scrolling.
        do {
            focusRowAt(event.mouse.where);
        } while (mouseEvent(event, evMouseMove | evMouseAuto));
        clearEvent(event);
        break;
    }
    case evKeyDown:
        if (getState(sfFocused) && handleKey(event.keyDown.keyCode)) clearEvent(event);
        break;
    case evBroadcast:
        if (!vScrollBar_ || event.message.infoPtr != vScrollBar_) break;
        if (event.message.command == cmScrollBarClicked) {
            select();
        } else if (event.message.command == cmScrollBarChanged &&
                   vScrollBar_->value() != focused()) {
            // Reached when the bar was moved by itself: after updateScrollBar its value equals the
            // focused row, so the list's own changes are not handled twice.
            scroll_.focus(vScrollBar_->value());
            drawView();
        }
        break;
    default:
        break;
    }
}

} // namespace tv
