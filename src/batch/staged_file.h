#pragma once
// An output file written under a temporary name beside its target and renamed into place
// only when it is complete: a failed write leaves no partial file behind, and an existing
// target stays as it was.
//
// The temporary file is created (exclusively, in the target's directory, so that the rename
// cannot cross file systems) before anything is written. A target that is a symbolic link is
// replaced where the link points (a link to a file not yet there creates that file), as
// writing through the link would have done; the target keeps its permissions, a new file gets
// those the umask allows.

#include <string>

#include "core/support/io_error.h"

namespace gw::batch {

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
    // The temporary file's name, for writers that open files by name.
    const std::string& path() const { return path_; }
    // The open temporary file; the caller takes it over (and closes it).
    int takeDescriptor();

    // Renames the temporary file to the target; 0, or the status of the failure (the
    // temporary file is then removed and the target left alone).
    IoStatus commit();

private:
    std::string target_;
    std::string path_;
    int descriptor_ = -1;
    bool pending_ = false;
};

} // namespace gw::batch
