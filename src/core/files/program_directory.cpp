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
    return (std::filesystem::path(programDir) / ".." / "share" / "gradewise")
        .lexically_normal()
        .string();
}

std::string userStateDirectory(const std::string& xdgStateHome, const std::string& home)
{
    if (!xdgStateHome.empty() && xdgStateHome.front() == '/')
        return (std::filesystem::path(xdgStateHome) / "gradewise").string();
    if (!home.empty()) return (std::filesystem::path(home) / ".local/state/gradewise").string();
    return {};
}

std::string userStateDirectoryOfThisRun()
{
    const auto variable = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    return userStateDirectory(variable("XDG_STATE_HOME"), variable("HOME"));
}

} // namespace gw
