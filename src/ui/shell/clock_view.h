#pragma once
// The clock at the right end of the menu bar: the time of day, redrawn at every idle step.

#include <string>

#include "tv/view.h"

namespace gw {

class ClockView : public tv::View {
public:
    // One line, clockWidth columns.
    explicit ClockView(const tv::Rect& bounds);

    // Takes the time of now; redraws when the text changed.
    void update();
    void setText(std::string text);
    const std::string& text() const { return text_; }

    void draw(tv::Canvas& canvas) override;

private:
    std::string text_;
};

// Draws a text left-aligned, padded with blanks to the view's width, in the colour of the
// menu bar's normal text; the clock and the file status look alike.
void drawIndicator(tv::View& view, tv::Canvas& canvas, const std::string& text);

} // namespace gw
