#pragma once
// The DOS shell command on this system: leave the screen, print "Type EXIT to return...",
// run the user's shell ($SHELL, else /bin/sh) in the current directory, and restore the
// screen when it ends. A shell that cannot be run at all is reported in an error box.

namespace tv {

class Program;

inline constexpr const char* shellFailedText = "Could not run the command shell.";

void runDosShell(Program& program);

} // namespace tv
