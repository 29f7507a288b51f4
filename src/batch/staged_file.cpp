#include "batch/staged_file.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/support/file_system.h"
#include "core/support/io_error.h"

namespace gw::batch {

namespace {

namespace fs = std::filesystem;

// The part of the target's name that the temporary name takes: short enough that the
// temporary name stays within any file system's limit of 255 bytes.
constexpr std::size_t maxNamePart = 200;

IoStatus writeStatus(int error)
{
    return ioStatusFromErrno(error, io::diskWrite);
}

// The temporary files not yet committed, for the signal handler: fixed buffers, so that
// removing them needs nothing but unlink. A command stages one output at a time; the few
// slots only leave room.
struct PendingName {
    volatile std::sig_atomic_t used = 0;
    char path[PATH_MAX] = {};
};
std::array<PendingName, 4> pendingNames;

// Signals that remove the pending files are held back while the list changes.
class SignalsHeld {
public:
    SignalsHeld()
    {
        sigset_t all;
        sigfillset(&all);
        ::sigprocmask(SIG_BLOCK, &all, &saved_);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &saved_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t saved_;
};

int addPending(const std::string& path)
{
    if (path.size() >= PATH_MAX) return -1;
    const SignalsHeld held;
    for (std::size_t i = 0; i < pendingNames.size(); ++i) {
        if (pendingNames[i].used) continue;
        std::memcpy(pendingNames[i].path, path.c_str(), path.size() + 1);
        pendingNames[i].used = 1;
        return static_cast<int>(i);
    }
    return -1;
}

void dropPending(int slot)
{
    if (slot < 0) return;
    const SignalsHeld held;
    pendingNames[static_cast<std::size_t>(slot)].used = 0;
}

// Gives the finished file the target's name; without `replace` an existing target stays
// and the call fails with EEXIST. File systems without RENAME_NOREPLACE get a hard link,
// which never replaces either, and the temporary name is then removed.
int putInPlace(const std::string& from, const std::string& to, bool replace)
{
    if (replace) return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

} // namespace

void removePendingStagedFiles()
{
    for (PendingName& name : pendingNames)
        if (name.used) ::unlink(name.path);
}

StagedFile::StagedFile(std::string target)
{
    if (target == standardOutputName) {
        kind_ = Kind::standardOutput;
        target_ = std::move(target);
        return;
    }
    // A device, FIFO or socket (the name followed through its links, as opening it would):
    // written under its own name, which keeps links such as /dev/stdout working.
    if (hostFileSystem().kind(target) == FileSystem::Kind::other) {
        kind_ = Kind::inPlace;
        path_ = target;
        target_ = std::move(target);
        return;
    }
    target_ = hostFileSystem().resolveLinks(target);
}

StagedFile::~StagedFile()
{
    discard();
}

bool StagedFile::replacesFile() const
{
    return kind_ == Kind::staged && hostFileSystem().kind(target_) == FileSystem::Kind::regular;
}

IoStatus StagedFile::create()
{
    switch (kind_) {
    case Kind::inPlace:
        return io::ok;
    case Kind::standardOutput: {
        std::error_code error;
        const fs::path directory = fs::temp_directory_path(error);
        return createTemporary(
            ((error ? fs::path("/tmp") : directory) / "gradewise-batch.XXXXXX").string());
    }
    case Kind::staged:
        break;
    }
    std::error_code error;
    if (fs::is_directory(target_, error)) return writeStatus(EISDIR);
    if (fs::is_symlink(target_, error)) return writeStatus(ELOOP);

    const fs::path target(target_);
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string name = target.filename().string().substr(0, maxNamePart);
    if (const IoStatus status = createTemporary((directory / ("." + name + ".XXXXXX")).string());
        !status.ok())
        return status;
    if (hostFileSystem().kind(target_) == FileSystem::Kind::regular)
        hostFileSystem().copyAttributes(target_, path_);
    return io::ok;
}

IoStatus StagedFile::createTemporary(const std::string& pattern)
{
    std::string name = pattern;
    const SignalsHeld held; // the file and its place in the list come together
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return writeStatus(errno);
    ::close(fd);
    path_ = name;
    slot_ = addPending(path_);
    // mkostemp makes the file for its owner alone; a new output gets what the umask allows.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(path_.c_str(), 0666 & ~mask);
    return io::ok;
}

StagedFile::Outcome StagedFile::commit(bool replaceExisting)
{
    switch (kind_) {
    case Kind::inPlace:
        return {};
    case Kind::standardOutput:
        return copyToStandardOutput();
    case Kind::staged:
        break;
    }
    const int error = putInPlace(path_, target_, replaceExisting);
    // Kept for a second try that may replace it.
    if (error == EEXIST && !replaceExisting) return {true, io::ok};
    if (error != 0) {
        discard();
        return {false, writeStatus(error)};
    }
    dropPending(slot_);
    slot_ = -1;
    path_.clear();
    return {};
}

StagedFile::Outcome StagedFile::copyToStandardOutput()
{
    const int in = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        const int error = errno;
        discard();
        return {false, writeStatus(error)};
    }
    std::array<char, 64 * 1024> buffer{};
    int error = 0;
    while (error == 0) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got < 0) error = errno;
            break;
        }
        for (ssize_t done = 0; done < got && error == 0;) {
            const ssize_t put =
                ::write(STDOUT_FILENO, buffer.data() + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno != EINTR) error = errno;
            if (put > 0) done += put;
        }
    }
    ::close(in);
    discard();
    return {false, error ? writeStatus(error) : io::ok};
}

void StagedFile::discard()
{
    if (slot_ < 0 && path_.empty()) return;
    if (kind_ != Kind::inPlace && !path_.empty()) ::unlink(path_.c_str());
    dropPending(slot_);
    slot_ = -1;
    if (kind_ != Kind::inPlace) path_.clear();
}

} // namespace gw::batch
