/*
 * Displays a status text owned by someone else and fetches it again when a refresh broadcast
 * arrives.
 */
#include "ui/shell/status_window.h"

#include "tv/param_text.h"
#include "tv/static_text.h"
#include "ui/base/commands.h"

namespace gw {

// Only a reference to the text is kept, so the string must outlive the window.
StatusWindow::StatusWindow(const std::string& text, bool withoutCancelLine)
    : tv::Dialog(tv::Rect(0, 0, width, withoutCancelLine ? heightWithoutCancelLine : height),
                 "Status"),
      text_(text)
{
    options |= tv::ofCentered;
    flags = 0; // neither movable nor closable
    eventMask |= tv::evBroadcast;
    // The leading \x03 centres the line within its 46 columns.
    line_ = insert(std::make_unique<tv::ParamText>(tv::Rect(2, 2, 48, 3), "\x03%s"));
    line_->setParam(text_);
    if (!withoutCancelLine)
        insert(std::make_unique<tv::StaticText>(tv::Rect(2, 5, 48, 6), cancelLine));
}

void StatusWindow::handleEvent(tv::Event& event)
{
    tv::Dialog::handleEvent(event);
    if (event.what == tv::evBroadcast && event.message.command == cmStatusRefresh) {
        // The broadcast carries no text; the owner changes the string first and then sends it.
        line_->setParam(text_);
        drawView();
    }
}

const std::string& StatusWindow::shownText() const
{
    return line_->param();
}

} // namespace gw
