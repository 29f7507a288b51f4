#pragma once
// The dispatch of the application: for every command of the menus, keys and status line the
// action that carries it out. One table, one line a command; a subsystem joins the program
// by putting its action in the line of its command.

#include <map>

#include "shell/commands.h"

namespace gw {

class AlignmentApp;

using CommandAction = void (*)(AlignmentApp& app);

// Commands not in the table are left to the framework (quit, menu, DOS shell) or to the
// window that sent them; F1 (cmHelp) is answered before dispatch, in getEvent.
const std::map<CommandCode, CommandAction>& commandTable();

}  // namespace gw
