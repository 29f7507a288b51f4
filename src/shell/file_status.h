#pragma once
// The outcome of loading or storing one of the program's binary files, for the screens to
// turn into their messages: the step that failed picks the message, ioStatus is the code
// passed to ioErrorText after it (0 for a short read or write and for damaged content).

#include <cstdint>

namespace gw {

enum class FileOutcome {
    ok,
    cannotOpen,        // the file could not be opened for reading
    invalidSignature,  // its first bytes are not the signature (a short file included)
    readError,         // reading failed or the content is damaged
    cannotCreate,      // the file could not be created for writing
    writeError,        // writing failed
};

struct FileStatus {
    FileOutcome outcome = FileOutcome::ok;
    std::int16_t ioStatus = 0;
    bool ok() const { return outcome == FileOutcome::ok; }
    friend bool operator==(const FileStatus&, const FileStatus&) = default;
};

}  // namespace gw
