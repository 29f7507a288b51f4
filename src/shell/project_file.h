#pragma once
// The project file (extension PGD): the 16-byte signature "PeLta Data File" + 0x1A, then
// the document stream, and nothing after it. Loading and storing show nothing: they return
// a FileStatus that the file commands turn into their messages.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/alignment_document.h"
#include "shell/file_status.h"

namespace gw {

inline constexpr std::array<std::uint8_t, 16> dataFileSignature = {
    'P', 'e', 'L', 't', 'a', ' ', 'D', 'a', 't', 'a', ' ', 'F', 'i', 'l', 'e', 0x1A};

// The longest project file we can write; loading never reads more than this.
std::size_t maxProjectFileSize();

// Loads a whole file's bytes into doc. On any failure doc is a valid empty document
// (initNew with empty project information) and the status says why: invalidSignature, or
// readError with ioStatus 0 for a short or damaged stream. Bytes after the stream are
// ignored.
FileStatus loadProject(std::span<const std::uint8_t> bytes, AlignmentDocument& doc);
// The bytes of the file for doc; doc is not changed (see storeProjectFile).
std::vector<std::uint8_t> projectFileBytes(const AlignmentDocument& doc);

// Opens, reads and closes path: cannotOpen or readError carry the host error mapped by
// ioStatusFromErrno; the rest as loadProject. doc is a valid empty document after failure.
FileStatus loadProjectFile(const std::string& path, AlignmentDocument& doc);
// Creates (truncating) path and writes the project: cannotCreate or writeError with the
// mapped host error. Clears doc's modified flag only when everything was written.
FileStatus storeProjectFile(const std::string& path, AlignmentDocument& doc);

}  // namespace gw
