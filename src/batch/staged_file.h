#pragma once
// An output file of the batch command, put in place only when it is complete.
//
// A regular file (or a name not yet there) is written under a temporary name beside its
// target (.NAME.XXXXXX, created exclusively in the target's directory, so that the rename
// cannot cross file systems) and renamed into place by commit: a failed write leaves no
// partial file behind, and an existing target stays as it was. A target that is a symbolic
// link is replaced where the link points (a link to a file not yet there creates that file);
// the new file takes the old one's permissions (and, for root, owner and group), a new file
// those the umask allows.
//
// A device, a FIFO or a socket is written in place: renamed over, it would stop being one
// (a FIFO's reader would get nothing, /dev/null would become a file). "-" is standard
// output: the output is staged in the temporary directory and copied there when complete,
// so that a failed write sends nothing.
//
// A staged file that is pending when the process is killed is removed by
// removePendingStagedFiles(), which a signal handler may call.

#include <string>
#include <string_view>

#include "core/support/io_error.h"

namespace gw::batch {

// The name of standard output as an output file, and of standard input as an input.
inline constexpr std::string_view standardOutputName = "-";
inline constexpr std::string_view standardInputName = "-";

class StagedFile {
public:
    explicit StagedFile(std::string target);
    // Removes the temporary file unless it was committed.
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Creates the temporary file; 0, or the status of the failure. A target that is a
    // directory fails as its creation would.
    IoStatus create();
    // The name the writer writes: the temporary file, or a device's own name.
    const std::string& path() const { return path_; }
    // Whether an existing file would be replaced (a regular file is there).
    bool replacesFile() const;

    struct Outcome {
        bool targetAppeared = false; // refused: the target exists and may not be replaced
        IoStatus status;             // else 0, or the status of the failure
        bool ok() const { return !targetAppeared && status.ok(); }
    };
    // Puts the finished file in place. Without replaceExisting a target that is there by now
    // is left alone, in the same step (no other writer can slip in between a check and the
    // rename); the temporary file then stays for a commit that may replace. After any other
    // failure the temporary file is removed and the target left alone.
    Outcome commit(bool replaceExisting);

private:
    enum class Kind { staged, inPlace, standardOutput };

    IoStatus createTemporary(const std::string& pattern);
    Outcome copyToStandardOutput();
    void discard();

    Kind kind_ = Kind::staged;
    std::string target_;
    std::string path_;
    int slot_ = -1; // in the list of pending files
};

// Removes every pending temporary file; async-signal-safe.
void removePendingStagedFiles();

} // namespace gw::batch
