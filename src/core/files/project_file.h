#pragma once
// The project file (extension PGD): the 16-byte signature "PeLta Data File" + 0x1A, then
// the document stream, and nothing after it. Loading and storing show nothing: they return
// a FileStatus that the file commands turn into their messages.

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/files/file_status.h"
#include "core/model/alignment_document.h"
#include "core/support/file_system.h"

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
FileStatus storeProjectFile(const std::string& path, AlignmentDocument& doc,
                            FileSystem& fs = hostFileSystem());

// Saves doc as path so that a failure loses nothing. The new file is written whole under
// a name of its own beside path (path + ".new"); only then does an existing path become
// backupPath (a rename, which replaces an old backup in one step) and the new file take
// the name path. At every failure path and its backup keep their content and the new file
// is removed; should the very last rename fail, the project file is given back its name
// from the backup just made.
//  - cannotCreate: the new file could not be created, path could not become the backup,
//    or the new file could not take the name path;
//  - writeError: writing or closing the new file failed.
// Clears doc's modified flag only when the save is complete. A project whose own name is
// its backup name (X.BAK) is replaced without a backup.
//  - An existing file that the user may not write is refused (cannotCreate, access denied)
//    before anything is renamed, as truncating it would be; the new file takes the old
//    one's mode (and, for root, its owner and group).
//  - A directory of that name is refused; a device or FIFO is written in place, without a
//    backup (storeProjectFile).
// path names the file itself: the caller follows a symbolic link first (resolveLinks), so
// that the target is replaced and the link kept.
FileStatus saveProjectFile(const std::string& path, const std::string& backupPath,
                           AlignmentDocument& doc, FileSystem& fs = hostFileSystem());

// The emergency copy of a document when the program is ended from outside: the project
// file format, at fileName + ".save", or .save.1, .save.2, ... when that exists (an
// existing file is never written). Returns the name written, or nothing on failure.
std::optional<std::string> writeEmergencyCopy(const std::string& fileName,
                                              const AlignmentDocument& doc,
                                              FileSystem& fs = hostFileSystem());

// Where the emergency copy goes when the project's own directory cannot take it (a full
// disk, a read-only directory): the user's state directory, the copy named after the
// project with the date and time ("road.pgd.20261222-182631.save"), so that copies of
// projects of the same name in other directories do not meet.
struct EmergencyFallback {
    std::string directory; // created (for the user alone) when missing
    std::string stamp;     // the date and time, as emergencyCopyStamp gives it
};
// The copy beside the project, else in the fallback directory; the name written, or
// nothing when neither worked.
std::optional<std::string> writeEmergencyCopy(const std::string& fileName,
                                              const AlignmentDocument& doc,
                                              const EmergencyFallback& fallback,
                                              FileSystem& fs = hostFileSystem());
// The name the fallback gives the copy of fileName (before a number is added).
std::string emergencyFallbackName(const std::string& fileName, const EmergencyFallback& fallback);
// A time as the fallback's stamp: YYYYMMDD-HHMMSS, local time.
std::string emergencyCopyStamp(std::time_t when);

} // namespace gw
