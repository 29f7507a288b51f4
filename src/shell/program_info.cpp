/*
 * Builds the title line, the file status text and the help file path for the shell.
 */
#include "shell/program_info.h"

#include "support/file_names.h"

namespace gw {

std::string titleLine()
{
    return std::string(programName) + " version " + std::string(programVersion);
}

std::string fileStatusText(std::string_view fileName, bool modified)
{
    // Both prefixes are two characters wide, so the name keeps its column when the mark appears.
    return (modified ? "* " : "  ") + justFileName(fileName);
}

std::string helpFilePath(const std::string& programDir)
{
    const std::string beside = addBackslash(programDir) + std::string(helpFileName);
    if (fileExists(beside) || programDir.empty()) return beside;
    const std::string installed =
        addBackslash(programDir) + "../share/gradewise/" + std::string(helpFileName);
    return fileExists(installed) ? installed : beside;
}

}  // namespace gw
