#include "batch/staged_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/support/io_error.h"

namespace gw::batch {

namespace {

namespace fs = std::filesystem;

// The part of the target's name that the temporary name takes: short enough that the
// temporary name stays within any file system's limit of 255 bytes.
constexpr std::size_t maxNamePart = 200;
// The links followed before the name counts as a loop, as the system counts them.
constexpr int maxLinkHops = 40;

// Where the file really goes: through symbolic links to the file they name, even one that
// does not exist yet, as opening the name for writing would. A loop of links stays a link.
fs::path resolvedTarget(const std::string& target)
{
    fs::path path(target);
    std::error_code error;
    for (int hop = 0; hop < maxLinkHops && fs::is_symlink(path, error); ++hop) {
        const fs::path link = fs::read_symlink(path, error);
        if (error) break;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return path;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

IoStatus writeStatus(int error)
{
    return ioStatusFromErrno(error, io::diskWrite);
}

} // namespace

StagedFile::StagedFile(std::string target) : target_(resolvedTarget(target).string()) {}

StagedFile::~StagedFile()
{
    if (descriptor_ >= 0) ::close(descriptor_);
    if (pending_) ::unlink(path_.c_str());
}

IoStatus StagedFile::create()
{
    std::error_code error;
    if (fs::is_directory(target_, error)) return writeStatus(EISDIR);
    if (fs::is_symlink(target_, error)) return writeStatus(ELOOP);

    const fs::path target(target_);
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string name = target.filename().string().substr(0, maxNamePart);
    std::string pattern = (directory / ("." + name + ".XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return writeStatus(errno);
    descriptor_ = fd;
    path_ = pattern;
    pending_ = true;

    struct stat existing {};
    const mode_t mode =
        ::stat(target_.c_str(), &existing) == 0 ? existing.st_mode & 07777 : newFileMode();
    ::fchmod(fd, mode);
    return io::ok;
}

int StagedFile::takeDescriptor()
{
    const int fd = descriptor_;
    descriptor_ = -1;
    return fd;
}

IoStatus StagedFile::commit()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (std::rename(path_.c_str(), target_.c_str()) != 0) return writeStatus(errno);
    pending_ = false;
    return io::ok;
}

} // namespace gw::batch
