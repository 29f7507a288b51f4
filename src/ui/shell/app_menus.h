#pragma once
// The program's menu bar and status line, as data.

#include <vector>

#include "tv/menu.h"
#include "tv/status_line.h"

namespace gw {

// File, Edit, Defaults and Help with every item, key text, shortcut, command and help
// context.
tv::Menu programMenu();

// Chosen by the focused view's help context, first match first: the empty desktop (0) shows
// Alt-X, F1, F4 and F10; the help window (65000) shows nothing and offers no F1, so that
// help cannot open twice; everything else shows F1 Help.
std::vector<tv::StatusDef> programStatusLine();

} // namespace gw
