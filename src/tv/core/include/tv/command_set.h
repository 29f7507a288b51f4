#pragma once
// The commands that cannot be given now. A disabled command's menu items are drawn dimmed and
// cannot be chosen, and its shortcut keys do nothing; every command starts enabled. The set is
// one for the whole program, as the menus are.

#include "tv/commands.h"

namespace tv {

bool commandEnabled(Command command);
void setCommandEnabled(Command command, bool enabled);

} // namespace tv
