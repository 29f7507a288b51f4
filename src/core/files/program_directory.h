#pragma once
// Where the program's own files are looked for: the directory of the running executable
// (from /proc/self/exe, not argv[0], which may be a bare name or a link elsewhere).

#include <string>

namespace gw {

// The directory of the running program without a trailing '/'; empty when it cannot be
// found out.
std::string programDirectory();

// The directory of the files installed with a program in `programDir`: ../share/gradewise
// beside its bin directory (the help file, the shipped defaults, the examples).
std::string sharedDataDirectory(const std::string& programDir);

// The value of an environment variable of this run; empty when it is unset.
std::string environmentValue(const char* name);

// The user's state directory of the program: $XDG_STATE_HOME/gradewise (a relative value is
// ignored, as the base directory rules ask), else $HOME/.local/state/gradewise; empty when
// neither names an absolute directory.
std::string userStateDirectory(const std::string& xdgStateHome, const std::string& home);
// The same from this run's environment.
std::string userStateDirectoryOfThisRun();

} // namespace gw
