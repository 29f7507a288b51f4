#pragma once
// Running the user's command shell from inside the program, as the File menu's shell item
// does: the screen is left first (Program::suspend), the shell runs on the plain terminal in
// the current directory, and the screen comes back when the user types EXIT.

#include <string>

namespace tv {

inline constexpr const char* shellNote = "Type EXIT to return...";

// $SHELL when it is set and not empty, else /bin/sh.
std::string userShell();

struct ShellOutcome {
    bool started = false; // false when neither the shell nor /bin/sh could be run
    int exitStatus = 0;   // the shell's exit status (128 + signal when a signal ended it)
};

// Runs `shell` as an interactive child in the current directory and waits for it to end.
// The shell is started directly (no command line is built from it); when it cannot be run,
// /bin/sh is tried. While it runs, this process ignores the terminal's interrupt and quit
// keys, which belong to the shell.
ShellOutcome runShell(const std::string& shell);

} // namespace tv
