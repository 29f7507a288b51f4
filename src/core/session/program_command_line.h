#pragma once
// The interactive program's command line: `gradewise [PROJECT.pgd]`, `--help`, `--version`.
// Read before the screen starts, so that help, the version and a usage error go to a plain
// terminal.

#include <string>
#include <vector>

namespace gw {

struct ProgramCommandLine {
    enum class Action { run, help, version, usageError };
    Action action = Action::run;
    std::string project; // run: the project to open at start, empty for a new one
    std::string error;   // usageError: the one-line complaint
};

// The words after the program's name. "--" ends the options: a project named "-x.pgd"
// follows it.
ProgramCommandLine parseProgramCommandLine(const std::vector<std::string>& words);

// What --help prints: the usage, the keys to start with, the files and the exit status.
std::string programHelpText();
// The usage lines that follow a usage error on standard error.
std::string programUsageText();

// Exit status of a usage error, as gradewise-batch has it.
inline constexpr int exitBadUsage = 2;

} // namespace gw
