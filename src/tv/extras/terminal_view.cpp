/*
 * Shows a window onto the lines of the buffer. delta_ is the top left position shown and limit_
 * the extent of the text, taken from the buffer again on each write that is not empty. Keys
 * handled here scroll sideways through scrollTo(); vertical moves arrive from the scroll bar as a
 * broadcast, and scrollTo() passes its own vertical changes back to the bar.
 */
#include "tv/terminal_view.h"

#include <algorithm>

#include "tv/scroll_bar.h"

namespace tv {

TerminalView::TerminalView(const Rect& bounds, ScrollBar* vScrollBar, std::size_t bufferSize)
    : View(bounds), buffer_(bufferSize), vScrollBar_(vScrollBar)
{
    options |= ofSelectable | ofFirstClick;
    eventMask |= evBroadcast;
    growMode = gfGrowHiX | gfGrowHiY;
    if (vScrollBar_ != nullptr) vScrollBar_->handleKeyboard(true);
    updateScrollBar();
}

// The greatest value puts the last line on the bottom row: 100 lines in 20 rows give 80. Text
// shorter than the view gives 0, so it cannot scroll.
void TerminalView::updateScrollBar()
{
    if (vScrollBar_ != nullptr)
        vScrollBar_->setParams(delta_.y, 0, std::max(limit_.y - size().y, 0),
                               std::max(size().y - 1, 1), 1);
}

void TerminalView::write(std::string_view chunk)
{
    if (chunk.empty()) return;
    buffer_.write(chunk);
    // An unfinished last line counts too, so that it can be scrolled to.
    limit_ = {static_cast<int>(buffer_.longestLine()), static_cast<int>(buffer_.rowCount())};
    updateScrollBar();
    if (buffer_.lineCount() < redrawLines) {
        const int line = static_cast<int>(buffer_.lineCount());
        // line(lineCount()) is the unfinished last line, empty after a line feed, so the cursor
        // stands where the next character will go.
        const int column = static_cast<int>(buffer_.line(buffer_.lineCount()).size());
        setCursor(column - delta_.x, line - delta_.y);
        drawView();
    }
}

void TerminalView::scrollTo(Point p)
{
    delta_.x = std::clamp(p.x, 0, std::max(limit_.x - size().x, 0));
    delta_.y = std::clamp(p.y, 0, std::max(limit_.y - size().y, 0));
    if (vScrollBar_ != nullptr && vScrollBar_->value() != delta_.y) vScrollBar_->setValue(delta_.y);
    drawView();
}

void TerminalView::showFromTop()
{
    scrollTo({0, 0});
    drawView();
}

void TerminalView::changeBounds(const Rect& bounds)
{
    View::changeBounds(bounds);
    scrollTo(delta_);
    updateScrollBar();
}

void TerminalView::draw(Canvas& canvas)
{
    const std::uint8_t color = mapColor(wpal::textNormal);
    canvas.fill(getExtent(), ' ', color);
    for (int row = 0; row < size().y; ++row) {
        const std::size_t index = static_cast<std::size_t>(delta_.y + row);
        if (index >= buffer_.rowCount()) break;
        const std::string line = buffer_.line(index);
        if (static_cast<std::size_t>(delta_.x) < line.size())
            canvas.text(0, row, std::string_view(line).substr(static_cast<std::size_t>(delta_.x)),
                        color, size().x);
    }
}

void TerminalView::handleEvent(Event& event)
{
    View::handleEvent(event);
    if (event.what == evKeyDown) {
        switch (event.keyDown.keyCode) {
        case kbLeft:
            scrollTo({delta_.x - 1, delta_.y});
            break;
        case kbRight:
            scrollTo({delta_.x + 1, delta_.y});
            break;
        case kbCtrlLeft:
            scrollTo({delta_.x - size().x, delta_.y});
            break;
        case kbCtrlRight:
            scrollTo({delta_.x + size().x, delta_.y});
            break;
        default:
            return;
        }
        clearEvent(event);
    } else if (event.what == evBroadcast && event.message.command == cmScrollBarChanged &&
               vScrollBar_ != nullptr && event.message.infoPtr == vScrollBar_) {
        // Sets delta_.y directly instead of through scrollTo(), since the new value comes from the
        // bar itself.
        delta_.y = std::clamp(vScrollBar_->value(), 0, std::max(limit_.y - size().y, 0));
        drawView();
    }
}

} // namespace tv
