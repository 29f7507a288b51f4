#include "core/files/program_directory.h"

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

} // namespace gw
