#pragma once
// The outcome of loading or storing one of the program's binary files, for the screens to
// turn into their messages: the step that failed picks the message and ioStatus gives the
// text after it (0 for a short read or write and for damaged content).

#include "core/support/file_system.h"
#include "core/support/io_error.h"

namespace gw {

enum class FileOutcome {
    ok,
    cannotOpen,       // the file could not be opened for reading
    invalidSignature, // its first bytes are not the signature (a short file included)
    readError,        // reading failed or the content is damaged
    cannotCreate,     // the file could not be created for writing
    writeError,       // writing failed
};

struct FileStatus {
    FileOutcome outcome = FileOutcome::ok;
    IoStatus ioStatus;
    bool ok() const { return outcome == FileOutcome::ok; }
    friend bool operator==(const FileStatus&, const FileStatus&) = default;
};

// The status of a file written through the file system seam: a create that failed is
// cannotCreate, a write or close writeError, with the host error mapped.
inline FileStatus statusOfWrite(const WriteFailure& failure)
{
    if (failure.ok()) return {};
    const auto outcome = failure.step == WriteFailure::Step::create ? FileOutcome::cannotCreate
                                                                    : FileOutcome::writeError;
    return {outcome, ioStatusFromErrno(failure.error, io::diskWrite)};
}

} // namespace gw
