/*
 * Works out the directories the program uses from the location of the running executable and from
 * the environment, as plain strings, with an empty string standing for an answer that could not be
 * had.
 */
#include "core/files/program_directory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace gw {

std::string programDirectory()
{
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return exe.parent_path().string();
}

std::string sharedDataDirectory(const std::string& programDir)
{
    // The path is joined and tidied as text alone, without looking at the disk: /opt/x/bin gives
    // /opt/x/share/gradewise.
    return (std::filesystem::path(programDir) / ".." / "share" / "gradewise")
        .lexically_normal()
        .string();
}

std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string userStateDirectory(const std::string& xdgStateHome, const std::string& home)
{
    // The empty test must come first, since front() on an empty string is undefined.
    if (!xdgStateHome.empty() && xdgStateHome.front() == '/')
        return (std::filesystem::path(xdgStateHome) / "gradewise").string();
    if (!home.empty() && home.front() == '/')
        return (std::filesystem::path(home) / ".local/state/gradewise").string();
    return {};
}

std::string userStateDirectoryOfThisRun()
{
    return userStateDirectory(environmentValue("XDG_STATE_HOME"), environmentValue("HOME"));
}

} // namespace gw
