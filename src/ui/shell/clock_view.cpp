/*
 * Shows the time as one line of text: update() formats it, setText() repaints only on a change,
 * and draw() hands over to drawIndicator(), whose padding overwrites what a longer text left
 * behind.
 */
#include "ui/shell/clock_view.h"

#include "core/session/program_info.h"
#include "core/support/date_time.h"
#include "core/support/text_util.h"

namespace gw {

ClockView::ClockView(const tv::Rect& bounds) : tv::View(bounds)
{
    // Both sides follow the owner's right edge, so a resize moves the clock without changing its
    // width.
    growMode = tv::gfGrowLoX | tv::gfGrowHiX;
}

void ClockView::update()
{
    setText(timeNowText(clockPicture));
}

void ClockView::setText(std::string text)
{
    if (text == text_) return;
    text_ = std::move(text);
    drawView();
}

void ClockView::draw(tv::Canvas& canvas)
{
    drawIndicator(*this, canvas, text_);
}

void drawIndicator(tv::View& view, tv::Canvas& canvas, const std::string& text)
{
    const int width = view.size().x;
    canvas.text(0, 0, padRight(text, width), view.mapColor(tv::apal::menuNormal), width);
}

} // namespace gw
