#pragma once
// How a screen puts a view of its own before the designer: a dialog modally, a window beside
// the others on the desktop. Either is shown with the help context that picks the status line
// and the topic F1 opens while it is focused; the screens show their views only through these.

#include <memory>

#include "tv/program.h"
#include "ui/base/help_contexts.h"

namespace gw {

// Runs a dialog (or any modal window) on the desktop of the running program with a help
// context and returns the command that ended it. The record (may be empty) goes in before and
// comes back unless the dialog ended with Cancel. The caller keeps the dialog.
inline tv::Command runDialog(tv::View& dialog, HelpContext context, tv::DataOut record = {})
{
    dialog.helpCtx = context;
    return tv::Program::current()->executeDialog(dialog, record);
}

// Puts a non-modal window on the desktop of the running program with a help context and
// selects it; the desktop keeps it. Null when the window refused to open (not valid).
inline tv::View* openWindow(std::unique_ptr<tv::View> window, HelpContext context)
{
    window->helpCtx = context;
    return tv::Program::current()->insertWindow(std::move(window));
}

} // namespace gw
