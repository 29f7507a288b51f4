#pragma once
// The program's menu bar and status line, as data.

#include <string>
#include <vector>

#include "tv/menu.h"
#include "tv/status_line.h"

namespace gw {

// File, Edit, Defaults and Help with every item, key text, shortcut, command and help
// context. The recent projects (at most four, the latest first) are items 1 to 4 of the File
// menu above Exit, their paths shortened to fit.
tv::Menu programMenu(const std::vector<std::string>& recentProjects = {});

// Chosen by the focused view's help context, first match first: the empty desktop (0) shows
// Alt-X, F1, F4 and F10; the help window (65000) shows nothing and offers no F1, so that
// help cannot open twice; a highlighted recent project shows its whole path; everything else
// shows F1 Help.
std::vector<tv::StatusDef> programStatusLine(const std::vector<std::string>& recentProjects = {});

} // namespace gw
