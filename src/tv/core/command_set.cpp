/*
 * Keeps the disabled commands in one set shared by the whole program, so a command that was never
 * disabled counts as enabled.
 */
#include "tv/command_set.h"

#include <set>

namespace tv {

namespace {

std::set<Command>& disabledCommands()
{
    static std::set<Command> disabled;
    return disabled;
}

} // namespace

bool commandEnabled(Command command)
{
    return disabledCommands().count(command) == 0;
}

void setCommandEnabled(Command command, bool enabled)
{
    if (enabled)
        disabledCommands().erase(command);
    else
        disabledCommands().insert(command);
}

} // namespace tv
