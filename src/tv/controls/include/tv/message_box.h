#pragma once
// Message boxes: a modal dialog with a text and buttons, titled by its kind ("Warning",
// "Error", "Information", "Confirm"). A carriage return in the text breaks the line and code 3
// at the start of a line centres it. Without a rectangle the box has its default size and
// stands centred on the desktop. Returns the command of the button that ended it (cmYes, cmNo,
// cmOK, cmCancel); Esc and the close icon give cmCancel.

#include <string_view>

#include "tv/commands.h"
#include "tv/geometry.h"
#include "tv/message_box_plan.h"

namespace tv {

Command messageBox(std::string_view text, unsigned flags);
// The box at a rectangle of the desktop.
Command messageBox(const Rect& bounds, std::string_view text, unsigned flags);

} // namespace tv
