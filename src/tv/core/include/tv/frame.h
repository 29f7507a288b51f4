#pragma once
// The border of a window: a double line while the window is active, a single line otherwise,
// the title centred on the top line and the close icon at its left. Dragging the top line
// moves the window; a click on the close icon sends cmClose to it.

#include "tv/view.h"

namespace tv {

class Frame : public View {
public:
    explicit Frame(const Rect& bounds);

    void draw(Canvas& canvas) override;
    void handleEvent(Event& event) override;
    void setState(std::uint16_t flags, bool enable) override;

    // Columns of the close icon "[■]" on the top line.
    static constexpr int closeIconLeft = 2;
    static constexpr int closeIconWidth = 3;
};

} // namespace tv
