/*
 * Adds the shell command to the program's event handling, clearing the event before it calls
 * dosShell, which does nothing here.
 */
#include "tv/application.h"

namespace tv {

Application::Application(Terminal& terminal) : Program(terminal) {}

void Application::handleEvent(Event& event)
{
    Program::handleEvent(event);
    if (event.what == evCommand && event.message.command == cmDosShell) {
        clearEvent(event);
        dosShell();
    }
}

void Application::dosShell() {}

} // namespace tv
