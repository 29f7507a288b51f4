#pragma once
// A text view over a TerminalBuffer: text written to it is kept in the ring buffer (the most
// recent bytes, whole lines) and shown from the line and column the scroll bar and the
// arrow keys choose.
//
// The view never scrolls by itself to follow what is written, and it redraws while writing
// only while it holds fewer than 25 lines: a long report goes in without screen work and the
// view keeps showing its first page. showFromTop() goes back to the first line and column.
// The vertical scroll bar (with handleKeyboard) takes Up, Down, PgUp and PgDn; Left and
// Right scroll sideways.

#include <string_view>

#include "tv/terminal_buffer.h"
#include "tv/view.h"

namespace tv {

class ScrollBar;

class TerminalView : public View {
public:
    // Lines written after this many are no longer redrawn as they come.
    static constexpr std::size_t redrawLines = 25;

    TerminalView(const Rect& bounds, ScrollBar* vScrollBar,
                 std::size_t bufferSize = TerminalBuffer::defaultCapacity);

    void write(std::string_view chunk);
    void showFromTop();

    const TerminalBuffer& buffer() const { return buffer_; }
    // The first column and line shown.
    Point delta() const { return delta_; }
    // The scroll limits: the width of the longest line and the number of lines.
    Point limit() const { return limit_; }
    void scrollTo(Point p);

    void draw(Canvas& canvas) override;
    void handleEvent(Event& event) override;
    void changeBounds(const Rect& bounds) override;

private:
    void updateScrollBar();

    TerminalBuffer buffer_;
    ScrollBar* vScrollBar_;
    Point delta_;
    Point limit_;
};

} // namespace tv
