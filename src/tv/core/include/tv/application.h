#pragma once
// The application: a program that also carries out the framework's standard commands
// (the DOS shell through dosShell, which a program overrides with its shell helper).

#include "tv/program.h"

namespace tv {

class Application : public Program {
public:
    explicit Application(Terminal& terminal);

    void handleEvent(Event& event) override;
    // Leaves the screen to a command shell and comes back; the default does nothing.
    virtual void dosShell();
};

} // namespace tv
