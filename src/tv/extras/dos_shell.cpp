/*
 * Suspends the program around a run of the user's shell, reporting a failed start only after the
 * program has resumed.
 */
#include "tv/dos_shell.h"

#include <cstdio>

#include "tv/message_box.h"
#include "tv/program.h"
#include "tv/shell_command.h"

namespace tv {

void runDosShell(Program& program)
{
    program.suspend();
    std::printf("%s\n", shellNote);
    std::fflush(stdout);
    const ShellOutcome outcome = runShell(userShell());
    program.resume();
    if (!outcome.started) messageBox(shellFailedText, mfError | mfOKButton);
}

} // namespace tv
