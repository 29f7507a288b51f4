#include "core/support/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gw {

namespace {

// Large writes go in pieces, so that each piece is a step of its own.
constexpr std::size_t writePiece = 4096;

class HostOutput final : public FileSystem::Output {
public:
    explicit HostOutput(int fd) : fd_(fd) {}
    ~HostOutput() override
    {
        if (fd_ >= 0) ::close(fd_);
    }
    HostOutput(const HostOutput&) = delete;
    HostOutput& operator=(const HostOutput&) = delete;

    int write(std::span<const std::uint8_t> bytes) override
    {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            bytes = bytes.subspan(static_cast<std::size_t>(n));
        }
        return 0;
    }
    int close() override
    {
        // A regular file is synced so that a rename after the close never names a file
        // whose content is still only in memory; devices (a test's /dev/full) need not sync.
        int error = 0;
        struct stat info {};
        if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) && ::fsync(fd_) != 0) error = errno;
        if (::close(fd_) != 0 && error == 0) error = errno;
        fd_ = -1;
        return error;
    }

private:
    int fd_;
};

class HostFileSystem final : public FileSystem {
public:
    int create(const std::string& path, bool exclusive, std::unique_ptr<Output>& out) override
    {
        const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (exclusive ? O_EXCL : O_TRUNC);
        const int fd = ::open(path.c_str(), flags, 0666);
        if (fd < 0) return errno;
        out = std::make_unique<HostOutput>(fd);
        return 0;
    }
    int rename(const std::string& from, const std::string& to) override
    {
        return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    int remove(const std::string& path) override { return ::unlink(path.c_str()) == 0 ? 0 : errno; }
    bool exists(const std::string& path) const override
    {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0;
    }
    bool isDirectory(const std::string& path) const override
    {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
};

} // namespace

FileSystem& hostFileSystem()
{
    static HostFileSystem host;
    return host;
}

WriteFailure writeWholeFile(FileSystem& fs, const std::string& path,
                            std::span<const std::uint8_t> bytes, bool exclusive)
{
    std::unique_ptr<FileSystem::Output> out;
    if (const int error = fs.create(path, exclusive, out))
        return {WriteFailure::Step::create, error};
    for (std::size_t at = 0; at < bytes.size(); at += writePiece) {
        if (const int error =
                out->write(bytes.subspan(at, std::min(writePiece, bytes.size() - at)))) {
            out->close();
            return {WriteFailure::Step::write, error};
        }
    }
    if (const int error = out->close()) return {WriteFailure::Step::close, error};
    return {};
}

WriteFailure writeNewNumberedFile(FileSystem& fs, const std::string& base,
                                  std::span<const std::uint8_t> bytes, std::string& created)
{
    // A directory full of earlier copies is a failure, not a search without end.
    constexpr int maxNumber = 999;
    for (int n = 0; n <= maxNumber; ++n) {
        created = n == 0 ? base : base + "." + std::to_string(n);
        const WriteFailure result = writeWholeFile(fs, created, bytes, true);
        if (result.step != WriteFailure::Step::create || result.error != EEXIST) return result;
    }
    return {WriteFailure::Step::create, EEXIST};
}

} // namespace gw
